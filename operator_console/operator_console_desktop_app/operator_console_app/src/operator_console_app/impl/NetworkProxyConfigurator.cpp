/*
 * Maps the stored proxy settings onto two process-wide Qt switches, the application proxy and the
 * use of the system configuration. The constructor applies them once without reconnecting. A
 * config update that changes the proxy settings applies them again and then cycles the connections
 * of windows with autologin; configure must run first, so that the new connections are made under
 * the new proxy.
 */
#include "operator_console_app/impl/NetworkProxyConfigurator.h"

#include "operator_console_app/impl/MainWindowRegistry.h"

#include "config/Config.h"
#include "config/GeneralConfig.h"
#include "config/NetworkProxyConfig.h"
#include "main_window/MainWindow.h"
#include "network_events/Network.h"
#include "view_context/ViewContext.h"

#include <QDebug>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>

namespace operator_console_app_impl {

NetworkProxyConfigurator::NetworkProxyConfigurator(MainWindowRegistry* registry, QObject* parent)
    : QObject(parent)
    , m_registry(registry)
{
    connect(Config::instance(), &ApplicationConfig::configUpdated, this, &NetworkProxyConfigurator::onConfigUpdated);
    configure();
}

void NetworkProxyConfigurator::configure()
{
    const NetworkProxyConfig& config = NetworkProxyConfig::getFrom(Config::instance());
    // Each case sets both switches, so that nothing of the earlier mode stays in force after a
    // change at run time.
    switch (config.accessType().value()) {
    case NetworkProxySettingsSource::CustomProxySettings:
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, config.proxyServerAddress(),
                                                         config.proxyServerPort(), config.proxyUserName(),
                                                         config.proxyUserPasswd()));
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        break;
    case NetworkProxySettingsSource::DoNotUseProxy:
        QNetworkProxy::setApplicationProxy(QNetworkProxy());
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        break;
    case NetworkProxySettingsSource::SystemProxySettings:
    // An access type without a case of its own is treated as the system setting.
    default:
        QNetworkProxy::setApplicationProxy(QNetworkProxy());
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        break;
    }
    qInfo().noquote() << "Application proxy:" << describe(QNetworkProxy::applicationProxy())
                      << "system configuration:" << QNetworkProxyFactory::usesSystemConfiguration();
}

void NetworkProxyConfigurator::reconnectAll()
{
    if (m_registry == nullptr)
        return;
    for (MainWindow* window : m_registry->mainWindowList()) {
        ViewContext* viewContext = window->viewContext();
        // Without autologin a window's connection is left alone, even after a proxy change.
        if (!GeneralConfig::getFrom(viewContext->profile()).autologin())
            continue;
        viewContext->network()->disconnectFromChatServer();
        viewContext->network()->connectToChatServer();
    }
}

// A user "op" with a password gives "op:***@" before host and port, without a password "op@", and
// no user gives neither. Types other than HTTP give just "none" or "default".
QString NetworkProxyConfigurator::describe(const QNetworkProxy& proxy)
{
    if (proxy.type() != QNetworkProxy::HttpProxy)
        return proxy.type() == QNetworkProxy::NoProxy ? QStringLiteral("none") : QStringLiteral("default");
    QString text = QStringLiteral("http://");
    if (!proxy.user().isEmpty())
        text += proxy.user() + (proxy.password().isEmpty() ? QString() : QStringLiteral(":***")) + QLatin1Char('@');
    return text + proxy.hostName() + QLatin1Char(':') + QString::number(proxy.port());
}

void NetworkProxyConfigurator::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    // The signal covers changes of other settings too; the comparison keeps those from dropping
    // the chat connections.
    if (NetworkProxyConfig::getFrom(event.oldConfigSections()) == NetworkProxyConfig::getFrom(event.newConfigSections()))
        return;
    configure();
    reconnectAll();
}

} // namespace operator_console_app_impl
