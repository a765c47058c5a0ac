#pragma once

#include "qtaux_gui/SvgIcon.h"

// The visitor list's icons: the options page's tab, the tool bar's buttons
// and the chat-status marks of the table. One shared set, loaded on first use.
class VisitorListIcons
{
public:
    static const VisitorListIcons& instance();

    SvgIcon optionsPageIcon;
    SvgIcon generalInfoIcon;
    SvgIcon navigationsIcon;
    SvgIcon goToChatIcon;
    SvgIcon proactiveChatIcon;
    SvgIcon freezeListIcon;
    SvgIcon chatInMyRoomIcon;
    SvgIcon chatInCurrentRoomIcon;
    SvgIcon chatInForeignRoomIcon;

private:
    VisitorListIcons();
};
