#pragma once

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include <QPointer>
#include <QWidget>

class ModelEvent;

class ViewContext;

namespace text_message_pane_impl {

// The strip over a transcript's bottom-left corner that shows who is typing
// in the room: animated dots and "%1 is typing..." (or "are" when the names
// hold a comma), on a translucent background. Shown only in the pane of the
// current room; follows the room's typing names, the current room and the
// palette.
class TypingIndicatorWidget : public QWidget
{
public:
    TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void adjust();
    void updateGeometry();

    MLabel* label() const { return m_label; }
    TypingIndicator* typingIndicator() const { return m_typingIndicator; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onModelEvent(const ModelEvent& event);

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QPointer<TypingIndicator> m_typingIndicator;
    QPointer<MLabel> m_label;
};

} // namespace text_message_pane_impl
