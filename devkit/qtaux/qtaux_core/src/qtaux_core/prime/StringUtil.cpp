/*
 * Transforms, splits, trims and hashes texts, handing back new values and leaving the arguments as
 * they were, except for the resource loader, which writes through its pointer. Trimming by white
 * space and by a character set runs through one pair of templates that differ only in their
 * predicate. Both hashes share one template over the integer width, and both class-name functions
 * share one splitter. The list forms apply a text operation to the entries in order.
 */
#include "qtaux_core/prime/StringUtil.h"

#include <QDebug>
#include <QRegularExpression>
#include <QResource>

#include "qtaux_core/prime/Assertion.h"

bool StringUtil::containsAnyChar(const QString& text, const QString& chars)
{
    for (const QChar c : chars) {
        if (text.contains(c))
            return true;
    }
    return false;
}

bool StringUtil::containsChar(const QString& chars, QChar c)
{
    return chars.contains(c);
}

namespace string_util_cpp {

// Counts the leading characters that satisfy the predicate and drops them. The bound is tested
// before the character is read, so an empty text is handled too.
template <typename IsTrimmed>
QString leftTrimmedBy(const QString& text, IsTrimmed isTrimmed)
{
    qsizetype start = 0;
    while (start < text.size() && isTrimmed(text[start]))
        ++start;
    // Returned explicitly so that a fully trimmed text is null and not merely empty.
    if (start == text.size())
        return QString();
    return text.mid(start);
}

// Mirrors leftTrimmedBy from the other end. Here end is one past the last character kept, so 0
// means that nothing is left.
template <typename IsTrimmed>
QString rightTrimmedBy(const QString& text, IsTrimmed isTrimmed)
{
    qsizetype end = text.size();
    while (end > 0 && isTrimmed(text[end - 1]))
        --end;
    if (end == 0)
        return QString();
    return text.left(end);
}

bool isSpace(QChar c)
{
    return c.isSpace();
}

} // namespace string_util_cpp

QString StringUtil::leftTrimmed(const QString& text)
{
    using namespace string_util_cpp;
    return leftTrimmedBy(text, isSpace);
}

QString StringUtil::rightTrimmed(const QString& text)
{
    using namespace string_util_cpp;
    return rightTrimmedBy(text, isSpace);
}

QString StringUtil::leftTrimmed(const QString& text, const QString& chars)
{
    using namespace string_util_cpp;
    // The predicate refers to chars without copying it, which is enough because it is used only
    // during this call.
    return leftTrimmedBy(text, [&chars](QChar c) { return chars.contains(c); });
}

QString StringUtil::rightTrimmed(const QString& text, const QString& chars)
{
    using namespace string_util_cpp;
    return rightTrimmedBy(text, [&chars](QChar c) { return chars.contains(c); });
}

QString StringUtil::trimmed(const QString& text, const QString& chars)
{
    // Characters of the set inside the text stay: "--a-b--" trimmed by "-" gives "a-b". If the
    // first step leaves nothing, the second receives a null text and returns one.
    return rightTrimmed(leftTrimmed(text, chars), chars);
}

QString StringUtil::reversed(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        result.append(text[i]);
    return result;
}

bool StringUtil::equalsIgnoreCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

namespace string_util_cpp {

// h = h * 31 + c over the code units, in wrapping arithmetic. Eight units
// at a time the same value is h * 31^8 + (c0 * 31^7 + ... + c6 * 31 + c7),
// whose bracket does not wait for h: long texts (checksums of whole network
// units) hash several times faster.
template <typename Unsigned>
Unsigned javaHash(QStringView text)
{
    // The powers are reduced to the width of Unsigned as they are built; 31^8 already exceeds 32
    // bits. The type must be unsigned, because its overflow wraps by definition while signed
    // overflow is undefined.
    constexpr Unsigned p1 = 31;
    constexpr Unsigned p2 = p1 * p1;
    constexpr Unsigned p3 = p2 * p1;
    constexpr Unsigned p4 = p3 * p1;
    constexpr Unsigned p5 = p4 * p1;
    constexpr Unsigned p6 = p5 * p1;
    constexpr Unsigned p7 = p6 * p1;
    constexpr Unsigned p8 = p7 * p1;
    const char16_t* c = text.utf16();
    const qsizetype size = text.size();
    Unsigned hash = 0;
    qsizetype i = 0;
    // Takes only whole blocks of eight, so c[i + 7] stays inside the text. A text of 19 units runs
    // this twice and leaves 3 for the loop below.
    for (; i + 8 <= size; i += 8) {
        hash = hash * p8
            + ((c[i] * p7 + c[i + 1] * p6 + c[i + 2] * p5 + c[i + 3] * p4)
               + (c[i + 4] * p3 + c[i + 5] * p2 + c[i + 6] * p1 + Unsigned(c[i + 7])));
    }
    // Handles the last 0 to 7 units one by one. For "ab" this is the only loop that runs: 97, then
    // 97 * 31 + 98 = 3105.
    for (; i < size; ++i)
        hash = hash * p1 + c[i];
    return hash;
}

} // namespace string_util_cpp

