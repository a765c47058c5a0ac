/*
 * Loads the five tray pictures into the shared TrayIcons object from paths that begin with ":/",
 * Qt's resource system, so the SVG files must be registered there under these very names.
 */
#include "system_tray_icon/impl/TrayIcons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(system_tray_icon_impl::TrayIcons, system_tray_icon)

namespace system_tray_icon_impl {

TrayIcons::TrayIcons()
{
    const QString folder = QStringLiteral(":/system_tray_icon/");
    m_connecting1.load(folder + QStringLiteral("connecting1.svg"));
    m_connecting2.load(folder + QStringLiteral("connecting2.svg"));
    m_away.load(folder + QStringLiteral("away.svg"));
    m_offline.load(folder + QStringLiteral("offline.svg"));
    m_online.load(folder + QStringLiteral("online.svg"));
}

} // namespace system_tray_icon_impl
