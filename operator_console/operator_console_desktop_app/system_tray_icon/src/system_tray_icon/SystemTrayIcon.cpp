/*
 * Creates the concrete tray icon behind a factory function, so callers need just the public
 * header.
 */
#include "system_tray_icon/SystemTrayIcon.h"

#include "system_tray_icon/impl/SystemTrayIconImpl.h"

SystemTrayIcon* SystemTrayIcon::create(ViewContext* viewContext, QObject* parent)
{
    return new system_tray_icon_impl::SystemTrayIconImpl(viewContext, parent);
}

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : QSystemTrayIcon(parent)
{
}
