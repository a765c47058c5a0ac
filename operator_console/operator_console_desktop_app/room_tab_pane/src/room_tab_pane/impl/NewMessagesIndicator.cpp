/*
 * Paints the count of new incoming messages as a badge image on a room's tab. adjust() is the one
 * place that decides between hiding and drawing; room events and room switches reach it through
 * adjustWhereSeen(), while setting changes, palette changes and the tab's own show and resize call
 * it directly. Images come from a cache shared by all badges, and paintEvent() merely copies the
 * one held. A count skipped while the tab is out of sight is caught up by the tab's Show event.
 */
#include "room_tab_pane/impl/NewMessagesIndicator.h"

#include "view_context/ViewContext.h"

#include "config/RoomTabPaneConfig.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "model_core/model_events/TextMessageModelEvents.h"

#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/TagDrawer.h"
#include "qtaux_widgets_base/common/ShownWork.h"

#include <QEvent>
#include <QHash>
#include <QPainter>

namespace room_tab_pane_impl {

namespace new_messages_indicator_cpp {

    // The badge of a count in one colour and size, drawn once for every tab that
    // shows it: drawing text into a picture costs the font caches, and a rebuilt
    // pane shows thousands of badges with a handful of counts.
    QImage badgeImage(int count, const QColor& background, const QSize& pixelSize)
    {
        static QHash<QString, QImage> drawn;
        // Everything that differs between two badges must be in the key: count, colour with alpha,
        // and size in pixels. An input added to the drawing below needs a place here as well.
        const QString key = QStringLiteral("%1 %2 %3x%4")
                                .arg(count)
                                .arg(background.rgba())
                                .arg(pixelSize.width())
                                .arg(pixelSize.height());
        const auto found = drawn.constFind(key);
        if (found != drawn.constEnd())
            return found.value();
        TagDrawer drawer;
        drawer.setHeight(pixelSize.height());
        drawer.setMaximumWidth(pixelSize.width());
        drawer.setBackgroundColor(background);
        drawer.setTextColor(Qt::white);
        drawer.setMargin(0);
        drawer.setBorderWidth(0);
        drawer.setShadowWidth(0);
        drawer.setText(QString::number(count));
        const QImage image = drawer.draw();
        // Bounds the cache: with 256 entries it is emptied and starts over. Badges on screen are
        // unaffected, as QImage is implicitly shared and each holds its own reference.
        if (drawn.size() >= 256)
            drawn.clear();
        drawn.insert(key, image);
        return image;
    }

} // namespace new_messages_indicator_cpp

NewMessagesIndicator::NewMessagesIndicator(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    adjust();
    // The parent must not be null. Its events are watched because the badge, hidden at a count of
    // zero, cannot rely on its own.
    parent->installEventFilter(this);
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this](qint64 currentRoomId, qint64) {
        // Only becoming current matters here; the room being left is ignored.
        if (currentRoomId == m_roomId)
            adjustWhereSeen();
    });
    viewContext->model()->connectRoomEvents(m_roomId, this, [this](const ModelEvent& event) {
        const int type = event.type().value();
        if ((type == ModelEventType::RoomRelationTypeChangedModelEvent
             && static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId() == m_roomId)
            || (type == ModelEventType::TextMessageCreatedModelEvent
                && static_cast<const TextMessageCreatedModelEvent&>(event).roomId() == m_roomId))
            adjustWhereSeen();
    });
    connect(viewContext->profile(), &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        // A profile update may concern any setting, so old and new values are compared and only a
        // flip of this switch leads to work.
        if (RoomTabPaneConfig::getFrom(event.oldConfigSections()).showHasNewMessageIcon()
            != RoomTabPaneConfig::getFrom(event.newConfigSections()).showHasNewMessageIcon())
            adjust();
    });
    // The colour is baked into the image, so a repaint alone would keep the old palette's orange.
    connect(MPalette::fromObject(this), &MPalette::changed, this, &NewMessagesIndicator::adjust);
}

void NewMessagesIndicator::clear()
{
    // Dropping the image keeps image() null whenever the badge has been switched off.
    m_image = QImage();
    hide();
}

void NewMessagesIndicator::adjust()
{
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    // The null test comes first, as the later conditions read the room. Monitored rooms get no
    // badge, whatever their count.
    if (room == nullptr || room->relationType() != RoomRelationType::Talker || room->newIncomingMessagesCount() == 0
        || !RoomTabPaneConfig::getFrom(m_viewContext->profile()).showHasNewMessageIcon()) {
        clear();
        return;
    }
    const DpiInfo dpi(this);
    const QSize size = dpi.scaled(QSize(20, 18));
    const double ratio = dpi.devicePixelRatio();
    // The cache works in device pixels: a scaled size of 20 by 18 at a ratio of 1.5 asks for an
    // image of at most 30 pixels wide and 27 high.
    m_image = new_messages_indicator_cpp::badgeImage(
        room->newIncomingMessagesCount(), HslFilter(0, 0, -15).apply(MPalette::fromObject(this)->orange()),
        QSize(int(size.width() * ratio), int(size.height() * ratio)));
    // Setting the ratio detaches this copy, so the cached image keeps its own.
    m_image.setDevicePixelRatio(ratio);
    // Taken from the drawn image, which may be narrower than the maximum width, and converted
    // back: 27 pixels at 1.5 give 18.
    setFixedSize(qRound(m_image.width() / ratio), qRound(m_image.height() / ratio));
    show();
    // A count going from 3 to 4 may change neither size nor visibility, so the repaint is asked
    // for explicitly.
    update();
}

void NewMessagesIndicator::adjustWhereSeen()
{
    // Asks about the tab, not the badge, which is itself hidden while the count is zero.
    if (ShownWork::isSeen(parentWidget()))
        adjust();
}

bool NewMessagesIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        adjust();
    // The event is only observed: the base result is returned so the tab still handles it.
    return QWidget::eventFilter(watched, event);
}

void NewMessagesIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

} // namespace room_tab_pane_impl
