#pragma once

#include "qtaux_gui/SvgIcon.h"

namespace left_tool_bar_impl {

// The left tool bar's icons, loaded once per process from ":/left_tool_bar/".
class LeftToolBarIcons
{
public:
    static const LeftToolBarIcons& instance();

    SvgIcon m_chats;
    SvgIcon m_team;
    SvgIcon m_visitors;
    SvgIcon m_location;
    SvgIcon m_events;
    SvgIcon m_options;
    SvgIcon m_billing;
    SvgIcon m_online;
    SvgIcon m_offline;
    SvgIcon m_away;
    SvgIcon m_connecting1;
    SvgIcon m_connecting2;

private:
    LeftToolBarIcons();
};

} // namespace left_tool_bar_impl
