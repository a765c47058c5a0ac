#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTextCursor>

namespace text_message_pane_impl {

class TextMessageWidgets;

// One selection across the messages of a transcript: a drag over the list
// becomes a rectangle in the list's coordinates, and each message takes the
// part of it that concerns it; a double click selects a word, a triple
// click a message. Copy puts the selected text of every message on the
// clipboard, with a header line per message when several take part; Select
// All selects every message. Messages without a widget (outside the
// viewport) take part through their records.
class TextMessageWidgetsSelectionEngine : public QObject
{
public:
    explicit TextMessageWidgetsSelectionEngine(TextMessageWidgets* textMessageWidgets);

    // The text Copy puts on the clipboard; empty when nothing is selected.
    QString selectionText() const;
    // What the Select All and Copy shortcuts run.
    void selectAll();
    void copySelection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishDrag(const QPoint& position);
    void selectAt(const QPoint& position, QTextCursor::SelectionType type);
    void updateSelection();

    TextMessageWidgets* m_textMessageWidgets;
    QElapsedTimer m_clickTimer;
    int m_clickCount = 0;
    QRect m_selectionRect;
};

} // namespace text_message_pane_impl
