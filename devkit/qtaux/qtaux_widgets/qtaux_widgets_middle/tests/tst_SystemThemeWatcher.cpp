/*
 * Tests how a watcher passes on the desktop's light or dark setting, and how the portal source
 * reads that setting. The watcher owns a source, asks it for the current state and hands it a
 * callback; a change may come from any thread, but the watcher's signal is emitted on its own
 * thread through the event loop. A fake source stands in for the desktop in the watcher's cases.
 * The portal source is tested with plain values and with a session bus address that leads nowhere.
 */
#include "qtaux_widgets_middle/system_theme_watcher/SystemThemeWatcher.h"
#include "qtaux_widgets_middle/system_theme_watcher/impl/SystemThemeSource.h"
#include "qtaux_widgets_middle/system_theme_watcher/platforms/desktop_portal/impl/PortalThemeSource.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

// A desktop whose setting the test sets and changes from any thread.
class FakeThemeSource : public SystemThemeSource
{
public:
    // The flag is optional and belongs to the caller; it has to outlive the source, whose
    // destructor writes to it.
    FakeThemeSource(bool dark, bool supported, bool* destroyed = nullptr)
        : m_dark(dark)
        , m_supported(supported)
        , m_destroyed(destroyed)
    {
    }
    ~FakeThemeSource() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }

    // Keeps the callback for change(), which may therefore be called only after start(); calling
    // an empty std::function throws.
    void start(ChangeCallback onChange) override { m_onChange = std::move(onChange); }
    bool isDarkTheme() const override { return m_dark; }
    bool isSupported() const override { return m_supported; }

    void change(bool dark)
    {
        // Stored before the callback runs, so whoever asks isDarkTheme() in answer to the change
        // gets the new value.
        m_dark = dark;
        // Runs on the caller's thread, which is what lets a test report a change from a worker.
        m_onChange(dark);
    }

private:
    // Atomic because a worker thread may write it while the watcher's thread reads it.
    std::atomic<bool> m_dark;
    bool m_supported;
    bool* m_destroyed;
    ChangeCallback m_onChange;
};

class tst_SystemThemeWatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersForItsSource_data();
    void answersForItsSource();
    void changesFromAnyThreadArriveOnTheWatchersThread();
    void destructionStopsTheSourceFirst();
    void instanceIsOneObject();
    void colorSchemeValues_data();
    void colorSchemeValues();
    void withoutSessionBusNothingIsSupported();
};

// Runs before the first test, so the address is in place before a case can open the session bus.
// The connection would otherwise go to the bus of whoever runs the tests.
void tst_SystemThemeWatcher::initTestCase()
{
    // No test may reach a real desktop's bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/oc-test-bus");
}

void tst_SystemThemeWatcher::answersForItsSource_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("supported");
    QTest::newRow("light desktop") << false << true;
    QTest::newRow("dark desktop") << true << true;
    QTest::newRow("silent desktop") << false << false;
}

void tst_SystemThemeWatcher::answersForItsSource()
{
    QFETCH(bool, dark);
    QFETCH(bool, supported);
    SystemThemeWatcher watcher(std::make_unique<FakeThemeSource>(dark, supported), nullptr);
    QCOMPARE(watcher.isDarkTheme(), dark);
    // The property must give the same answer as the getter, for code that reads it by name.
    QCOMPARE(watcher.property("isDarkTheme").toBool(), dark);
    QCOMPARE(watcher.isSourceSupported(), supported);
}

