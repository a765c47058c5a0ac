/*
 * Holds one known referring site: its icon is loaded on construction, while its host pattern is
 * compiled at the first match.
 */
#include "impl/ReferrerSource.h"

#include "ImageResource.h"
#include "ReferrerCategory.h"

namespace referrer_http_header_parser_impl {

// A key text such as "q|query" becomes two keys. An empty one gives a list with one empty string,
// not an empty list.
ReferrerSource::ReferrerSource(const QString& id, const QString& name, const QString& hostPattern,
                               const QString& keyText, int category, const DpiInfo& iconDpi)
    : m_id(id)
    , m_name(name)
    , m_hostPattern(hostPattern)
    , m_queryKeys(keyText.split(QLatin1Char('|')))
    , m_iconPath(iconPathOf(id, category))
    , m_category(category)
{
    // A source without an id has no picture to load and keeps a null icon.
    if (m_id.isEmpty())
        return;
    ImageResource resource;
    resource.load(m_iconPath);
    m_icon = resource.image(iconDpi);
}

bool ReferrerSource::matches(const QString& matchText) const
{
    // Compiled once and kept. The first call writes to the object although the method is const, so
    // calls must not overlap between threads. An invalid pattern matches nothing.
    if (!m_hostRegExp)
        m_hostRegExp.emplace(m_hostPattern, Qt::CaseSensitive, QRegExp::RegExp);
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
    // SearchEngine with the id "google" gives
    // ":/referrer_http_header_parser/search-engine-icons/google.png".
    return QStringLiteral(":/referrer_http_header_parser/%1/%2.png").arg(QLatin1String(folder), id);
}

} // namespace referrer_http_header_parser_impl
