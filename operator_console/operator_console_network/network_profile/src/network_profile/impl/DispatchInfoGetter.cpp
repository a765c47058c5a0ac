/*
 * Builds and sends one HTTPS GET that asks a single dispatch host for an account's chat webs. The
 * constructor just stores its arguments; request() puts together path, query and headers, then
 * hands the reply with a timeout and a size limit to the base class, whose finished() signal
 * carries the result. The needs pointer is used again in request(), so the needs object must
 * outlive that call.
 */
#include "network_profile/impl/DispatchInfoGetter.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/UrlPathSegment.h"
#include "network_profile/NetworkProfileNeeds.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace network_profile_impl {

DispatchInfoGetter::DispatchInfoGetter(const QString &host, int serialVersionId, int cdsid,
                                       NetworkProfileNeeds *needs)
    : NetworkReplyHandler(nullptr)
    , m_host(host)
    , m_serialVersionId(serialVersionId)
    , m_cdsid(cdsid)
    , m_needs(needs)
{
}

QStringList DispatchInfoGetter::dispatchHosts()
{
    // Read once, on the first call: later calls return the same list, even if the endpoints have
    // changed since.
    static const QStringList hosts = ServiceEndpoints::instance().dispatchHosts();
    return hosts;
}

void DispatchInfoGetter::request()
{
    QUrl url(QStringLiteral("https://") + m_host + QStringLiteral("/refer"), QUrl::TolerantMode);
    // Replaces the path given above. The name is already percent-encoded, and TolerantMode keeps
    // it so; the default DecodedMode would encode its percent signs a second time.
    url.setPath(QStringLiteral("/refer/") + UrlPathSegment::encode(m_needs->accountName())
                    + QStringLiteral("/operator/cweb.xml"),
                QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("time"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    query.addQueryItem(QStringLiteral("cdsid"), QString::number(m_cdsid));
    // The poller passes -1 while it has no stored answer; the parameter is then left out.
    if (m_serialVersionId != -1)
        query.addQueryItem(QStringLiteral("serial-version-id"), QString::number(m_serialVersionId));
    query.addQueryItem(QStringLiteral("connection-id"), m_needs->connectionId());
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    const ServiceEndpoints &endpoints = ServiceEndpoints::instance();
    if (m_host == endpoints.dispatchFallbackAddress()) {
        // The fallback is a bare address: name dispatch host 2, and check its certificate against that name.
        const QString namedHost = endpoints.dispatchHost2();
        request.setRawHeader("Host", namedHost.toLatin1());
        request.setPeerVerifyName(QUrl(QStringLiteral("https://") + namedHost).host());
    }
    LoggedNetworkAccessManager::setNetworkRequestId(request);
    startAndDeleteLater(m_needs->networkAccessManager()->get(request), DefaultTimeoutMillis, maxReplyBytes);
}

} // namespace network_profile_impl
