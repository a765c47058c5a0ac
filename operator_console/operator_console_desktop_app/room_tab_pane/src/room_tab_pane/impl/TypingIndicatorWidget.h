#pragma once

#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include <QPointer>
#include <QWidget>

class FrameCoalescer;
class ViewContext;

namespace room_tab_pane_impl {

// Animated dots while the other party of the room types: white on the
// current room's tab, accent-coloured elsewhere. The typing news of a frame
// shows or hides the dots once, so the tab is laid out once a frame however
// often the typists' state changes.
class TypingIndicatorWidget : public QWidget
{
public:
    TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void adjust();
    // Adjusts in the coming frame.
    void scheduleAdjust();
    TypingIndicator* typingIndicator() const { return m_typingIndicator; }
    QColor dotColor() const;

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
    QPointer<TypingIndicator> m_typingIndicator;
    FrameCoalescer* m_adjustment;
};

} // namespace room_tab_pane_impl
