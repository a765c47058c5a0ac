#pragma once

#include <QString>

// A byte count as a short text in 1024-based units: "999B", "1.50KB",
// "10.0KB", "100KB". Lower places are truncated, never rounded.
class DataSizeFormatter
{
public:
    static QString format(qint64 dataSize);
};
