/*
 * Passes the launch setting on to the autostart entry code, and recognises such a start by the
 * "--autostart" argument which that entry puts on its command line.
 */
#include "qtaux_core/startup_manager/StartupManager.h"

#include "qtaux_core/startup_manager/impl/StartupManagerXdgImpl.h"

#include <QCoreApplication>

void StartupManager::setLaunchOnStartup(bool enabled)
{
    if (enabled)
        StartupManagerXdgImpl::registerApplication();
    else
        StartupManagerXdgImpl::unregisterApplication();
}

bool StartupManager::isLaunchedOnStartup()
{
    // Without an application object there are no arguments to read.
    if (!QCoreApplication::instance())
        return false;
    return QCoreApplication::arguments().contains(QStringLiteral("--autostart"));
}
