#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/misc/MButtonStyleLightSmall.h"
#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

class SvgIcon;
class ViewContext;

namespace room_tab_pane_impl {

// The small icon button of a tab that follows the room's leave action: shown
// and enabled only where the action is (talker rooms).
class LeaveRoomButton : public MButton
{
public:
    LeaveRoomButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    // The icon shared by every leave button.
    static const SvgIcon& leaveIcon();

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
};

// The light small style, with the highlighted-text colour on the current
// room's tab so that the icon stays readable on the accent fill.
class LeaveRoomButtonStyle : public MButtonStyleLightSmall
{
public:
    LeaveRoomButtonStyle(qint64 roomId, ViewContext* viewContext, QObject* parent);

    QColor textColor(const QAbstractButton* button) const override;

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
};

// A tab's context menu: the room's actions.
class RoomTabContextMenu : public ContextMenuBase
{
public:
    RoomTabContextMenu(qint64 roomId, ViewContext* viewContext, QWidget* parent);
};

} // namespace room_tab_pane_impl
