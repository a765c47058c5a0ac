#include "network_core/impl/Ack.h"

#include "qtaux_core/prime/StringUtil.h"

#include <charconv>
#include <string_view>

namespace network_core_impl {

namespace ack_cpp {

    // Writes number in decimal to out; returns how many code units it took.
    qsizetype writeDecimal(qint64 number, char16_t* out)
    {
        char digits[24];
        const char* const end = std::to_chars(digits, digits + sizeof(digits), number).ptr;
        for (const char* digit = digits; digit != end; ++digit)
            *out++ = char16_t(*digit);
        return end - digits;
    }

    // Writes the acknowledgement's text, "<frame id> OK", to out; returns its
    // length.
    qsizetype writeText(qint64 dataFrameId, char16_t* out)
    {
        qsizetype size = writeDecimal(dataFrameId, out);
        for (const char16_t c : std::u16string_view(u" OK"))
            out[size++] = c;
        return size;
    }

    QString toText(const char16_t* units, qsizetype size)
    {
        return QString(reinterpret_cast<const QChar*>(units), size);
    }

} // namespace ack_cpp

QString Ack::text() const
{
    using namespace ack_cpp;
    char16_t unit[32];
    return toText(unit, writeText(m_dataFrameId, unit));
}

int Ack::checksum() const
{
    return StringUtil::javaHashCode(text());
}

// Made once for every received frame: written into one buffer and made a
// text once.
QString Ack::toUnitString() const
{
    using namespace ack_cpp;
    char16_t unit[64];
    qsizetype size = writeText(m_dataFrameId, unit);
    const int checksum = StringUtil::javaHashCode(QStringView(unit, size));
    unit[size++] = u' ';
    size += writeDecimal(checksum, unit + size);
    return toText(unit, size);
}

} // namespace network_core_impl
