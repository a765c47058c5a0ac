#include "network_core/impl/NetworkUnitStringEncoder.h"

#include "qtaux_core/prime/Scalars.h"

#include <QDebug>
#include <QtAlgorithms>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace network_core_impl {

namespace network_unit_string_encoder_cpp {

    bool isKeptAsIs(char16_t c)
    {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.';
    }

    inline int hexDigitValue(char16_t c)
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
                return Scalars::toInt64(digits, code, 16);
            value = value * 16 + digit;
        }
        if (digits.isEmpty())
            return false;
        *code = value;
        return true;
    }

    // Copies the run of code units from pos on that decode as themselves (all
    // but "-", "_" and "*") to written, and moves both past it. Where the
    // processor allows, eight units are looked at and stored together; the store
    // may run ahead of the run, which is safe since written never overtakes pos
    // and the buffer is as long as the wire form. (Runs are mostly short words,
    // so the copy is made here rather than by a search and a separate copy.)
    void copyPlainRun(QStringView wireForm, qsizetype& pos, QChar*& written)
    {
        const QChar* in = wireForm.data();
        const qsizetype length = wireForm.size();
#if defined(__SSE2__)
        const __m128i dash = _mm_set1_epi16(u'-');
        const __m128i underscore = _mm_set1_epi16(u'_');
        const __m128i star = _mm_set1_epi16(u'*');
        while (pos + 8 <= length) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos));
            const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, dash), _mm_cmpeq_epi16(units, underscore)),
                                                 _mm_cmpeq_epi16(units, star));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(written), units);
            const int mask = _mm_movemask_epi8(special);
            if (mask != 0) {
                const qsizetype plain = qCountTrailingZeroBits(uint(mask)) / 2;
                pos += plain;
                written += plain;
                return;
            }
            pos += 8;
            written += 8;
        }
#endif
        while (pos < length) {
            const char16_t c = in[pos].unicode();
            if (c == u'-' || c == u'_' || c == u'*')
                return;
            *written++ = in[pos++];
        }
    }

    // How much of a unit's wire form a log line shows: a peer can send any
    // amount of text.
    constexpr qsizetype kLoggedWireFormChars = 256;

    QString wireFormForLog(QStringView wireForm)
    {
        if (wireForm.size() <= kLoggedWireFormChars)
            return wireForm.toString();
        return wireForm.left(kLoggedWireFormChars).toString() + QStringLiteral("... (") + QString::number(wireForm.size())
            + QStringLiteral(" characters)");
    }

} // namespace network_unit_string_encoder_cpp

QString NetworkUnitStringEncoder::encode(const QString& text)
{
    QString out;
    appendEncoded(out, text);
    return out;
}

// One pass into room for the longest possible wire form, five code units for
// each of the text's.
void NetworkUnitStringEncoder::appendEncoded(QString& out, QStringView text)
{
    using namespace network_unit_string_encoder_cpp;
    static const char hexDigits[] = "0123456789ABCDEF";
    const qsizetype start = out.size();
    out.resize(start + text.size() * 5);
    QChar* const begin = out.data() + start;
    QChar* written = begin;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (isKeptAsIs(c)) {
            *written++ = qc;
        } else if (c == u' ') {
            *written++ = QLatin1Char('-');
        } else if (c >= 256) {
            *written++ = QLatin1Char('*');
            for (int shift = 12; shift >= 0; shift -= 4)
                *written++ = QLatin1Char(hexDigits[(c >> shift) & 0xF]);
        } else {
            *written++ = QLatin1Char('_');
            *written++ = QLatin1Char(hexDigits[c >> 4]);
            *written++ = QLatin1Char(hexDigits[c & 0xF]);
        }
    }
    out.truncate(start + (written - begin));
}

// One pass over the wire form into a buffer of its size: the decoded text is
// never longer than its wire form.
bool NetworkUnitStringEncoder::decode(const QString& wireForm, QString* result)
{
    return decode(QStringView(wireForm), result);
}

bool NetworkUnitStringEncoder::decode(QStringView wireForm, QString* result)
{
    using namespace network_unit_string_encoder_cpp;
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
        } else if (c == u'_' && pos + 2 < length && hexDigitValue(in[pos + 1].unicode()) >= 0
                   && hexDigitValue(in[pos + 2].unicode()) >= 0) {
            // The usual escape of a code unit below 256.
            *written++ = QChar(char16_t(hexDigitValue(in[pos + 1].unicode()) * 16 + hexDigitValue(in[pos + 2].unicode())));
            pos += 3;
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
            // Letters, digits and full stops come in runs, copied as a whole.
            copyPlainRun(wireForm, pos, written);
        }
    }
    out.truncate(written - start);
    *result = out;
    return true;
}

} // namespace network_core_impl
