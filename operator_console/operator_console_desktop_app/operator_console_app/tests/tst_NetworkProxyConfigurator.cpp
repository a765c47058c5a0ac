#include "operator_console_app/NetworkProxyConfigurator.h"

#include "config/Config.h"
#include "config/DiagnosticsConfig.h"
#include "config/NetworkProxyConfig.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QTest>

using operator_console_app_impl::NetworkProxyConfigurator;

// The stored proxy settings become the application-wide proxy at start and
// after each change of them, and the proxy password never reaches the log.
class TestNetworkProxyConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void appliesAtStart_data();
    void appliesAtStart();
    void followsChanges();
    void otherSectionsChangeNothing();

private:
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

void TestNetworkProxyConfigurator::init()
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy());
    QNetworkProxyFactory::setUseSystemConfiguration(false);
}

void TestNetworkProxyConfigurator::appliesAtStart_data()
{
    QTest::addColumn<int>("accessType");
    QTest::addColumn<int>("proxyType");
    QTest::addColumn<bool>("usesSystemConfiguration");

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
    QTest::qWait(0);
    MessageCapture capture;
    NetworkProxyConfigurator configurator(nullptr, nullptr);
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    QCOMPARE(int(proxy.type()), proxyType);
    QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), usesSystemConfiguration);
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
    QTRY_COMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);

    // Only the password changes: the proxy is set again.
    store(2, "an0ther-pw");
    QTRY_COMPARE(QNetworkProxy::applicationProxy().password(), "an0ther-pw");

    // From a custom proxy to none: no HTTP proxy is left in effect.
    store(1);
    QTRY_COMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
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
    diagnostics.setDiagnosticToolsEnabled(!diagnostics.isDiagnosticToolsEnabled());
    diagnostics.saveTo(Config::instance());
    QTest::qWait(50);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::Socks5Proxy);
}

OC_TEST_GUI_MAIN(TestNetworkProxyConfigurator)
#include "tst_NetworkProxyConfigurator.moc"
