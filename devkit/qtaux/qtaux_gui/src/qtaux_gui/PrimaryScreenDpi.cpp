/*
 * Reads the primary screen's DPI behind guards that fall back to the default DpiInfo.
 */
#include "qtaux_gui/PrimaryScreenDpi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <cmath>

DpiInfo primaryScreenWholeRatioDpi()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return DpiInfo();
    // Must follow the check above, which proves that instance() is not null.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return DpiInfo();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return DpiInfo();
    // A ratio of 0.75 cuts to 0 and is raised to 1.
    const double ratio = std::max(1.0, std::trunc(screen->devicePixelRatio()));
    return DpiInfo(std::max(1, int(screen->logicalDotsPerInchX())), std::max(1, int(screen->logicalDotsPerInchY())),
                   ratio);
}
