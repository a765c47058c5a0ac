#pragma once

#include <QByteArray>

class QIODevice;

// Takes the lines of a device whose peer is another program, each held to a
// bound: a line longer than its bound is never read whole, and the bytes of
// one that is still arriving never pile up past it.
class BoundedLines
{
public:
    enum class Next
    {
        Line, // a complete line, its line end included
        Wait, // no complete line yet, and what waits is within the bound
        Overlong, // the next line is longer than the bound: read nothing more
    };

    // The next line of at most maxBytes, its line end included, into *line.
    static Next take(QIODevice* device, qint64 maxBytes, QByteArray* line);
};
