#pragma once

#include <QList>
#include <QPlainTextEdit>

namespace text_message_pane_impl {

// The whole text of a long message, read-only, for reading and copying. The
// text goes into the view a piece per turn of the event loop, with a line
// break added for display wherever a line runs past a bound, so that
// neither filling nor laying out blocks the window whatever the text's size
// or shape. A copy gives the text itself: the added breaks are left out.
class WholeMessageView : public QPlainTextEdit
{
public:
    // Characters put into the view per turn, and the longest line shown.
    static constexpr qsizetype kPieceLength = 8192;
    static constexpr qsizetype kLineLength = 512;

    explicit WholeMessageView(const QString& text, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    bool isFilled() const { return m_filled == m_text.size(); }
    // The part of the text between two positions of the view's document.
    QString textBetween(int from, int to) const;

    QSize sizeHint() const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    void appendPiece();
    qsizetype textOffset(int position) const;

    QString m_text;
    qsizetype m_filled = 0;
    qsizetype m_lineLength = 0;
    // Document positions of the breaks added for display, ascending.
    QList<int> m_addedBreaks;
};

} // namespace text_message_pane_impl
