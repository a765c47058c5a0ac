#include "system_tray_icon/impl/TrayIcons.h"

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void system_tray_icon_registerResources()
{
    Q_INIT_RESOURCE(system_tray_icon);
}

namespace system_tray_icon_impl {

const TrayIcons& TrayIcons::instance()
{
    static const TrayIcons icons;
    return icons;
}

TrayIcons::TrayIcons()
{
    system_tray_icon_registerResources();
    const QString folder = QStringLiteral(":/system_tray_icon/");
    m_connecting1.load(folder + QStringLiteral("connecting1.svg"));
    m_connecting2.load(folder + QStringLiteral("connecting2.svg"));
    m_away.load(folder + QStringLiteral("away.svg"));
    m_offline.load(folder + QStringLiteral("offline.svg"));
    m_online.load(folder + QStringLiteral("online.svg"));
}

} // namespace system_tray_icon_impl
