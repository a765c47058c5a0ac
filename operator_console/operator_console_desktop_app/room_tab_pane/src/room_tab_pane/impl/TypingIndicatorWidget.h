#pragma once

#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include <QPointer>
#include <QWidget>

class ViewContext;

namespace room_tab_pane_impl {

// Animated dots while the other party of the room types: white on the
// current room's tab, accent-coloured elsewhere.
class TypingIndicatorWidget : public QWidget
{
public:
    TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void adjust();
    TypingIndicator* typingIndicator() const { return m_typingIndicator; }
    QColor dotColor() const;

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
    QPointer<TypingIndicator> m_typingIndicator;
};

} // namespace room_tab_pane_impl
