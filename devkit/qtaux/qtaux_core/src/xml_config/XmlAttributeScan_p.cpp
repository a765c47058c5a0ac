/*
 * Checks in one pass whether a start tag or a document type declaration goes over an attribute
 * limit. Construction runs the pass, which hops between "<" characters, picks a helper by what
 * follows and continues at the position the helper returns, while -1 ends it. A nesting depth
 * tells where the root element closes, and nothing after that is looked at. The first overflow is
 * kept with its position, from which the line number is worked out only on request.
 */
#include "xml_config/XmlAttributeScan_p.h"

namespace xml_config_impl {

// Keeps a reference to the text, not a copy: the string has to stay alive and unchanged while this
// object is used.
XmlAttributeScan::XmlAttributeScan(const QString& text, int maxAttributes)
    : m_text(text)
    , m_maxAttributes(maxAttributes)
{
    scan();
}

int XmlAttributeScan::lineNumber() const
{
    if (m_overflow == Overflow::None)
        return 0;
    // Line breaks as the stream reader counts them: "\n", "\r\n" and "\r".
    int line = 1;
    for (qsizetype i = 0; i < m_overflowPosition; ++i) {
        const QChar c = m_text.at(i);
        // The "\r" of "\r\n" is passed over so that the pair makes one line break. A "\r" at the
        // very end of the text is compared with the null character and counts.
        if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && charAt(i + 1) != QLatin1Char('\n')))
            ++line;
    }
    return line;
}

QChar XmlAttributeScan::charAt(qsizetype position) const
{
    return position < m_text.size() ? m_text.at(position) : QChar();
}

void XmlAttributeScan::overflowAt(Overflow overflow, qsizetype position)
{
    // The position is that of the opening "<", so a tag spread over several lines is reported at
    // its first.
    m_overflow = overflow;
    m_overflowPosition = position;
}

void XmlAttributeScan::scan()
{
    // Number of open elements. In <a><b/></a> it goes to 1 at a, stays 1 at b and drops to 0 at
    // </a>, which ends the pass.
    int depth = 0;
    qsizetype i = 0;
    while ((i = m_text.indexOf(QLatin1Char('<'), i)) >= 0 && m_overflow == Overflow::None) {
        const QStringView rest = QStringView(m_text).mid(i);
        // Comments and CDATA sections share the "<!" prefix, so they have to be tested before
        // declarations.
        if (rest.startsWith(QLatin1StringView("<!--"))) {
            i = skipPast(i + 4, QLatin1StringView("-->"));
        } else if (rest.startsWith(QLatin1StringView("<![CDATA["))) {
            i = skipPast(i + 9, QLatin1StringView("]]>"));
        } else if (rest.startsWith(QLatin1StringView("<?"))) {
            i = skipPast(i + 2, QLatin1StringView("?>"));
        } else if (rest.startsWith(QLatin1StringView("<!"))) {
            i = scanDeclaration(i);
        } else if (rest.startsWith(QLatin1StringView("</"))) {
            i = skipPast(i + 2, QLatin1StringView(">"));
            // Zero means the root has closed; an end tag before any start tag gives -1 and stops
            // as well.
            if (--depth <= 0)
                return;
        } else {
            bool isEmptyElement = false;
            i = scanStartTag(i, &isEmptyElement);
            if (!isEmptyElement)
                ++depth;
            else if (depth == 0)
                return;
        }
        if (i < 0)
            return;
    }
}

// Gives the position after the terminator, or -1 if it is missing, which makes scan stop.
qsizetype XmlAttributeScan::skipPast(qsizetype from, QLatin1StringView terminator) const
{
    const qsizetype at = m_text.indexOf(terminator, from);
    return at < 0 ? -1 : at + terminator.size();
}

qsizetype XmlAttributeScan::scanLiteral(qsizetype from, int* count) const
{
    // The opening quote is also the closing one to search for; the other kind may appear inside
    // and is counted.
    const QChar quote = m_text.at(from);
    const qsizetype end = m_text.indexOf(quote, from + 1);
    if (end < 0)
        return -1;
    // An "=" may become the one of an attribute, a character reference may
    // stand for it, and a quote of the other kind may open a default value
    // in a parameter entity.
    for (qsizetype i = from + 1; i < end; ++i) {
        const QChar c = m_text.at(i);
        if (c == QLatin1Char('=') || c == QLatin1Char('"') || c == QLatin1Char('\'')
            || (c == QLatin1Char('&') && charAt(i + 1) == QLatin1Char('#')))
            ++*count;
    }
    return end + 1;
}

qsizetype XmlAttributeScan::scanDeclaration(qsizetype from)
{
    int count = 0;
    // Tracks "[" and "]", so that a ">" ending a declaration inside the brackets does not end the
    // outer one.
    int bracketDepth = 0;
    qsizetype i = from + 2;
    while (i >= 0 && i < m_text.size()) {
        const QChar c = m_text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // The literal itself counts as one, on top of what scanLiteral finds in it. All
            // literals of the declaration share this count.
            ++count;
            i = scanLiteral(i, &count);
        } else if (bracketDepth > 0 && QStringView(m_text).mid(i).startsWith(QLatin1StringView("<!--"))) {
            i = skipPast(i + 4, QLatin1StringView("-->"));
        } else if (bracketDepth > 0 && QStringView(m_text).mid(i).startsWith(QLatin1StringView("<?"))) {
            i = skipPast(i + 2, QLatin1StringView("?>"));
        } else {
            if (c == QLatin1Char('['))
                ++bracketDepth;
            else if (c == QLatin1Char(']'))
                --bracketDepth;
            else if (c == QLatin1Char('>') && bracketDepth <= 0)
                break;
            ++i;
        }
    }
    if (count > m_maxAttributes)
        overflowAt(Overflow::DocumentType, from);
    return i < 0 || i >= m_text.size() ? -1 : i + 1;
}

// Returns the position after ">", or -1 if the tag is unfinished or over the limit. isEmptyElement
// is written only when the ">" is reached.
qsizetype XmlAttributeScan::scanStartTag(qsizetype from, bool* isEmptyElement)
{
    int count = 0;
    qsizetype i = from + 1;
    while (i >= 0 && i < m_text.size()) {
        const QChar c = m_text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Jumps over the quoted value, so a "/>" or "=" in it has no effect on the tag.
            const qsizetype end = m_text.indexOf(c, i + 1);
            i = end < 0 ? -1 : end + 1;
            continue;
        }
        if (c == QLatin1Char('>')) {
            *isEmptyElement = m_text.at(i - 1) == QLatin1Char('/');
            break;
        }
        // With a limit of 2, a third "=" stops here; two pass.
        if (c == QLatin1Char('=') && ++count > m_maxAttributes) {
            overflowAt(Overflow::Element, from);
            return -1;
        }
        ++i;
    }
    return i < 0 || i >= m_text.size() ? -1 : i + 1;
}

} // namespace xml_config_impl
