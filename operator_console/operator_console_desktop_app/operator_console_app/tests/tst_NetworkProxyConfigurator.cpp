/*
 * Saves proxy settings to a temporary store and checks what NetworkProxyConfigurator makes of them
 * in Qt's process-wide proxy state. The configurator applies the settings when it is constructed,
 * then again after each saved change of the proxy section, once the event loop has run. With a
 * registry it also makes the auto-login windows reconnect on such a change. Because the proxy
 * state outlives a single test, init() resets it each time.
 */
#include "FakeMainWindow.h"

#include "operator_console_app/impl/GlobalActionsImpl.h"
#include "operator_console_app/impl/GlobalActionsNeeds.h"
#include "operator_console_app/impl/MainWindowRegistry.h"
#include "operator_console_app/impl/NetworkProxyConfigurator.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/GeneralConfig.h"
#include "network_events/Network.h"
#include "config/DiagnosticsConfig.h"
#include "config/NetworkProxyConfig.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTest>

using operator_console_app_impl::GlobalActionsImpl;
using operator_console_app_impl::GlobalActionsNeeds;
using operator_console_app_impl::MainWindowRegistry;
using operator_console_app_impl::NetworkProxyConfigurator;

namespace tst_network_proxy_configurator {

// Does nothing on either request, so the global actions cannot quit the test or open a dialog.
class QuietNeeds : public GlobalActionsNeeds
{
public:
    void quitOperatorConsole() override { }
    void showProfileManager() override { }
};

} // namespace tst_network_proxy_configurator

// The stored proxy settings become the application-wide proxy at start and
// after each change of them, and the proxy password never reaches the log.
class TestNetworkProxyConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void appliesAtStart_data();
    void appliesAtStart();
    void followsChanges();
    void otherSectionsChangeNothing();
    void changeReconnectsTheAutoLoginWindows();

private:
    // Writes the whole section each time, so two calls differ only in their arguments. The access
    // type is a plain int so that a test can store a value that has no meaning, such as 7.
    static void store(int accessType, const QString& password = "s3cret-pw")
    {
        NetworkProxyConfig config = NetworkProxyConfig::getFrom(Config::instance());
        config.setAccessType(NetworkProxySettingsSource(accessType));
        config.setProxyServerAddress("proxy.example");
        config.setProxyServerPort(3128);
        config.setProxyUserName("agent");
        config.setProxyUserPasswd(password);
        config.saveTo(Config::instance());
    }

    TemporarySettingsStore m_store;
};

void TestNetworkProxyConfigurator::initTestCase()
{
    // Reconnecting windows reach for the chat server: a closed local port.
    for (const char* name : {"OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_2", "OC_DISPATCH_HOST_3", "OC_DISPATCH_HOST_4"})
        qputenv(name, "127.0.0.1:9");
    qputenv("OC_DISPATCH_FALLBACK_ADDRESS", "127.0.0.1");
}

void TestNetworkProxyConfigurator::init()
{
    // Without this a proxy left by the previous test could make the next one pass or fail by its
    // order.
    QNetworkProxy::setApplicationProxy(QNetworkProxy());
    QNetworkProxyFactory::setUseSystemConfiguration(false);
}

void TestNetworkProxyConfigurator::appliesAtStart_data()
{
    QTest::addColumn<int>("accessType");
    QTest::addColumn<int>("proxyType");
    QTest::addColumn<bool>("usesSystemConfiguration");

    // With system settings the application proxy itself reads as NoProxy, just as with no proxy at
    // all. Only the third column tells these two apart.
    QTest::newRow("system settings") << 0 << int(QNetworkProxy::NoProxy) << true;
    QTest::newRow("no proxy") << 1 << int(QNetworkProxy::NoProxy) << false;
    QTest::newRow("custom proxy") << 2 << int(QNetworkProxy::HttpProxy) << false;
    QTest::newRow("unknown stored type, read as system settings") << 7 << int(QNetworkProxy::NoProxy) << true;
}

