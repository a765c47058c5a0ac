/*
 * Provides a tab's leave button, its style and the tab's context menu, all fed by the room's
 * shared RoomActions. The button takes over the leave action instead of handling clicks itself.
 * Its style follows the current room, so that the icon changes colour together with the tab's
 * fill.
 */
#include "room_tab_pane/impl/LeaveRoomButton.h"

#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/SvgIcon.h"

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void room_tab_pane_registerResources()
{
    // Resources linked in from a static library are not registered by themselves; without this the
    // icon's path may not be found.
    Q_INIT_RESOURCE(room_tab_pane);
}

namespace room_tab_pane_impl {

const SvgIcon& LeaveRoomButton::leaveIcon()
{
    // The lambda runs once, on first use, and registers the resources before the file is read.
    static const SvgIcon icon = [] {
        room_tab_pane_registerResources();
        return SvgIcon::fromFile(QStringLiteral(":/room_tab_pane_impl/leave-room-button.svg"));
    }();
    return icon;
}

LeaveRoomButton::LeaveRoomButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    // One style object per button, unlike the accept button's shared ones, because the colour
    // depends on the room. The button owns it.
    setButtonStyle(new LeaveRoomButtonStyle(roomId, viewContext, this));
    setIcon(leaveIcon());
    setAction(viewContext->roomActions(roomId)->leaveRoomAction(), false);
}

LeaveRoomButtonStyle::LeaveRoomButtonStyle(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : MButtonStyleLightSmall(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    // A switch changes the colour of two tabs, the one left and the one entered; the styles of
    // other rooms stay quiet and cause no repaint.
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this](qint64 currentRoomId, qint64 oldRoomId) {
        if (currentRoomId == m_roomId || oldRoomId == m_roomId)
            emit changed();
    });
}

QColor LeaveRoomButtonStyle::textColor(const QAbstractButton* button) const
{
    // Compared at each request, so no state has to be kept in step with the current room.
    if (m_viewContext->currentRoomId() == m_roomId)
        return MPalette::fromObject(button)->qPalette().color(QPalette::HighlightedText);
    return MButtonStyleLight::textColor(button);
}

RoomTabContextMenu::RoomTabContextMenu(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
{
    // Entries are filled in at construction, so each opening of the menu needs a new object.
    viewContext->roomActions(roomId)->fillContextMenu(this);
}

} // namespace room_tab_pane_impl
