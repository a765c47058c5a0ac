#pragma once

#include <QList>
#include <QString>

// One network error line recorded by the logged access manager, with the time it was recorded.
struct NetworkAccessError
{
    QString text;
    qint64 time = 0; // milliseconds since the Unix epoch, UTC

    // Local time as "HH:mm:ss:zzz", " - ", then the text.
    QString toString() const;
};

using NetworkAccessErrorList = QList<NetworkAccessError>;
