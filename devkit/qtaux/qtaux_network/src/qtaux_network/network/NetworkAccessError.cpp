/*
 * Formats one recorded network error as a line in local time.
 */
#include "qtaux_network/network/NetworkAccessError.h"

#include <QDateTime>

QString NetworkAccessError::toString() const
{
    return QDateTime::fromMSecsSinceEpoch(time).toLocalTime().toString(QStringLiteral("HH:mm:ss:zzz"))
        + QStringLiteral(" - ") + text;
}
