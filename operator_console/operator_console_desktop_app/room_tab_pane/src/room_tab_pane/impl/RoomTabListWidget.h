#pragma once

#include "model_core/model_entities/RoomRelationType.h"

#include <QHash>
#include <QList>
#include <QScrollArea>
#include <QWidget>

class ModelEvent;
class ProfileUpdatedEvent;
class QVBoxLayout;
class Room;
class ViewContext;

namespace room_tab_pane_impl {

class RoomTab;

// The column of tabs of one relation type's rooms, one tab per room, in
// display order (the pool's order, or the news order when the profile asks
// for it). Tabs are found by room id and only tabs whose place changed move.
class RoomTabListWidget : public QWidget
{
public:
    RoomTabListWidget(ViewContext* viewContext, const RoomRelationType& relationType, QWidget* parent);

    RoomRelationType relationType() const { return m_relationType; }

    void updateRoomTabs();
    void sortRoomTabs();
    // In display order.
    const QList<RoomTab*>& roomTabs() const { return m_order; }
    RoomTab* roomTabByRoomId(qint64 roomId) const { return m_tabByRoomId.value(roomId); }
    Room* roomOfRoomTab(RoomTab* tab) const;

private:
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    ViewContext* m_viewContext;
    RoomRelationType m_relationType;
    QVBoxLayout* m_layout;
    // Mirrors the layout, which holds nothing but these tabs.
    QList<RoomTab*> m_order;
    QHash<qint64, RoomTab*> m_tabByRoomId;
};

// The scroll area around a tab list: the program's scroll bar, no
// horizontal scrolling, no frame, and a transparent background.
class RoomTabPaneScrollArea : public QScrollArea
{
public:
    RoomTabPaneScrollArea(RoomTabListWidget* widget, QWidget* parent);

    RoomTabListWidget* listWidget() const { return static_cast<RoomTabListWidget*>(widget()); }
};

} // namespace room_tab_pane_impl