void TestNetworkProxyConfigurator::appliesAtStart()
{
    QFETCH(int, accessType);
    QFETCH(int, proxyType);
    QFETCH(bool, usesSystemConfiguration);

    store(accessType);
    // Lets pending change notices go out before the configurator exists, so that what is checked
    // comes from its constructor.
    QTest::qWait(0);
    // Started before the configurator, so that whatever it logs while applying the proxy is
    // searched for the password.
    MessageCapture capture;
    // Without a registry there are no windows to reconnect, only the proxy to set.
    NetworkProxyConfigurator configurator(nullptr, nullptr);
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    QCOMPARE(int(proxy.type()), proxyType);
    QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), usesSystemConfiguration);
    // Host, port and login are checked for the custom proxy alone; the other types do not use the
    // stored values.
    if (proxyType == QNetworkProxy::HttpProxy) {
        QCOMPARE(proxy.hostName(), "proxy.example");
        QCOMPARE(proxy.port(), quint16(3128));
        QCOMPARE(proxy.user(), "agent");
        QCOMPARE(proxy.password(), "s3cret-pw");
    }
    QVERIFY(!capture.containsAnywhere("s3cret-pw"));
}

void TestNetworkProxyConfigurator::followsChanges()
{
    store(1);
    QTest::qWait(0);
    MessageCapture capture;
    NetworkProxyConfigurator configurator(nullptr, nullptr);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

    store(2);
    // The change takes effect through the event loop and not inside saveTo(), so the test has to
    // wait for it.
    QTRY_COMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);

    // Only the password changes: the proxy is set again.
    store(2, "an0ther-pw");
    // The type is HttpProxy before and after, so only the password can show that the proxy was set
    // again.
    QTRY_COMPARE(QNetworkProxy::applicationProxy().password(), "an0ther-pw");

    // From a custom proxy to none: no HTTP proxy is left in effect.
    store(1);
    QTRY_COMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    // Tells "no proxy" from "system settings", which would read as NoProxy too.
    QVERIFY(!QNetworkProxyFactory::usesSystemConfiguration());

    QVERIFY(!capture.containsAnywhere("s3cret-pw"));
    QVERIFY(!capture.containsAnywhere("an0ther-pw"));
}

void TestNetworkProxyConfigurator::otherSectionsChangeNothing()
{
    store(2);
    QTest::qWait(0);
    NetworkProxyConfigurator configurator(nullptr, nullptr);
    // Someone else sets a proxy; a change of another section must not set ours again.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, "elsewhere.example", 1080));
    DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(Config::instance());
    // The value is flipped so that the save is a real change whatever was stored before.
    diagnostics.setDiagnosticToolsEnabled(!diagnostics.isDiagnosticToolsEnabled());
    diagnostics.saveTo(Config::instance());
    // That nothing happens cannot be waited for, so a fixed pause gives a wrong reaction time to
    // show itself.
    QTest::qWait(50);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::Socks5Proxy);
}

void TestNetworkProxyConfigurator::changeReconnectsTheAutoLoginWindows()
{
    tst_network_proxy_configurator::QuietNeeds needs;
    GlobalActionsImpl globalActions(&needs, nullptr);
    MainWindowRegistry registry(&globalActions, &FakeMainWindow::create, nullptr);
    // The existing profile becomes the one without auto-login, while the new one keeps its
    // default, which is verified below.
    Profile* manual = Config::instance()->profiles().first();
    GeneralConfig general = GeneralConfig::getFrom(manual);
    general.setAutologin(false);
    general.saveTo(manual);
    Profile* automatic = Config::instance()->createProfile("automatic");
    // Delivers the notices about the new profile before any window is opened.
    QTest::qWait(0);
    MainWindow* manualWindow = registry.open(manual);
    MainWindow* automaticWindow = registry.open(automatic);
    QVERIFY(GeneralConfig::getFrom(automatic).autologin());

    // At start nothing reconnects.
    NetworkProxyConfigurator configurator(&registry, nullptr);
    QCOMPARE(automaticWindow->viewContext()->network()->networkState(), NetworkState(NetworkState::SteadyOffline));

    // The auto-login window's network goes through a connection attempt; the other stays put.
    QSignalSpy automaticEvents(automaticWindow->viewContext()->network(), &Network::networkEvent);
    QSignalSpy manualEvents(manualWindow->viewContext()->network(), &Network::networkEvent);
    // No other test stores this password, so the save is a change in any order of tests. It counts
    // as one even though the access type uses no proxy.
    store(1, "changed-pw");
    QTRY_VERIFY(!automaticEvents.isEmpty());
    // Checked once the other window has reacted, so the configurator has already dealt with the
    // change.
    QCOMPARE(manualEvents.size(), 0);
    // Ends the connection attempt before its window is deleted. Both windows go before the
    // registry, which is destroyed at the end of the function.
    automaticWindow->viewContext()->network()->disconnectFromChatServer();
    delete automaticWindow;
    delete manualWindow;
}

OC_TEST_MAIN(TestNetworkProxyConfigurator)
#include "tst_NetworkProxyConfigurator.moc"
