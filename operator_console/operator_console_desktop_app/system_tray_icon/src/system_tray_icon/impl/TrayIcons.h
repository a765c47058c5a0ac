#pragma once

#include "qtaux_gui/SvgIcon.h"

namespace system_tray_icon_impl {

// The five tray pictures, loaded once per process from ":/system_tray_icon/".
class TrayIcons
{
public:
    static const TrayIcons& instance();

    SvgIcon m_connecting1;
    SvgIcon m_connecting2;
    SvgIcon m_away;
    SvgIcon m_offline;
    SvgIcon m_online;

private:
    TrayIcons();
};

} // namespace system_tray_icon_impl
