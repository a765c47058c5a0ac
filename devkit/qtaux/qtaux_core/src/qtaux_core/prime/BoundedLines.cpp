#include "qtaux_core/prime/BoundedLines.h"

#include <QIODevice>

BoundedLines::Next BoundedLines::take(QIODevice* device, qint64 maxBytes, QByteArray* line)
{
    if (device->canReadLine()) {
        // Qt reads one byte less than it is given, room for a terminating zero.
        *line = device->readLine(maxBytes + 1);
        return line->endsWith('\n') ? Next::Line : Next::Overlong;
    }
    // A line of maxBytes would have its line end among them.
    return device->bytesAvailable() >= maxBytes ? Next::Overlong : Next::Wait;
}
