/*
 * Joins the pairs in stored order, skipping secret names before the separator is added, so that a
 * skipped pair leaves no stray comma.
 */
#include "application_config_core/OptsValues.h"

#include "application_config_core/Opts.h"

QString OptsValues::toString() const
{
    QString text;
    for (const Pair& pair : pairs()) {
        if (Opts::isSecretName(pair.first))
            continue;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += pair.first + QLatin1Char('=') + pair.second;
    }
    return QStringLiteral("OptsValues[") + text + QLatin1Char(']');
}
