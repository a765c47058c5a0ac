#include "network_core/NetworkUnitStringEncoder.h"

#include "prime/Scalars.h"

#include <QDebug>

namespace network_core_impl {

namespace {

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

} // namespace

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

bool NetworkUnitStringEncoder::decode(const QString& wireForm, QString* result)
{
    QString out;
    out.reserve(wireForm.size());
    const qsizetype length = wireForm.size();
    qsizetype pos = 0;
    while (pos < length) {
        const QChar c = wireForm.at(pos);
        if (c == QLatin1Char('-')) {
            out.append(QLatin1Char(' '));
            ++pos;
        } else if (c == QLatin1Char('_') || c == QLatin1Char('*')) {
            const qsizetype digitCount = c == QLatin1Char('_') ? 2 : 4;
            const QString digits = wireForm.mid(pos + 1, digitCount);
            qint64 code = 0;
            if (Scalars::toInt64(digits, &code, 16)) {
                out.append(QChar(static_cast<char16_t>(code & 0xFFFF)));
                pos += 1 + digits.size();
            } else {
                qCritical() << "Error happen while Int64::ParseInt64(" << digits << ", 16, &digit);"
                            << "str=" << wireForm;
                ++pos;
            }
        } else {
            out.append(c);
            ++pos;
        }
    }
    *result = out;
    return true;
}

} // namespace network_core_impl
