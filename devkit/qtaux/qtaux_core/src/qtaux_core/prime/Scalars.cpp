/*
 * Converts text to numbers, returning success and delivering the number through a pointer. Decimal
 * text of the plainest form is read directly for some of the types; other text goes to Qt's
 * conversion, which then decides whether it is valid. The 8-bit conversions go through the 16-bit
 * ones, and the QString overloads forward to those taking a view.
 */
#include "qtaux_core/prime/Scalars.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace scalars_cpp {

// The usual case of a decimal integer, an optional minus sign and at most 18
// digits, read directly. False for anything else (blanks, a plus sign, more
// digits), which goes to Qt's conversion; the results are the same.
bool readPlainDecimal(QStringView text, qint64* value)
{
    const bool isNegative = !text.isEmpty() && text.front() == QLatin1Char('-');
    const QStringView digits = isNegative ? text.mid(1) : text;
    // Eighteen digits reach at most 999999999999999999, below the 64-bit maximum of about 9.22 *
    // 10^18, so the loop needs no overflow check.
    if (digits.isEmpty() || digits.size() > 18)
        return false;
    qint64 magnitude = 0;
    for (const QChar c : digits) {
        const char16_t unit = c.unicode();
        if (unit < u'0' || unit > u'9')
            return false;
        magnitude = magnitude * 10 + (unit - u'0');
    }
    *value = isNegative ? -magnitude : magnitude;
    return true;
}

// The usual case of a decimal fraction, an optional minus sign, digits and
// optionally a full stop and more digits, read directly (correctly rounded,
// as Qt's conversion does). False for anything else, which goes to Qt's
// conversion.
bool readPlainFraction(QStringView text, double* value)
{
    // std::from_chars reads char, not UTF-16, so the text is copied here. Only digits, "." and "-"
    // get this far, so the narrowing loses nothing; longer texts go to Qt.
    char ascii[64];
    if (text.isEmpty() || text.size() > qsizetype(sizeof(ascii)))
        return false;
    qsizetype digitCount = 0;
    qsizetype stopCount = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit >= u'0' && unit <= u'9') {
            ++digitCount;
        } else if (unit == u'.' && digitCount > 0 && stopCount == 0) {
            ++stopCount;
        } else if (!(unit == u'-' && i == 0)) {
            return false;
        }
        ascii[i] = char(unit);
    }
    // A stop needs digits on both sides: "12.5" is read here, while ".5" and "5." are left to Qt.
    if (digitCount == 0 || ascii[text.size() - 1] == '.')
        return false;
    const auto [end, error] = std::from_chars(ascii, ascii + text.size(), *value);
    return error == std::errc() && end == ascii + text.size();
}

// Runs one of Qt's conversions and stores its result only on success. Qt returns 0 for text it
// cannot convert, and that 0 must not replace the caller's value.
template <typename T, typename Convert>
bool convertInto(T* value, Convert convert)
{
    bool ok = false;
    const T converted = convert(&ok);
    if (ok)
        *value = converted;
    return ok;
}

} // namespace scalars_cpp

// Reads 16 bits and then narrows, so the range has to be checked before the cast: "200" converts
// to 16 bits but is refused here.
bool Scalars::toInt8(QStringView text, qint8* value, int base)
{
    qint16 wide = 0;
    if (!toInt16(text, &wide, base) || wide < -128 || wide > 127)
        return false;
    *value = static_cast<qint8>(wide);
    return true;
}

// "256" passes the 16-bit conversion and fails the check here; "-1" already fails in the unsigned
// conversion.
bool Scalars::toUInt8(QStringView text, quint8* value, int base)
{
    quint16 wide = 0;
    if (!toUInt16(text, &wide, base) || wide > 255)
        return false;
    *value = static_cast<quint8>(wide);
    return true;
}

bool Scalars::toInt16(QStringView text, qint16* value, int base)
{
    using namespace scalars_cpp;
    return convertInto(value, [&](bool* ok) { return text.toShort(ok, base); });
}

