#pragma once

#include <QString>
#include <QStringView>

// Text-to-number conversions that report failure. Each writes the value only
// on success and otherwise leaves it as it was. Conversions are
// locale-independent; integer bases run from 2 to 36.
class Scalars
{
public:
    static bool toInt8(QStringView text, qint8* value, int base = 10);
    static bool toUInt8(QStringView text, quint8* value, int base = 10);
    static bool toInt16(QStringView text, qint16* value, int base = 10);
    static bool toUInt16(QStringView text, quint16* value, int base = 10);
    static bool toInt32(QStringView text, qint32* value, int base = 10);
    static bool toUInt32(QStringView text, quint32* value, int base = 10);
    static bool toInt64(QStringView text, qint64* value, int base = 10);
    static bool toUInt64(QStringView text, quint64* value, int base = 10);
    static bool toFloat(QStringView text, float* value);
    static bool toDouble(QStringView text, double* value);
};
