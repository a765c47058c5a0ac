#pragma once

#include <QString>
#include <QStringView>

// Text-to-number conversions that report failure. Each writes the value only
// on success and otherwise leaves it as it was. Conversions are
// locale-independent; integer bases run from 2 to 36. A text and a view of
// one convert alike.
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

    static bool toInt8(const QString& text, qint8* value, int base = 10);
    static bool toUInt8(const QString& text, quint8* value, int base = 10);
    static bool toInt16(const QString& text, qint16* value, int base = 10);
    static bool toUInt16(const QString& text, quint16* value, int base = 10);
    static bool toInt32(const QString& text, qint32* value, int base = 10);
    static bool toUInt32(const QString& text, quint32* value, int base = 10);
    static bool toInt64(const QString& text, qint64* value, int base = 10);
    static bool toUInt64(const QString& text, quint64* value, int base = 10);
    static bool toFloat(const QString& text, float* value);
    static bool toDouble(const QString& text, double* value);
};
