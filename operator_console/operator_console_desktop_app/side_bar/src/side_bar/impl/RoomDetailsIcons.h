#pragma once

#include "qtaux_gui/SvgIcon.h"

namespace side_bar_impl {

// The row icons of the room details, loaded once per process.
struct RoomDetailsIcons
{
    static const RoomDetailsIcons& instance();

    SvgIcon user;
    SvgIcon question;
    SvgIcon location;
    SvgIcon ip;
    SvgIcon os;
    SvgIcon browser;
    SvgIcon currentPage;
    SvgIcon calledFromPage;
    SvgIcon localTime;
    SvgIcon referrer;
    SvgIcon host;
    SvgIcon userAgentString;

private:
    RoomDetailsIcons();
};

} // namespace side_bar_impl
