/*
 * Converts between characters and HTML references. Decoding scans the text once, with two
 * forward-only finders that locate the next ";" and "&", and leaves the number itself to Scalars.
 * Named references are looked up by binary search in a sorted table, apart from the decoding.
 */
#include "qtaux_core/prime/HtmlUtil.h"

#include "qtaux_core/prime/Scalars.h"

#include <algorithm>
#include <iterator>

namespace html_util_cpp {

// The first position at or after from holding c, or the text's length. Each
// search starts where the previous one left off when it can, so repeated
// searches cost one walk over the text.
class NextCharFinder
{
public:
    NextCharFinder(const QString& text, QChar c)
        : m_text(text)
        , m_char(c)
    {
    }

    // The stored position is reused while from has not passed it, so from must not go backwards
    // between calls. A character that is absent is stored as the text's size, which spares later
    // calls a new search.
    qsizetype find(qsizetype from)
    {
        if (from > m_found || m_found < 0) {
            m_found = m_text.indexOf(m_char, from);
            if (m_found < 0)
                m_found = m_text.size();
        }
        return m_found;
    }

private:
    // Held by reference: the text must outlive the finder and stay unchanged.
    const QString& m_text;
    const QChar m_char;
    qsizetype m_found = -1;
};

struct NamedReference
{
    const char* m_name;
    char16_t m_character;
};

// The entries must be sorted by name in the byte order of compareName, or the binary search misses
// names.
constexpr NamedReference namedReferences[] = {
#include "qtaux_core/prime/HtmlNamedReferenceTable.inc"
};

// The name in byte order against an ASCII name of the table.
int compareName(QStringView name, const char* tableName)
{
    qsizetype i = 0;
    for (; i < name.size() && tableName[i]; ++i) {
        const char16_t a = name.at(i).unicode();
        const char16_t b = char16_t(static_cast<unsigned char>(tableName[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    // When one name is the start of the other, the shorter sorts first: "am" comes before "amp"
    // and does not match it.
    if (i < name.size())
        return 1;
    return tableName[i] ? -1 : 0;
}

} // namespace html_util_cpp

QChar HtmlUtil::namedCharacterReference(QStringView name)
{
    using namespace html_util_cpp;
    const auto end = std::end(namedReferences);
    const auto found = std::lower_bound(std::begin(namedReferences), end, name,
                                        [](const NamedReference& entry, QStringView key) {
                                            // The arguments are swapped, so a result above 0 means
                                            // that the entry sorts before the key.
                                            return compareName(key, entry.m_name) > 0;
                                        });
    if (found == end || compareName(name, found->m_name) != 0)
        return QChar();
    return QChar(found->m_character);
}

// In "&#65;" numberStart is 2 and semicolon 4, so "65" becomes "A" and reading resumes at 5. In
// "&#x41;" the "x" is dropped and "41" is read in base 16. "&#65536;" does not fit 16 bits and
// stays as written.
QString HtmlUtil::decodeNumericCharacterReferences(const QString& text)
{
    using namespace html_util_cpp;
    if (text.isEmpty())
        return QString();
    if (!text.contains(QLatin1Char('&')))
        return text;

    const qsizetype length = text.size();
    NextCharFinder nextSemicolon(text, QLatin1Char(';'));
    NextCharFinder nextAmpersand(text, QLatin1Char('&'));
    QString result;
    result.reserve(length);
    qsizetype i = 0;
    while (i < length) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            result.append(c);
            ++i;
            continue;
        }
        if (i + 1 == length) {
            result.append(c);
            break;
        }
        if (text.at(i + 1) != QLatin1Char('#')) {
            result.append(c).append(text.at(i + 1));
            i += 2;
            continue;
        }
        const qsizetype numberStart = i + 2;
        const qsizetype semicolon = numberStart < length ? nextSemicolon.find(numberStart) : length;
        // With no semicolon ahead no later reference can be complete either, so the rest is copied
        // as it is.
        if (semicolon == length) {
            result.append(QStringView(text).mid(i));
            break;
        }
        // A number text holding "&" cannot parse; skipping it unread keeps
        // the decoding linear when references nest.
        quint16 value = 0;
        bool decoded = false;
        if (nextAmpersand.find(numberStart) > semicolon) {
            const QString number = text.mid(numberStart, semicolon - numberStart);
            decoded = number.startsWith(QLatin1Char('x')) ? Scalars::toUInt16(number.mid(1), &value, 16)
                                                          : Scalars::toUInt16(number, &value, 10);
        }
        if (decoded) {
            result.append(QChar(value));
            i = semicolon + 1;
        } else {
            // Only "&#" is copied, so a reference that starts inside the rejected number is still
            // found: "&#&#65;" gives "&#A".
            result.append(QLatin1String("&#"));
            i = numberStart;
        }
    }
    return result;
}

// A character outside the 16-bit range is written as two references, one for each surrogate:
// U+1F600 becomes "&#55357;&#56832;", which decoding joins again.
QString HtmlUtil::encodeNumericCharacterReferences(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 128)
            result.append(c);
        else
            result.append(QLatin1String("&#")).append(QString::number(c.unicode())).append(QLatin1Char(';'));
    }
    return result;
}
