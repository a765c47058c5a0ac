/*
 * Polls the system's proxy settings without blocking the caller. Each timer tick calls service(),
 * which sends one query to the thread pool; the worker posts its result to the application object,
 * and onAnswer() stores it and emits changed() if there is news. m_isQuerying spans that whole
 * round trip, so at most one query per watcher is out at a time. The text methods only format the
 * last stored pair.
 */
#include "options_dialog/impl/SystemNetworkProxySettingsWatcher.h"

#include "options_dialog/impl/OptionsDialogPhrases.h"

#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

namespace options_dialog_impl {

namespace system_network_proxy_settings_watcher_cpp {

    QNetworkProxy systemProxyFor(const QString& address)
    {
        const QNetworkProxyQuery query(QUrl(address, QUrl::TolerantMode), QNetworkProxyQuery::UrlRequest);
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(query);
        // The system lists its proxies in order of preference and just the first is used; an empty
        // list counts as a direct connection.
        return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    }

    // The web site's root address with the scheme given.
    QString webSiteRoot(const QString& scheme)
    {
        QUrl url(ServiceEndpoints::instance().webSiteUrl(), QUrl::TolerantMode);
        url.setScheme(scheme);
        // Host and port stay as configured. A null query or fragment removes that part together
        // with its ? or # sign, so /chat?x=1#top ends up as a plain /.
        url.setPath(QStringLiteral("/"));
        url.setQuery(QString());
        url.setFragment(QString());
        return url.toString();
    }

} // namespace system_network_proxy_settings_watcher_cpp

SystemNetworkProxySettingsWatcher::SystemNetworkProxySettingsWatcher(QObject* parent)
    : QObject(parent)
    , m_httpProxy(QNetworkProxy::NoProxy)
    , m_httpsProxy(QNetworkProxy::NoProxy)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(5000);
    connect(m_timer, &QTimer::timeout, this, &SystemNetworkProxySettingsWatcher::service);
    // Queried here because the timer's first tick comes a full 5 s after start().
    service();
}

void SystemNetworkProxySettingsWatcher::start()
{
    m_timer->start();
}

void SystemNetworkProxySettingsWatcher::stop()
{
    // A query already out is not cancelled: its answer still reaches onAnswer() and can emit
    // changed().
    m_timer->stop();
}

bool SystemNetworkProxySettingsWatcher::isRunning() const
{
    return m_timer->isActive();
}

void SystemNetworkProxySettingsWatcher::querySystemProxies(QNetworkProxy* httpProxy, QNetworkProxy* httpsProxy)
{
    using namespace system_network_proxy_settings_watcher_cpp;
    *httpProxy = systemProxyFor(webSiteRoot(QStringLiteral("http")));
    *httpsProxy = systemProxyFor(webSiteRoot(QStringLiteral("https")));
}

QString SystemNetworkProxySettingsWatcher::proxyText(const QNetworkProxy& proxy)
{
    if (proxy.type() == QNetworkProxy::NoProxy)
        return OptionsDialogPhrases::noProxy();
    return proxy.hostName() + QLatin1Char(':') + QString::number(proxy.port());
}

QString SystemNetworkProxySettingsWatcher::displayText() const
{
    // Tested before equality, since two NoProxy values are equal too and would otherwise get the
    // "same for" suffix.
    if (m_httpProxy.type() == QNetworkProxy::NoProxy && m_httpsProxy.type() == QNetworkProxy::NoProxy)
        return OptionsDialogPhrases::noProxy();
    if (m_httpProxy == m_httpsProxy)
        return proxyText(m_httpProxy) + QStringLiteral(" - ") + OptionsDialogPhrases::sameForHttpAndHttps();
    // With proxy:8080 for HTTP and none for HTTPS this gives "HTTP: proxy:8080, HTTPS: No Proxy".
    return QStringLiteral("HTTP: ") + proxyText(m_httpProxy) + QStringLiteral(", HTTPS: ") + proxyText(m_httpsProxy);
}

void SystemNetworkProxySettingsWatcher::service()
{
    // When the system takes longer than the 5 s interval, ticks pass unused instead of piling up
    // queries on the pool.
    if (m_isQuerying)
        return;
    m_isQuerying = true;
    QPointer<SystemNetworkProxySettingsWatcher> self(this);
    // The worker calls a static method and merely carries self along, so it reads no member of a
    // watcher that may be deleted meanwhile.
    QThreadPool::globalInstance()->start([self] {
        QNetworkProxy httpProxy;
        QNetworkProxy httpsProxy;
        querySystemProxies(&httpProxy, &httpsProxy);
        // Dropped when the watcher, or the application, is gone by the time
        // the answer arrives.
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr)
            return;
        QMetaObject::invokeMethod(
            application, [self, httpProxy, httpsProxy] {
                if (self)
                    self->onAnswer(httpProxy, httpsProxy);
            },
            Qt::QueuedConnection);
    });
}

void SystemNetworkProxySettingsWatcher::onAnswer(const QNetworkProxy& httpProxy, const QNetworkProxy& httpsProxy)
{
    // Cleared before changed() is emitted, so a listener may call service() again.
    m_isQuerying = false;
    const bool isFirst = !m_hasAnswer;
    m_hasAnswer = true;
    // The first answer is announced even if it equals the NoProxy values from construction,
    // because hasAnswer() has just turned true.
    if (!isFirst && httpProxy == m_httpProxy && httpsProxy == m_httpsProxy)
        return;
    m_httpProxy = httpProxy;
    m_httpsProxy = httpsProxy;
    emit changed();
}

} // namespace options_dialog_impl
