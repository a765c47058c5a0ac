/*
 * Parses text into fixed-width numbers, returning whether it succeeded and writing the target only
 * then. The 16-bit and wider types go through convertInto(), and the 8-bit ones narrow a 16-bit
 * result.
 */
#include "prime/Scalars.h"

namespace {

// Holds the result back until Qt reports success, because a failed Qt conversion returns 0 and
// would otherwise overwrite the caller's value.
template<typename T, typename Convert>
bool convertInto(T* value, Convert convert)
{
    bool ok = false;
    const T converted = convert(&ok);
    if (ok)
        *value = converted;
    return ok;
}

} // namespace

bool Scalars::toInt8(QStringView text, qint8* value, int base)
{
    qint16 wide = 0;
    // The range is tested before the cast, which would wrap: "200" parses as 16-bit but fails here
    // instead of becoming -56.
    if (!toInt16(text, &wide, base) || wide < -128 || wide > 127)
        return false;
    *value = static_cast<qint8>(wide);
    return true;
}

bool Scalars::toUInt8(QStringView text, quint8* value, int base)
{
    quint16 wide = 0;
    // "256" is rejected by the range check, while "-1" already fails in the unsigned parse.
    if (!toUInt16(text, &wide, base) || wide > 255)
        return false;
    *value = static_cast<quint8>(wide);
    return true;
}

bool Scalars::toInt16(QStringView text, qint16* value, int base)
{
    return convertInto(value, [&](bool* ok) { return text.toShort(ok, base); });
}

bool Scalars::toUInt16(QStringView text, quint16* value, int base)
{
    return convertInto(value, [&](bool* ok) { return text.toUShort(ok, base); });
}

bool Scalars::toInt32(QStringView text, qint32* value, int base)
{
    return convertInto(value, [&](bool* ok) { return text.toInt(ok, base); });
}

bool Scalars::toUInt32(QStringView text, quint32* value, int base)
{
    return convertInto(value, [&](bool* ok) { return text.toUInt(ok, base); });
}

bool Scalars::toInt64(QStringView text, qint64* value, int base)
{
    return convertInto(value, [&](bool* ok) { return text.toLongLong(ok, base); });
}

bool Scalars::toUInt64(QStringView text, quint64* value, int base)
{
    return convertInto(value, [&](bool* ok) { return text.toULongLong(ok, base); });
}

bool Scalars::toFloat(QStringView text, float* value)
{
    return convertInto(value, [&](bool* ok) { return text.toFloat(ok); });
}

bool Scalars::toDouble(QStringView text, double* value)
{
    return convertInto(value, [&](bool* ok) { return text.toDouble(ok); });
}
