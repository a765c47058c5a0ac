/*
 * Keeps a scroll area at its end while content grows, unless the user has scrolled away. It
 * remembers the bar's last value and maximum, and when the range changes it compares them to learn
 * whether the view was at the bottom before. A new message by the operator scrolls down regardless
 * of position.
 */
#include "text_message_pane/impl/ScrollAreaStickToBottomWatcher.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "model_core/model_events/TextMessageModelEvents.h"
#include "view_context/ViewContext.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace text_message_pane_impl {

ScrollAreaStickToBottomWatcher::ScrollAreaStickToBottomWatcher(ViewContext* viewContext,
                                                               QAbstractScrollArea* scrollArea)
    : QObject(scrollArea)
    , m_viewContext(viewContext)
    , m_scrollArea(scrollArea)
{
    QScrollBar* bar = scrollArea->verticalScrollBar();
    if (!bar)
        return;
    m_value = bar->value();
    m_maximum = bar->maximum();
    connect(viewContext->model(), &Model::modelEvent, this, &ScrollAreaStickToBottomWatcher::onModelEvent);
    connect(bar, &QScrollBar::valueChanged, this, &ScrollAreaStickToBottomWatcher::onValueChanged);
    connect(bar, &QScrollBar::rangeChanged, this, &ScrollAreaStickToBottomWatcher::onRangeChanged);
    scrollToBottom();
}

void ScrollAreaStickToBottomWatcher::scrollToBottom()
{
    // Uses the remembered maximum, so onRangeChanged() must store the new one before calling this.
    if (QScrollBar* bar = m_scrollArea->verticalScrollBar())
        bar->setValue(m_maximum);
}

void ScrollAreaStickToBottomWatcher::onValueChanged(int value)
{
    m_value = value;
}

void ScrollAreaStickToBottomWatcher::onRangeChanged(int, int)
{
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    const int oldMaximum = m_maximum;
    m_maximum = bar->maximum();
    // While the user drags the slider the view is not moved, but the new maximum has already been
    // stored for the next comparison.
    if (bar->isSliderDown())
        return;
    // With value and maximum at 500, growth to 540 moves the view to 540; a view at 300 stays
    // there.
    if (oldMaximum == m_value)
        scrollToBottom();
}

void ScrollAreaStickToBottomWatcher::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::TextMessageCreatedModelEvent)
        return;
    const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
    Model* model = m_viewContext->model();
    Room* room = model->roomPool()->roomByRoomId(created.roomId());
    if (!room)
        return;
    const TextMessage message = room->textMessagePool()->textMessageByTextMessageId(created.textMessageId());
    // The range may not have grown for the new message yet. Moving to the present maximum is
    // enough, since the later range change then finds the view at the bottom and follows.
    if (!message.isNull() && message.messageAuthorId() == model->myMessageAuthorId())
        scrollToBottom();
}

} // namespace text_message_pane_impl
