/*
 * Fills the record of a parsed referrer and renders it as text.
 */
#include "referrer_http_header_parser/ReferrerInfo.h"

// A record built here is non-null even when all its fields are empty.
ReferrerInfo::ReferrerInfo(int category, const QString& host, const QString& iconPath, const QImage& icon,
                           const QString& name, const QString& searchPhrase, bool isSecure)
    : m_isNull(false)
    , m_category(category)
    , m_host(host)
    , m_iconPath(iconPath)
    , m_icon(icon)
    , m_name(name)
    , m_searchPhrase(searchPhrase)
    , m_isSecure(isSecure)
{
}

QString ReferrerInfo::toString() const
{
    if (m_isNull)
        return QStringLiteral("ReferrerInfo[Null]");
    // The icon itself is left out. All values go into one arg() call, so a "%1" inside a host or
    // phrase is not replaced in turn.
    return QStringLiteral("ReferrerInfo[m_category=%1, m_host=%2, m_iconPath=%3, m_name=%4, m_searchPhrase=%5, "
                          "m_isSecure=%6]")
        .arg(QString::number(m_category), m_host, m_iconPath, m_name, m_searchPhrase,
             m_isSecure ? QStringLiteral("true") : QStringLiteral("false"));
}
