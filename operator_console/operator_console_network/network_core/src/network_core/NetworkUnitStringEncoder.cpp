#include "network_core/NetworkUnitStringEncoder.h"

#include "prime/Scalars.h"

#include <QDebug>

namespace network_core_impl {

namespace network_unit_string_encoder_cpp {

bool isKeptAsIs(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.';
}

void appendHex(QString& out, unsigned value, int digits)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out.append(QLatin1Char(hexDigits[(value >> shift) & 0xF]));
}

int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The code of the escape digits, read the way the number conversion reads
// them; plain hex digits, the usual case, are read here directly.
bool escapeCode(QStringView digits, qint64* code)
{
    qint64 value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigitValue(c.unicode());
        if (digit < 0)
            return Scalars::toInt64(digits.toString(), code, 16);
        value = value * 16 + digit;
    }
    if (digits.isEmpty())
        return false;
    *code = value;
    return true;
}

// How much of a unit's wire form a log line shows: a peer can send any
// amount of text.
constexpr qsizetype kLoggedWireFormChars = 256;

QString wireFormForLog(const QString& wireForm)
{
    if (wireForm.size() <= kLoggedWireFormChars)
        return wireForm;
    return wireForm.left(kLoggedWireFormChars) + QStringLiteral("... (") + QString::number(wireForm.size())
        + QStringLiteral(" characters)");
}

} // namespace network_unit_string_encoder_cpp

using namespace network_unit_string_encoder_cpp;

QString NetworkUnitStringEncoder::encode(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (isKeptAsIs(c)) {
            out.append(qc);
        } else if (c == u' ') {
            out.append(QLatin1Char('-'));
        } else if (c >= 256) {
            out.append(QLatin1Char('*'));
            appendHex(out, c, 4);
        } else {
            out.append(QLatin1Char('_'));
            appendHex(out, c, 2);
        }
    }
    return out;
}

// One pass over the wire form into a buffer of its size: the decoded text is
// never longer than its wire form.
bool NetworkUnitStringEncoder::decode(const QString& wireForm, QString* result)
{
    const qsizetype length = wireForm.size();
    const QChar* in = wireForm.constData();
    QString out(length, Qt::Uninitialized);
    QChar* written = out.data();
    QChar* const start = written;
    bool isFailureLogged = false;
    qsizetype pos = 0;
    while (pos < length) {
        const char16_t c = in[pos].unicode();
        if (c == u'-') {
            *written++ = QLatin1Char(' ');
            ++pos;
        } else if (c == u'_' || c == u'*') {
            const qsizetype digitCount = qMin<qsizetype>(c == u'_' ? 2 : 4, length - pos - 1);
            const QStringView digits(in + pos + 1, digitCount);
            qint64 code = 0;
            if (escapeCode(digits, &code)) {
                *written++ = QChar(static_cast<char16_t>(code & 0xFFFF));
                pos += 1 + digitCount;
            } else {
                // One line per unit: a unit full of such escapes would
                // otherwise log its whole text once for each of them.
                if (!isFailureLogged) {
                    qCritical() << "Error happen while Int64::ParseInt64(" << digits.toString() << ", 16, &digit);"
                                << "str=" << wireFormForLog(wireForm);
                    isFailureLogged = true;
                }
                ++pos;
            }
        } else {
            *written++ = in[pos];
            ++pos;
        }
    }
    out.truncate(written - start);
    *result = out;
    return true;
}

} // namespace network_core_impl
