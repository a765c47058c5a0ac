/*
 * Builds one row of the source table and answers whether that row fits a referrer's text.
 * Construction stores the strings, derives the icon path from the id and category and loads the
 * icon at once. The pattern is left uncompiled until matches() first needs it, and then it is
 * compiled in the shorter form that searchedPattern() derives with the help of the bracket and
 * back reference scanners.
 */
#include "referrer_http_header_parser/impl/ReferrerSource.h"

#include "qtaux_gui/ImageResource.h"
#include "referrer_http_header_parser/ReferrerCategory.h"

namespace referrer_http_header_parser_impl {

ReferrerSource::ReferrerSource(const QString& id, const QString& name, const QString& hostPattern,
                               const QString& keyText, int category, const DpiInfo& iconDpi)
    : m_id(id)
    , m_name(name)
    , m_hostPattern(hostPattern)
    , m_queryKeys(keyText.split(QLatin1Char('|')))
    , m_iconPath(iconPathOf(id, category))
    , m_category(category)
{
    // A source without an id keeps a null icon, although its m_iconPath is already set and ends in
    // "/.png".
    if (m_id.isEmpty())
        return;
    ImageResource resource;
    resource.load(m_iconPath);
    m_icon = resource.image(iconDpi);
}

namespace referrer_source_cpp {

    // The index of the ')' that closes the group opened at open, or -1.
    qsizetype groupClose(const QString& pattern, qsizetype open)
    {
        int depth = 0;
        bool inClass = false;
        for (qsizetype i = open; i < pattern.size(); ++i) {
            const QChar c = pattern.at(i);
            if (c == QLatin1Char('\\')) {
                // The escaped character is skipped, so "\)" neither closes a group nor ends a
                // class.
                ++i;
            } else if (inClass) {
                inClass = c != QLatin1Char(']');
            } else if (c == QLatin1Char('[')) {
                inClass = true;
                if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char(']'))
                    ++i; // a "]" first in a class is one of its characters
            } else if (c == QLatin1Char('(')) {
                ++depth;
            } else if (c == QLatin1Char(')') && --depth == 0) {
                return i;
            }
        }
        return -1;
    }

    bool hasBackReference(const QString& pattern)
    {
        for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
            if (pattern.at(i) != QLatin1Char('\\'))
                continue;
            const QChar next = pattern.at(++i);
            if (next >= QLatin1Char('1') && next <= QLatin1Char('9'))
                return true;
        }
        return false;
    }

} // namespace referrer_source_cpp

QString ReferrerSource::searchedPattern(const QString& hostPattern)
{
    using namespace referrer_source_cpp;
    // Dropping a group would renumber the ones that back references count, and could turn an
    // invalid pattern into a valid one that matches; both kinds are returned whole.
    if (hasBackReference(hostPattern) || !QRegExp(hostPattern, Qt::CaseSensitive, QRegExp::RegExp).isValid())
        return hostPattern;
    QString pattern = hostPattern;
    while (pattern.startsWith(QLatin1Char('(')) && !pattern.startsWith(QLatin1String("(?"))) {
        const qsizetype close = groupClose(pattern, 0);
        // Only a plain "?" after the group makes it removable; a further quantifier sign behind it
        // ends the loop. For "(a)?(b|c)?d" the group closes at 2 and four characters go, then it
        // closes at 4 and six go, which leaves "d".
        if (close < 0 || close + 1 >= pattern.size() || pattern.at(close + 1) != QLatin1Char('?')
            || (close + 2 < pattern.size() && QStringLiteral("?*+{").contains(pattern.at(close + 2))))
            break;
        pattern.remove(0, close + 2);
    }
    return pattern;
}

bool ReferrerSource::matches(const QString& matchText) const
{
    // Matching is case-sensitive, so the caller passes text that is already lower case, as
    // matchTextOf() returns it.
    if (!m_hostRegExp)
        m_hostRegExp.emplace(searchedPattern(m_hostPattern), Qt::CaseSensitive, QRegExp::RegExp);
    return m_hostRegExp->isValid() && m_hostRegExp->indexIn(matchText) >= 0;
}

QString ReferrerSource::iconPathOf(const QString& id, int category)
{
    const char* folder = nullptr;
    switch (category) {
    case SearchEngine: folder = "search-engine-icons"; break;
    case SocialNetwork: folder = "social-network-icons"; break;
    case Advertisement: folder = "advertisement-icons"; break;
    case MailService: folder = "mail-service-icons"; break;
    case TopSite: folder = "top-site-icons"; break;
    default: return QString();
    }
    // The two-argument arg() fills both places in one pass, so a "%1" inside an id would not be
    // replaced again.
    return QStringLiteral(":/referrer_http_header_parser/%1/%2.png").arg(QLatin1String(folder), id);
}

} // namespace referrer_http_header_parser_impl
