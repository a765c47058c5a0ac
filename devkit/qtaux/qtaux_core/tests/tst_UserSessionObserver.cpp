#include "qtaux_core/misc/impl/UserSessionObserverLogindImpl.h"

#include "OcTest.h"
#include "PrivateDBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTest>

// The login manager's session lookup, served by the test on its own
// connection: its answers come from the test's thread, which is the thread
// that asks.
class FakeLoginManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    static inline const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/test");

public slots:
    QDBusObjectPath GetSessionByPID(uint processId)
    {
        Q_UNUSED(processId);
        return QDBusObjectPath(kSessionPath);
    }
};

// The session observer against a login manager on a private system bus (a
// dbus-daemon of the test's own).
class tst_UserSessionObserver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP(qPrintable("No private bus: " + m_bus.why()));
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_bus.address().toUtf8());
        QVERIFY(QDBusConnection::systemBus().isConnected());
    }

    void theSessionsLockAndUnlockArriveWithoutWaitingForTheManager()
    {
        // A connection of its own: Qt answers calls between objects of one
        // connection in the process, never through the bus.
        QDBusConnection logind = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("logind"));
        FakeLoginManager manager;
        QVERIFY(logind.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                                      QDBusConnection::ExportAllSlots));
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        const auto announce = [&logind](const QString& name) {
            logind.send(QDBusMessage::createSignal(FakeLoginManager::kSessionPath, QStringLiteral("org.freedesktop.login1.Session"), name));
        };

        // A thread that waited for the session's path would wait for itself.
        UserSessionObserverLogindImpl observer;
        QSignalSpy locked(&observer, &UserSessionObserverImpl::sessionLocked);
        QSignalSpy unlocked(&observer, &UserSessionObserverImpl::sessionUnlocked);
        // Followed once the manager has answered.
        QTRY_VERIFY((announce(QStringLiteral("Lock")), !locked.isEmpty()));
        QVERIFY(observer.isLocked());
        announce(QStringLiteral("Unlock"));
        QTRY_COMPARE(unlocked.size(), 1);
        QVERIFY(!observer.isLocked());

        logind.unregisterService(QStringLiteral("org.freedesktop.login1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    }

private:
    PrivateDBus m_bus;
};

OC_TEST_GUILESS_MAIN(tst_UserSessionObserver)
#include "tst_UserSessionObserver.moc"
