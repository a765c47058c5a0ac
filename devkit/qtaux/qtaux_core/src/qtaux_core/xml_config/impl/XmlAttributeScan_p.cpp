/*
 * Walks the text from one "<" to the next and records the first markup that goes over the limit.
 * The constructor does the whole pass, so the results can be asked for at once. The opening
 * characters choose a helper, which gives the position after the markup or -1 to end the pass. Two
 * limits run side by side: the "=" signs of a single tag, and the namespace declarations summed
 * over the open elements, to which those found in a document type declaration are added for each
 * element.
 */
#include "qtaux_core/xml_config/impl/XmlAttributeScan_p.h"

#include <QList>

namespace xml_config_impl {

// The text is held by reference and read again by lineNumber, so the caller's string must outlive
// this object.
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
        if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && charAt(i + 1) != QLatin1Char('\n')))
            ++line;
    }
    return line;
}

// Only the upper end is guarded; position must not be negative.
QChar XmlAttributeScan::charAt(qsizetype position) const
{
    return position < m_text.size() ? m_text.at(position) : QChar();
}

void XmlAttributeScan::overflowAt(Overflow overflow, qsizetype position)
{
    m_overflow = overflow;
    m_overflowPosition = position;
}

void XmlAttributeScan::scan()
{
    // The namespace declarations each open element brings into scope.
    QList<int> scopes;
    // Always the sum of scopes, kept so that no tag needs to add up the whole stack.
    int inScope = 0;
    qsizetype i = 0;
    while ((i = m_text.indexOf(QLatin1Char('<'), i)) >= 0 && m_overflow == Overflow::None) {
        const QStringView rest = QStringView(m_text).mid(i);
        // The order of the tests matters: comments and CDATA sections also start with "<!" and
        // must be recognised before the general declaration case.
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
            // An end tag with nothing open stops the pass; takeLast needs a non-empty list.
            if (scopes.isEmpty())
                return;
            inScope -= scopes.takeLast();
            if (scopes.isEmpty())
                return;
        } else {
            const qsizetype tagStart = i;
            bool isEmptyElement = false;
            int namespaceDeclarations = 0;
            // In <a xmlns="u"><b xmlns:p="v"/></a>, a raises inScope to 1, b is checked with 2 but
            // leaves 1 behind, and </a> brings it back to 0 and ends the pass.
            i = scanStartTag(i, &isEmptyElement, &namespaceDeclarations);
            namespaceDeclarations += m_documentTypeNamespaceDeclarations;
            // The first test keeps an Element overflow just found in this tag from being replaced.
            if (m_overflow == Overflow::None && inScope + namespaceDeclarations > m_maxAttributes)
                overflowAt(Overflow::NamespaceScope, tagStart);
            if (!isEmptyElement) {
                scopes.append(namespaceDeclarations);
                inScope += namespaceDeclarations;
            } else if (scopes.isEmpty()) {
                // An empty element with nothing open is the root itself, so the document ends
                // here.
                return;
            }
        }
        if (i < 0)
            return;
    }
}

// The character after "xmlns" decides: "xmlns:p" and "xmlns =" count, "xmlnsx" does not.
bool XmlAttributeScan::isNamespaceDeclarationAt(qsizetype position) const
{
    if (!QStringView(m_text).mid(position).startsWith(QLatin1StringView("xmlns")))
        return false;
    const QChar next = charAt(position + 5);
    return next == QLatin1Char(':') || next == QLatin1Char('=') || next.isSpace();
}

// Callers pass a start behind the opening characters, so the dashes of "<!--" cannot serve as part
// of "-->".
qsizetype XmlAttributeScan::skipPast(qsizetype from, QLatin1StringView terminator) const
{
    const qsizetype at = m_text.indexOf(terminator, from);
    return at < 0 ? -1 : at + terminator.size();
}

// Adds to the caller's count and does not reset it. The literal "a='1'" adds 3, one for "=" and
// two for the inner quotes; with the one the caller adds for the literal itself that makes 4.
qsizetype XmlAttributeScan::scanLiteral(qsizetype from, int* count) const
{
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
    // Inside "[...]" a ">" closes only an inner declaration; the one at depth 0 closes the whole.
    int bracketDepth = 0;
    qsizetype i = from + 2;
    while (i >= 0 && i < m_text.size()) {
        const QChar c = m_text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            ++count;
            i = scanLiteral(i, &count);
        } else if (bracketDepth > 0 && QStringView(m_text).mid(i).startsWith(QLatin1StringView("<!--"))) {
            // Skipped whole, since an apostrophe in a comment would otherwise open a literal.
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
    // Tested after the loop, so a declaration cut off by the end of the text is judged too.
    if (count > m_maxAttributes)
        overflowAt(Overflow::DocumentType, from);
    // A default of an attribute list may declare a namespace in every
    // element it applies to.
    const QStringView declaration = QStringView(m_text).mid(from, (i < 0 ? m_text.size() : i) - from);
    // Each occurrence counts wherever it stands, in comments too. The total is not reset between
    // declarations.
    for (qsizetype at = 0; (at = declaration.indexOf(QLatin1StringView("xmlns"), at)) >= 0; at += 5)
        ++m_documentTypeNamespaceDeclarations;
    return i < 0 || i >= m_text.size() ? -1 : i + 1;
}

qsizetype XmlAttributeScan::scanStartTag(qsizetype from, bool* isEmptyElement, int* namespaceDeclarations)
{
    int count = 0;
    qsizetype i = from + 1;
    while (i >= 0 && i < m_text.size()) {
        const QChar c = m_text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Only the same kind of quote closes the value, so "=" and ">" inside it are passed
            // over.
            const qsizetype end = m_text.indexOf(c, i + 1);
            i = end < 0 ? -1 : end + 1;
            continue;
        }
        if (c == QLatin1Char('>')) {
            *isEmptyElement = m_text.at(i - 1) == QLatin1Char('/');
            break;
        }
        // Exactly the limit is allowed; the next "=" records the tag and ends the pass without
        // reading the rest.
        if (c == QLatin1Char('=') && ++count > m_maxAttributes) {
            overflowAt(Overflow::Element, from);
            return -1;
        }
        // Only the last of several spaces stands directly before the name, so a declaration is
        // counted once.
        if (c.isSpace() && isNamespaceDeclarationAt(i + 1))
            ++*namespaceDeclarations;
        ++i;
    }
    return i < 0 || i >= m_text.size() ? -1 : i + 1;
}

} // namespace xml_config_impl
