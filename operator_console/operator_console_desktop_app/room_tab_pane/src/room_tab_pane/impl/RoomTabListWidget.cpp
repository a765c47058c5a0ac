/*
 * Keeps one tab per room of a single relation type, in display order, inside a scrolling column.
 * Model events that can change which rooms belong lead to updateRoomTabs(), which drops and adds
 * tabs and then sorts; events that can change just the order lead to sortRoomTabs(). The layout,
 * m_order and m_tabByRoomId describe the same set of tabs, so an addition or removal has to touch
 * all three, and a move has to change the layout and m_order alike.
 */
#include "room_tab_pane/impl/RoomTabListWidget.h"

#include "room_tab_pane/impl/RoomTab.h"
#include "room_tab_pane/impl/RoomTabListLayout.h"
#include "room_tab_pane/impl/RoomTabPaneUtil.h"

#include "view_context/ViewContext.h"

#include "config/RoomTabPaneConfig.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/ModelEvent.h"

#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "qtaux_widgets_base/common/MScrollBar.h"

#include <QVBoxLayout>

namespace room_tab_pane_impl {

RoomTabListWidget::RoomTabListWidget(ViewContext* viewContext, const RoomRelationType& relationType, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_relationType(relationType)
    , m_layout(new RoomTabListLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop);
    connect(viewContext->model(), &Model::modelEvent, this, &RoomTabListWidget::onModelEvent);
    connect(viewContext->profile(), &Profile::profileUpdated, this, &RoomTabListWidget::onProfileUpdated);
    updateRoomTabs();
}

Room* RoomTabListWidget::roomOfRoomTab(RoomTab* tab) const
{
    return m_viewContext->model()->roomPool()->roomByRoomId(tab->roomId());
}

void RoomTabListWidget::updateRoomTabs()
{
    // Walks backwards because removeAt() shifts the later entries down, which leaves the indexes
    // still to be visited valid. A tab goes when its room has left the pool or has taken another
    // relation type.
    for (qsizetype i = m_order.size() - 1; i >= 0; --i) {
        RoomTab* tab = m_order.at(i);
        const Room* room = roomOfRoomTab(tab);
        if (room != nullptr && room->relationType() == m_relationType)
            continue;
        m_layout->removeWidget(tab);
        m_order.removeAt(i);
        m_tabByRoomId.remove(tab->roomId());
        // Deletion waits for the event loop, since code of the tab may still be on the call stack;
        // hiding takes it off the screen meanwhile.
        tab->deleteLater();
        tab->hide();
    }
    for (const Room* room : m_viewContext->model()->roomPool()->roomsByRelationType(m_relationType)) {
        if (m_tabByRoomId.contains(room->roomId()))
            continue;
        auto* tab = new RoomTab(room->roomId(), m_viewContext, this);
        m_tabByRoomId.insert(room->roomId(), tab);
        m_order.append(tab);
        m_layout->addWidget(tab, 0);
    }
    sortRoomTabs();
}

void RoomTabListWidget::sortRoomTabs()
{
    QList<Room*> rooms = m_viewContext->model()->roomPool()->roomsByRelationType(m_relationType);
    if (RoomTabPaneConfig::getFrom(m_viewContext->profile()).showChatRoomsWithNewIncomingMessagesAtTheTop())
        rooms = RoomTabPaneUtil::sortRooms(m_viewContext, rooms);
    qsizetype position = 0;
    // Tabs before `position` are already in their final places, so the wanted tab is searched for
    // after it. With tabs A, B, C and the wanted order C, A, B, tab C moves from 2 to 0, and A and
    // B then match without a move. A room that has no tab is skipped without using up a position.
    for (const Room* room : rooms) {
        RoomTab* tab = m_tabByRoomId.value(room->roomId());
        if (tab == nullptr)
            continue;
        if (m_order.at(position) != tab) {
            const qsizetype from = m_order.indexOf(tab, position + 1);
            m_order.move(from, position);
            m_layout->removeWidget(tab);
            m_layout->insertWidget(int(position), tab, 0);
        }
        ++position;
    }
}

void RoomTabListWidget::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomDeletedModelEvent:
    case ModelEventType::RoomCreatedModelEvent:
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        updateRoomTabs();
        break;
    case ModelEventType::RoomStatusChangedModelEvent:
    case ModelEventType::TextMessageCreatedModelEvent:
    case ModelEventType::TextMessageDeletedModelEvent:
        // Messages and calls move tabs only in the news order; the pool's
        // order changes with the rooms alone.
        if (RoomTabPaneConfig::getFrom(m_viewContext->profile()).showChatRoomsWithNewIncomingMessagesAtTheTop())
            sortRoomTabs();
        break;
    default:
        break;
    }
}

void RoomTabListWidget::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const bool before =
        RoomTabPaneConfig::getFrom(event.oldConfigSections()).showChatRoomsWithNewIncomingMessagesAtTheTop();
    const bool after =
        RoomTabPaneConfig::getFrom(event.newConfigSections()).showChatRoomsWithNewIncomingMessagesAtTheTop();
    // Turning the setting off needs a sort as well: sortRoomTabs() starts from the pool's order
    // and so restores it.
    if (before != after)
        sortRoomTabs();
}

RoomTabPaneScrollArea::RoomTabPaneScrollArea(RoomTabListWidget* widget, QWidget* parent)
    : QScrollArea(parent)
{
    setWidget(widget);
    setWidgetResizable(true);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // QScrollArea::setWidget() makes the list fill its own background, so the transparent Window
    // colour has to reach the list through palette inheritance. The roles left unset here still
    // come from the parent.
    QPalette transparent;
    transparent.setColor(QPalette::Window, Qt::transparent);
    setPalette(transparent);
}

} // namespace room_tab_pane_impl