void tst_SystemThemeWatcher::changesFromAnyThreadArriveOnTheWatchersThread()
{
    auto source = std::make_unique<FakeThemeSource>(false, true);
    // The watcher takes over the source, and this plain pointer stays usable only as long as the
    // watcher lives.
    FakeThemeSource* fake = source.get();
    SystemThemeWatcher watcher(std::move(source), nullptr);
    QList<QThread*> emittingThreads;
    // With a direct connection the lambda runs on the thread that emits, so currentThread() names
    // the emitting thread. A queued connection would hide a wrong one.
    connect(
        &watcher, &SystemThemeWatcher::darkThemeChanged, this,
        [&emittingThreads] { emittingThreads.append(QThread::currentThread()); }, Qt::DirectConnection);
    QSignalSpy spy(&watcher, &SystemThemeWatcher::darkThemeChanged);

    std::thread worker([fake] { fake->change(true); });
    // After join() the change has been reported in full, and since no event loop has run here, a
    // count of 0 shows that the signal was not emitted on the worker.
    worker.join();
    QCOMPARE(spy.size(), 0); // queued, not emitted on the worker
    // QTRY_COMPARE runs the event loop, which delivers the queued change.
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(watcher.isDarkTheme(), true);

    fake->change(false);
    QTRY_COMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    // Two entries, one per change, both from this thread, although the first change came from the
    // worker.
    QCOMPARE(emittingThreads, (QList<QThread*>{QThread::currentThread(), QThread::currentThread()}));
}

void tst_SystemThemeWatcher::destructionStopsTheSourceFirst()
{
    bool destroyed = false;
    auto source = std::make_unique<FakeThemeSource>(false, true, &destroyed);
    FakeThemeSource* fake = source.get();
    auto watcher = std::make_unique<SystemThemeWatcher>(std::move(source), nullptr);
    int received = 0;
    connect(watcher.get(), &SystemThemeWatcher::darkThemeChanged, this, [&received] { ++received; });
    fake->change(true); // queued, then the watcher goes before it is delivered
    // The source has to be gone when this returns; after that nothing can call back into the
    // destroyed watcher.
    watcher.reset();
    QVERIFY(destroyed);
    // Gives a change that is still queued the chance to arrive; none may.
    QCoreApplication::processEvents();
    QCOMPARE(received, 0);
}

void tst_SystemThemeWatcher::instanceIsOneObject()
{
    SystemThemeWatcher* watcher = SystemThemeWatcher::instance();
    QVERIFY(watcher);
    QCOMPARE(SystemThemeWatcher::instance(), watcher);
    QVERIFY(!watcher->parent());
    // The static answer and that of the shared instance must agree, whatever the desktop supports.
    QCOMPARE(SystemThemeWatcher::isSupported(), watcher->isSourceSupported());
}

void tst_SystemThemeWatcher::colorSchemeValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("dark");
    // Of the three numbers only 1 means dark; 0 and 2 both count as light.
    const QVariant preferDark = QVariant::fromValue(uint(1));
    QTest::newRow("no preference") << QVariant::fromValue(uint(0)) << false;
    QTest::newRow("prefer dark") << preferDark << true;
    QTest::newRow("prefer light") << QVariant::fromValue(uint(2)) << false;
    // A value from the bus can arrive inside one or more QDBusVariant layers, which have to be
    // taken off before the number is read.
    QTest::newRow("wrapped once") << QVariant::fromValue(QDBusVariant(preferDark)) << true;
    QTest::newRow("wrapped twice")
        << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(preferDark)))) << true;
    // Text or an empty value does not give the number 1, so the answer is light and not an error.
    QTest::newRow("not a number") << QVariant(QStringLiteral("dark")) << false;
    QTest::newRow("nothing") << QVariant() << false;
}

void tst_SystemThemeWatcher::colorSchemeValues()
{
    QFETCH(QVariant, value);
    QFETCH(bool, dark);
    QCOMPARE(PortalThemeSource::isDarkColorScheme(value), dark);
}

void tst_SystemThemeWatcher::withoutSessionBusNothingIsSupported()
{
    // Created before the source, so it catches what the source logs while it is built and started.
    MessageCapture log;
    PortalThemeSource source;
    int changes = 0;
    source.start([&changes](bool) { ++changes; });
    QVERIFY(!source.isSupported());
    QVERIFY(!source.isDarkTheme());
    // A missing bus is reported with a single message, and the callback is not called: no answer
    // from the desktop is not a change.
    QCOMPARE(log.texts().size(), 1);
    QVERIFY2(log.texts().first().contains("light/dark"), qPrintable(log.texts().first()));
    QCOMPARE(changes, 0);
}

OC_TEST_GUILESS_MAIN(tst_SystemThemeWatcher)
#include "tst_SystemThemeWatcher.moc"
