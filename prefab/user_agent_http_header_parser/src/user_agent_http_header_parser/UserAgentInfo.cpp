/*
 * Fills and prints the record of one parse; using the long constructor is what makes a record
 * non-null, even if the texts passed are empty.
 */
#include "user_agent_http_header_parser/UserAgentInfo.h"

UserAgentInfo::UserAgentInfo(const QString& browserName, const QString& browserVersion,
                             const QString& browserDisplayText, const QString& browserIconPath,
                             const QImage& browserIcon, const QString& osName, const QString& osVersion,
                             const QString& osDisplayText, const QString& osIconPath, const QImage& osIcon)
    : m_isNull(false)
    , m_browserName(browserName)
    , m_browserVersion(browserVersion)
    , m_browserDisplayText(browserDisplayText)
    , m_browserIconPath(browserIconPath)
    , m_browserIcon(browserIcon)
    , m_osName(osName)
    , m_osVersion(osVersion)
    , m_osDisplayText(osDisplayText)
    , m_osIconPath(osIconPath)
    , m_osIcon(osIcon)
{
}

QString UserAgentInfo::toString() const
{
    if (m_isNull)
        return QStringLiteral("UserAgentInfo(null)");
    // The texts go in through one arg call, which substitutes them in a single pass, so a "%2"
    // inside a display text is left as it is.
    return QStringLiteral("UserAgentInfo(browser: \"%1\" %2, os: \"%3\" %4)")
        .arg(m_browserDisplayText, m_browserIconPath, m_osDisplayText, m_osIconPath);
}