qint32 StringUtil::javaHashCode(QStringView text)
{
    // The hash is computed unsigned and only then read as signed, so large values come out
    // negative, as in a Java int.
    return static_cast<qint32>(string_util_cpp::javaHash<quint32>(text));
}

qint64 StringUtil::javaHashCode64(QStringView text)
{
    // The same recurrence wrapping at 64 bits. The two hashes agree for short texts such as "ab"
    // and part once the value no longer fits 32 bits.
    return static_cast<qint64>(string_util_cpp::javaHash<quint64>(text));
}

QString StringUtil::unescapeHtml(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("&lt;"), QLatin1String("<"));
    result.replace(QLatin1String("&gt;"), QLatin1String(">"));
    result.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // Becomes an ordinary blank, not the no-break space character U+00A0. Entities other than the
    // five handled here stay as they are.
    result.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // Last, so that an escaped entity such as "&amp;quot;" is decoded once,
    // to "&quot;", and not a second time by a pass that follows.
    result.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return result;
}

QString StringUtil::stripHtmlTags(const QString& text)
{
    // Static, so the patterns are built on the first call and reused. The tag pattern also crosses
    // line breaks, while a "<" with no ">" after it matches nothing and stays.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QString result = text;
    result.replace(tag, QStringLiteral(" "));
    // Must follow the tag pass, which can leave several blanks in a row. "<p>Hi <b>you</b>" gives
    // " Hi you ": blanks at the ends are reduced to one but not removed.
    result.replace(whiteSpace, QStringLiteral(" "));
    return result;
}

QStringList StringUtil::splitCamelCase(const QString& text)
{
    QStringList parts;
    QString current;
    for (const QChar c : text) {
        // Only a step from lower to upper case splits, so runs of capitals stay together:
        // "parseXMLFile" gives "parse" and "XMLFile". A digit is not lower case, so "a1B" stays
        // whole.
        if (!current.isEmpty() && current.back().isLower() && c.isUpper()) {
            parts.append(current);
            current.clear();
        }
        current.append(c);
    }
    // The last part has no case step after it to store it. An empty text adds nothing and gives an
    // empty list.
    if (!current.isEmpty())
        parts.append(current);
    return parts;
}

namespace string_util_cpp {

// The "::"-separated components of a qualified name, or an empty list (after
// logging) when there are fewer than two.
QStringList methodNameComponents(const QString& fullMethodName)
{
    if (fullMethodName.isEmpty()) {
        qCritical() << "fullMethodName is empty";
        OC_ASSERT(!fullMethodName.isEmpty());
        return QStringList();
    }
    // Skipping empty parts lets a leading "::" pass: "::Class::method" still gives two components.
    const QStringList components = fullMethodName.split(QStringLiteral("::"), Qt::SkipEmptyParts);
    if (components.size() < 2) {
        qCritical() << "Wrong fullMethodName:" << fullMethodName;
        // The log comes before the assertion so that the offending name is recorded first. The
        // empty list is what callers test for when execution continues.
        OC_ASSERT(components.size() >= 2);
        return QStringList();
    }
    return components;
}

} // namespace string_util_cpp

QString StringUtil::shortClassNameFromFullMethodName(const QString& fullMethodName)
{
    using namespace string_util_cpp;
    const QStringList components = methodNameComponents(fullMethodName);
    if (components.isEmpty())
        return QString();
    // The last component is the method and the one before it the class. The index cannot be
    // negative, as a non-empty list has at least two entries.
    return components[components.size() - 2];
}

