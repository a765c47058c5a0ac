/*
 * Fills the name, last-message text and last-message time lines of a room's tab. The base class
 * subscribes to the room's model events and to changes of the current room; subclasses turn an
 * event into a refresh. A rename is read at once, while a new message goes through a ShownWork
 * request that runs adjust(), which asks textOf() for the subclass's wording. Refreshes look the
 * room up by id rather than keep a pointer, so a room gone from the pool shows as its number.
 */
#include "room_tab_pane/impl/RoomTabLabels.h"

#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "model_core/model_events/TextMessageModelEvents.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/time/TimeUtil.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_widgets_base/common/ShownWork.h"

#include <QLocale>

namespace room_tab_pane_impl {

namespace room_tab_labels_cpp {

    // A room name or message from outside cut to what a tab's line shows:
    // the label lays its whole text out to elide it.
    QString shownText(const QString& text)
    {
        constexpr qsizetype kShownLength = 500;
        return StringUtil::cutForDisplay(text, kShownLength, u"\u2026");
    }

} // namespace room_tab_labels_cpp

AbstractRoomTabLabel::AbstractRoomTabLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MLabel(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    viewContext->model()->connectRoomEvents(m_roomId, this, [this](const ModelEvent& event) { onModelEvent(event); });
    // The signal names both rooms, so a switch from room 7 to room 9 recolours the labels of 7 and
    // 9 and leaves those of room 12 alone.
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this](qint64 currentRoomId, qint64 oldRoomId) {
        if (currentRoomId == m_roomId || oldRoomId == m_roomId)
            adjustTextColor();
    });
    // Called from this constructor, the virtual adjustTextColor() runs this class's version; an
    // override would first take effect at a later change of the current room.
    adjustTextColor();
}

void AbstractRoomTabLabel::adjustTextColor()
{
    setTextColor(m_viewContext->currentRoomId() == m_roomId ? QColor(0xFF, 0xFF, 0xFF) : QColor());
}

RoomNameLabel::RoomNameLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractRoomTabLabel(roomId, viewContext, parent)
{
    setElided(true);
    QFont labelFont = font();
    FontUtil::stepFontSize(1, &labelFont);
    labelFont.setWeight(QFont::Bold);
    setFont(labelFont);
    adjust();
}

void RoomNameLabel::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomDisplayNameChangedModelEvent
        && static_cast<const RoomDisplayNameChangedModelEvent&>(event).roomId() == m_roomId)
        adjust();
}

void RoomNameLabel::adjust()
{
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    setText(room != nullptr ? room_tab_labels_cpp::shownText(room->displayName()) : QString::number(m_roomId));
}

// The first adjust() is left to the subclass constructors: textOf() is still pure virtual while
// this constructor runs, so a refresh here could not reach the subclass's text.
AbstractLastMessageLabel::AbstractLastMessageLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractRoomTabLabel(roomId, viewContext, parent)
    , m_adjustment(new ShownWork(this, this, [this] { adjust(); }))
{
}

void AbstractLastMessageLabel::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::TextMessageCreatedModelEvent
        && static_cast<const TextMessageCreatedModelEvent&>(event).roomId() == m_roomId)
        m_adjustment->request();
}

void AbstractLastMessageLabel::adjust()
{
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    if (room == nullptr) {
        setText(QString::number(m_roomId));
        return;
    }
    // When the pool has no such message to give, the message is null and the label keeps the text
    // it has.
    const TextMessage message = room->textMessagePool()->lastNonSystemTextMessage();
    if (!message.isNull())
        setText(textOf(message));
}

LastMessageTextLabel::LastMessageTextLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractLastMessageLabel(roomId, viewContext, parent)
{
    setTextContrastLevel(1);
    setElided(true);
    // Its row gives it its width: only what the line shows is laid out.
    setLaysOutShownPartOnly(true);
    adjust();
}

QSize LastMessageTextLabel::sizeHint() const
{
    return QSize(minimumSizeHint().width(), MLabel::sizeHint().height());
}

QString LastMessageTextLabel::textOf(const TextMessage& message) const
{
    // The prefix is added after the cut, so it does not count towards the 500 passed to the cut.
    if (message.originatorSessionId() == m_viewContext->model()->myOperatorSessionId())
        return QStringLiteral("You: ") + room_tab_labels_cpp::shownText(message.text());
    return room_tab_labels_cpp::shownText(message.text());
}

LastMessageTimeLabel::LastMessageTimeLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractLastMessageLabel(roomId, viewContext, parent)
{
    setTextContrastLevel(2);
    setElided(true);
    adjust();
}

QString LastMessageTimeLabel::textOf(const TextMessage& message) const
{
    // The text carries no date: a message sent yesterday at 14:05 reads the same as one sent today
    // at 14:05.
    return QLocale().toString(TimeUtil::millisToLocalTimeOfDay(message.createdUtcMillis()), QLocale::ShortFormat);
}

} // namespace room_tab_pane_impl
