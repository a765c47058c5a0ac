/*
 * Builds each address from ServiceEndpoints at the time of the call and keeps no copy. Paths are
 * appended as plain text starting with a slash, so a base address ending in one would give a
 * double slash.
 */
#include "core_actions/impl/ServicePages.h"

#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include <QUrlQuery>

namespace core_actions_impl {

QUrl ServicePages::errorReportUploadUrl()
{
    return QUrl(ServiceEndpoints::instance().errorReportBaseUrl()
                + QStringLiteral("/cgi-bin/windows-operator-console.cgi"));
}

QUrl ServicePages::supportChatUrl(const QString& companyLogin, const QString& operatorLogin)
{
    QUrl url(ServiceEndpoints::instance().supportChatUrl());
    // Starts from the items the configured address may already carry, because setQuery() below
    // replaces the whole query.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("source"), QStringLiteral("error_report"));
    query.addQueryItem(QStringLiteral("company"), companyLogin);
    query.addQueryItem(QStringLiteral("operator"), operatorLogin);
    url.setQuery(query);
    return url;
}

QUrl ServicePages::chatAppsPageUrl()
{
    return QUrl(ServiceEndpoints::instance().webSiteUrl() + QStringLiteral("/live-chat-apps"));
}

QUrl ServicePages::homePageUrl()
{
    return QUrl(ServiceEndpoints::instance().webSiteUrl());
}

QUrl ServicePages::passwordRecoveryUrl()
{
    return QUrl(ServiceEndpoints::instance().webSiteUrl() + QStringLiteral("/password-recovery"));
}

} // namespace core_actions_impl