QString StringUtil::fullClassNameFromFullMethodName(const QString& fullMethodName)
{
    using namespace string_util_cpp;
    QStringList components = methodNameComponents(fullMethodName);
    if (components.isEmpty())
        return QString();
    // Dropping the method leaves at least one component to join, so the result is not empty here.
    components.removeLast();
    return components.join(QStringLiteral("::"));
}

bool StringUtil::loadFromResource(const QString& resourcePathName, QString* text)
{
    const QResource resource(resourcePathName);
    if (!resource.isValid()) {
        // The text is assigned only further down, so the caller's value survives this path.
        qCritical() << "Cannot load QString by resourcePathName=" << resourcePathName;
        OC_ASSERT(resource.isValid());
        return false;
    }
    // uncompressedData() handles every compression rcc may have chosen.
    *text = QString::fromUtf8(resource.uncompressedData());
    return true;
}

QStringList StringUtil::trimmed(const QStringList& list)
{
    QStringList result;
    result.reserve(list.size());
    for (const QString& s : list)
        result.append(s.trimmed());
    return result;
}

QStringList StringUtil::leftTrimmed(const QStringList& list)
{
    QStringList result;
    result.reserve(list.size());
    // The argument is a single text, so this picks the white-space overload and not the list form
    // itself. An entry that is all white space becomes a null text but keeps its place.
    for (const QString& s : list)
        result.append(leftTrimmed(s));
    return result;
}

QStringList StringUtil::rightTrimmed(const QStringList& list)
{
    QStringList result;
    result.reserve(list.size());
    for (const QString& s : list)
        result.append(rightTrimmed(s));
    return result;
}

QStringList StringUtil::toUpper(const QStringList& list)
{
    QStringList result;
    result.reserve(list.size());
    for (const QString& s : list)
        result.append(s.toUpper());
    return result;
}

QStringList StringUtil::toLower(const QStringList& list)
{
    QStringList result;
    result.reserve(list.size());
    for (const QString& s : list)
        result.append(s.toLower());
    return result;
}

QStringList StringUtil::removeEmpty(const QStringList& list)
{
    QStringList result;
    for (const QString& s : list) {
        // Tests for length only: an entry of blanks is kept unless the list was trimmed before.
        if (!s.isEmpty())
            result.append(s);
    }
    return result;
}

QString StringUtil::cutForDisplay(const QString& text, qsizetype maxLength, QStringView mark)
{
    if (text.size() <= maxLength)
        return text;
    // A negative limit counts as 0, which leaves just the mark.
    qsizetype length = qMax<qsizetype>(0, maxLength);
    // Reading at(length) is within bounds, because the text is longer than maxLength here. With a
    // limit of 3 and a surrogate pair at indexes 2 and 3, the cut falls back to 2 characters.
    if (length > 0 && text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    QString cut;
    // The mark comes on top of the limit, so the result can be longer than maxLength.
    cut.reserve(length + mark.size());
    cut.append(QStringView(text).left(length));
    cut.append(mark);
    return cut;
}

QStringList StringUtil::splitLines(const QString& text)
{
    QString normalized = text;
    // Pairs must go first. Replacing "\r" first would turn "\r\n" into two line ends and add an
    // empty line. As it is, "a\r\nb\r" gives "a", "b" and a last empty part.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normalized.split(QLatin1Char('\n'));
}

QString StringUtil::joinLines(const QStringList& lines)
{
    // Joins with "\r\n" whatever the line ends were before, so splitLines() followed by this
    // unifies them. No line end is added after the last line.
    return lines.join(QLatin1String("\r\n"));
}

QStringList StringUtil::nonEmptyTrimmedLines(const QString& text)
{
    QString normalized = text;
    // No separate step for "\r\n" is needed: the empty line it produces is dropped below.
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList result;
    for (const QString& line : normalized.split(QLatin1Char('\n'))) {
        const QString trimmedLine = line.trimmed();
        // Tested after trimming, so that lines of only white space are dropped as well.
        if (!trimmedLine.isEmpty())
            result.append(trimmedLine);
    }
    return result;
}
