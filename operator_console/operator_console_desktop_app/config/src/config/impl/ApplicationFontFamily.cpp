/*
 * Asks Qt anew on each call, which needs the application object's font settled.
 */
#include "config/impl/ApplicationFontFamily.h"

#include <QFont>
#include <QGuiApplication>

QString applicationFontFamily()
{
    return QGuiApplication::font().family();
}
