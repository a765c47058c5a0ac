#include "qtaux_widgets_middle/system_theme_watcher/SystemThemeWatcher.h"
#include "qtaux_widgets_middle/system_theme_watcher/platforms/desktop_portal/impl/PortalThemeSource.h"

#include "OcTest.h"
#include "PrivateDBus.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The desktop portal's settings interface, served by the test on its own
// connection: its answers come from the test's thread, which is the thread
// that asks.
class FakeSettingsPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint colorScheme = 1; // prefer dark

public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        Q_UNUSED(nameSpace);
        Q_UNUSED(key);
        // The portal wraps the value in a variant of its own.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(colorScheme))));
    }
};

// The light/dark source against a private session bus (a dbus-daemon of the
// test's own), with and without a portal on it.
class tst_PortalThemeSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thePortalsAnswerArrivesWithoutWaitingForIt();
    void aBusWithoutPortalEndsTheSupport();

private:
    PrivateDBus m_bus;
};

void tst_PortalThemeSource::initTestCase()
{
    if (!m_bus.start())
        QSKIP(qPrintable("No private bus: " + m_bus.why()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void tst_PortalThemeSource::thePortalsAnswerArrivesWithoutWaitingForIt()
{
    // A connection of its own: Qt answers calls between objects of one
    // connection in the process, never through the bus.
    QDBusConnection portalBus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("portal"));
    QVERIFY(portalBus.isConnected());
    FakeSettingsPortal portal;
    QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    // A thread that waited for the answer would wait for itself.
    SystemThemeWatcher watcher(std::make_unique<PortalThemeSource>(), nullptr);
    QSignalSpy changes(&watcher, &SystemThemeWatcher::darkThemeChanged);
    QVERIFY(watcher.isSourceSupported());
    QTRY_COMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toBool(), true);
    QVERIFY(watcher.isDarkTheme());
    QVERIFY(watcher.isSourceSupported());

    portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
}

void tst_PortalThemeSource::aBusWithoutPortalEndsTheSupport()
{
    SystemThemeWatcher watcher(std::make_unique<PortalThemeSource>(), nullptr);
    QSignalSpy changes(&watcher, &SystemThemeWatcher::darkThemeChanged);
    QTRY_VERIFY(!watcher.isSourceSupported());
    QVERIFY(!watcher.isDarkTheme());
    QCOMPARE(changes.size(), 0);
}

OC_TEST_GUILESS_MAIN(tst_PortalThemeSource)
#include "tst_PortalThemeSource.moc"
