#pragma once

#include "network_events/Args.h"

#include <QStringList>

// The args string of a list of texts, as the server would send it.
inline QString argsString(const QStringList& texts)
{
    Args args;
    for (const QString& text : texts) {
        args.add(text);
    }
    return args.toArgsString();
}

// The critical line of an event that rejects its arguments.
inline QString invalidArgsLine(const QStringList& texts, bool withBlank = false)
{
    Args args;
    for (const QString& text : texts) {
        args.add(text);
    }
    return QStringLiteral("critical Invalid args:%1 \"%2\"").arg(withBlank ? QStringLiteral(" ") : QString(), args.toString());
}