bool Scalars::toUInt16(QStringView text, quint16* value, int base)
{
    using namespace scalars_cpp;
    return convertInto(value, [&](bool* ok) { return text.toUShort(ok, base); });
}

bool Scalars::toInt32(QStringView text, qint32* value, int base)
{
    using namespace scalars_cpp;
    qint64 plain = 0;
    if (base == 10 && readPlainDecimal(text, &plain)) {
        // A plain number outside 32 bits, such as 3000000000, fails at once: the text is a valid
        // integer, so Qt's conversion would refuse it for its size as well.
        if (plain < std::numeric_limits<qint32>::min() || plain > std::numeric_limits<qint32>::max())
            return false;
        *value = qint32(plain);
        return true;
    }
    return convertInto(value, [&](bool* ok) { return text.toInt(ok, base); });
}

bool Scalars::toUInt32(QStringView text, quint32* value, int base)
{
    using namespace scalars_cpp;
    return convertInto(value, [&](bool* ok) { return text.toUInt(ok, base); });
}

bool Scalars::toInt64(QStringView text, qint64* value, int base)
{
    using namespace scalars_cpp;
    // Numbers of 19 digits, such as the maximum 9223372036854775807, are too long for the direct
    // reading and are converted below.
    if (base == 10 && readPlainDecimal(text, value))
        return true;
    return convertInto(value, [&](bool* ok) { return text.toLongLong(ok, base); });
}

bool Scalars::toUInt64(QStringView text, quint64* value, int base)
{
    using namespace scalars_cpp;
    return convertInto(value, [&](bool* ok) { return text.toULongLong(ok, base); });
}

bool Scalars::toFloat(QStringView text, float* value)
{
    using namespace scalars_cpp;
    // A double made single as Qt does: what does not fit fails.
    double plain = 0;
    if (readPlainFraction(text, &plain)) {
        // The size is checked first because converting a double beyond the float range is
        // undefined. The second test refuses underflow: 10^-50 written out is a nonzero double but
        // becomes 0 as a float.
        if (std::fabs(plain) > std::numeric_limits<float>::max() || (plain != 0 && float(plain) == 0))
            return false;
        *value = float(plain);
        return true;
    }
    return convertInto(value, [&](bool* ok) { return text.toFloat(ok); });
}

bool Scalars::toDouble(QStringView text, double* value)
{
    using namespace scalars_cpp;
    // An exponent, as in "1e5", is not part of the plain form and is left to Qt.
    if (readPlainFraction(text, value))
        return true;
    return convertInto(value, [&](bool* ok) { return text.toDouble(ok); });
}

// The texts convert as their views.

bool Scalars::toInt8(const QString& text, qint8* value, int base)
{
    // The explicit QStringView selects the other overload; passing text itself would call this
    // function again without end. The same holds for the overloads below.
    return toInt8(QStringView(text), value, base);
}

bool Scalars::toUInt8(const QString& text, quint8* value, int base)
{
    return toUInt8(QStringView(text), value, base);
}

bool Scalars::toInt16(const QString& text, qint16* value, int base)
{
    return toInt16(QStringView(text), value, base);
}

bool Scalars::toUInt16(const QString& text, quint16* value, int base)
{
    return toUInt16(QStringView(text), value, base);
}

bool Scalars::toInt32(const QString& text, qint32* value, int base)
{
    return toInt32(QStringView(text), value, base);
}

bool Scalars::toUInt32(const QString& text, quint32* value, int base)
{
    return toUInt32(QStringView(text), value, base);
}

bool Scalars::toInt64(const QString& text, qint64* value, int base)
{
    return toInt64(QStringView(text), value, base);
}

bool Scalars::toUInt64(const QString& text, quint64* value, int base)
{
    return toUInt64(QStringView(text), value, base);
}

bool Scalars::toFloat(const QString& text, float* value)
{
    return toFloat(QStringView(text), value);
}

bool Scalars::toDouble(const QString& text, double* value)
{
    return toDouble(QStringView(text), value);
}
