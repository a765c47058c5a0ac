/*
 * Drives the alarmer and its per-window watchers with a steerable network, and fires their timers
 * by hand so that no test waits for real delays. A network change makes the window's watcher start
 * its delay timer; when that expires with the problem still there, the watcher records it and the
 * alarmer's repeating timer starts. Each alarm tick plays the sound of the worst problem with the
 * first window's profile, or stops the timer when no problem is left. The sounds are read back
 * from the captured log. init() builds the alarmer before a test opens windows, since openWindow()
 * registers each window with it.
 */
#include "operator_console_app/network_problem_alarm/impl/NetworkProblemAlarmer.h"
#include "operator_console_app/network_problem_alarm/impl/NetworkProblemWatcher.h"

#include "view_context/ViewContext.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "SteerableNetwork.h"
#include "TemporarySettingsStore.h"
#include "audio/FakeAudioBackend.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/LoginConfig.h"
#include "network_events/NetworkNeeds.h"
#include "notification_sounds/NotificationSoundPlayer.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using operator_console_app_impl::NetworkProblemAlarmer;
using operator_console_app_impl::NetworkProblemType;
using operator_console_app_impl::NetworkProblemWatcher;

namespace tst_network_problem_alarmer {

// A main window as the alarm sees it: a window object that owns its context.
struct TestWindow
{
    std::unique_ptr<QObject> window = std::make_unique<QObject>();
    // Not owned here: the context is a child of the window object, so deleting the TestWindow
    // takes the context and the watcher along with it.
    ViewContext* viewContext = nullptr;

    // The cast holds because the factory in openWindow() makes nothing but a SteerableNetwork.
    SteerableNetwork* network() const { return static_cast<SteerableNetwork*>(viewContext->network()); }
    NetworkProblemWatcher* watcher() const { return NetworkProblemWatcher::getOrCreate(window.get(), viewContext); }
    // Found by object name, so renaming the timer in the watcher makes this return null and the
    // tests crash.
    QTimer* delayTimer() const { return watcher()->findChild<QTimer*>("delayTimer"); }
};

// The login is saved before the profile is returned, so a context made from it starts with the
// company login already in place.
Profile* profileWithCompany(const QString& profileName, const QString& companyLogin)
{
    Profile* profile = Config::instance()->createProfile(profileName);
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(companyLogin);
    login.saveTo(profile);
    return profile;
}

// What the alarmer uses of a main window and of the main window registry.
class TestMainWindow : public QObject
{
public:
    // Takes ownership of the context by becoming its parent.
    explicit TestMainWindow(ViewContext* viewContext)
        : m_viewContext(viewContext)
    {
        viewContext->setParent(this);
    }
    ViewContext* viewContext() const { return m_viewContext; }

private:
    ViewContext* m_viewContext;
};

class TestRegistry : public QObject
{
    Q_OBJECT

public:
    QList<TestMainWindow*> mainWindowList() const { return m_windows; }
    // The window joins the list before the signal goes out, so a slot that asks for the list
    // already finds it there.
    void open(TestMainWindow* window)
    {
        m_windows.append(window);
        emit mainWindowCreated(window);
    }

signals:
    void mainWindowCreated(TestMainWindow* mainWindow);

private:
    // Not owned: the test that opens a window also destroys it.
    QList<TestMainWindow*> m_windows;
};

// One tick of a timer, as when its time has come.
void fire(QTimer* timer)
{
    // A real single-shot timer is already inactive when it signals. Stopping it first gives the
    // handlers the same state, and a handler that starts it again is not undone afterwards. A
    // repeating timer keeps running.
    if (timer->isSingleShot())
        timer->stop();
    // timeout is a private signal that code outside QTimer cannot emit, so it goes through the
    // meta-object. In the same thread the connected slots have run when this returns.
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace tst_network_problem_alarmer

class TestNetworkProblemAlarmer : public QObject
{
    Q_OBJECT

private:
    // Declared first, so it is made before the other members and destroyed after them.
    TemporarySettingsStore m_store;
    QList<tst_network_problem_alarmer::TestWindow*> m_windows;
    std::unique_ptr<NetworkProblemAlarmer> m_alarmer;
    // Renewed for each test, so the sounds counted from it start at none.
    std::unique_ptr<MessageCapture> m_capture;
    // The alarms really play, on a sound system of the test's own; it waits
    // for the last of them when the test ends.
    FakeAudioBackend m_audio;

    // Makes a profile with the given login, a context with a steerable network on it, and puts the
    // window under the alarmer's watch. The order of calls decides which window is the first one,
    // the one whose profile plays the sounds.
    tst_network_problem_alarmer::TestWindow* openWindow(const QString& companyLogin)
    {
        using namespace tst_network_problem_alarmer;
        auto* window = new TestWindow;
        // The number is the count of open windows, so names stay distinct only while a test opens
        // its windows before closing any. With profile0 and profile1 open, closing the first and
        // opening another would ask for profile1 again.
        Profile* profile = profileWithCompany(QString("profile%1").arg(m_windows.size()), companyLogin);
        window->viewContext = new ViewContext(
            profile, [](NetworkNeeds* needs, QObject* parent) {
                auto* network = new SteerableNetwork(parent);
                // The needs object becomes a child of the network, so it lives as long as the
                // network that was made for it.
                needs->setParent(network);
                return network;
            },
            window->window.get());
        // Listed before the alarmer is told, so the window list the alarmer asks for already
        // includes this window.
        m_windows.append(window);
        m_alarmer->watch(window->window.get(), window->viewContext);
        return window;
    }

    // The window leaves the list before it is deleted; otherwise the alarmer's window callback
    // could hand out a dead pointer while the window is being destroyed.
    void closeWindow(tst_network_problem_alarmer::TestWindow* window)
    {
        m_windows.removeOne(window);
        delete window;
    }

    QTimer* alarmTimer() const { return m_alarmer->findChild<QTimer*>("alarmPlayerTimer"); }

    // The sound files the player of the first window was asked to play since
    // the test began, as it logs them.
    QStringList firstWindowSounds() const
    {
        const QString profile = QString("for profile \"%1\"").arg(m_windows.first()->viewContext->profile()->profileName());
        QStringList sounds;
        for (const QString& text : m_capture->texts()) {
            // The text between the first two quotes is the path, and its last part the file name:
            // "sounds/not-online-alarm.wav" gives not-online-alarm.wav. The ending picks out one
            // profile, so a sound played with another window's profile is not counted.
            if (text.startsWith("Playing ") && text.endsWith(profile))
                sounds.append(text.section('"', 1, 1).section('/', -1));
        }
        return sounds;
    }

    // Logged in with a streaming channel: no problem.
    static void logIn(tst_network_problem_alarmer::TestWindow* window)
    {
        // The channel is set first, so that the login event already meets a streaming channel and
        // not the state left from before.
        window->network()->setHttpChannelState(HttpChannelState::Stream);
        window->network()->setNetworkState(NetworkState::LoggedIn);
    }

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
    }

    void init()
    {
        using namespace tst_network_problem_alarmer;
        m_capture = std::make_unique<MessageCapture>();
        // The alarmer gets a callback and not a list, so it sees windows that are opened or closed
        // later in the test. They come in the order in which they were opened.
        m_alarmer = std::make_unique<NetworkProblemAlarmer>(
            [this]() {
                QList<NetworkProblemAlarmer::Window> windows;
                for (TestWindow* window : m_windows)
                    windows.append({window->window.get(), window->viewContext});
                return windows;
            },
            nullptr);
    }

    void cleanup()
    {
        // The windows go while the alarmer still exists, and the capture goes last of the three,
        // so what they log on the way out stays off the console of the next test.
        qDeleteAll(m_windows);
        m_windows.clear();
        m_alarmer.reset();
        m_capture.reset();
        Config* config = Config::instance();
        // One profile is left standing. Removing the rest frees names such as profile0 for the
        // next test.
        while (config->profiles().size() > 1)
            config->deleteProfile(config->profiles().last()->profileName());
    }

    void aLostConnectionRingsEverySecondAfterFifteenSeconds()
    {
        using namespace tst_network_problem_alarmer;
        // This login only begins with a watched name, which is enough to be watched.
        TestWindow* window = openWindow("quorvane-support");
        logIn(window);
        QVERIFY(!window->delayTimer()->isActive());
        QVERIFY(!alarmTimer()->isActive());

        window->network()->setNetworkState(NetworkState::Reconnecting);
        QVERIFY(window->delayTimer()->isActive());
        QCOMPARE(window->delayTimer()->interval(), 15000);
        // While the delay runs the problem is only pending: the watcher still reports none, and
        // nothing rings.
        QCOMPARE(window->watcher()->networkProblem(), NetworkProblemType(NetworkProblemType::NoProblem));

        // Attached just before the expiry, so the count of 1 belongs to this confirmation alone.
        QSignalSpy confirmed(window->watcher(), &NetworkProblemWatcher::networkProblemOccurred);
        fire(window->delayTimer());
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(window->watcher()->networkProblem(), NetworkProblemType(NetworkProblemType::NotOnline));
        QVERIFY(alarmTimer()->isActive());
        QCOMPARE(alarmTimer()->interval(), 1000);

        // Sounds are compared with a count taken beforehand, so a sound played at the confirmation
        // itself would not matter. Two ticks must add exactly two.
        const int played = int(firstWindowSounds().size());
        fire(alarmTimer());
        fire(alarmTimer());
        QCOMPARE(firstWindowSounds().size(), played + 2);
        QCOMPARE(firstWindowSounds().last(), QString("not-online-alarm.wav"));
    }

    // The session stays logged in and only the channel drops from streaming to polling. That is a
    // separate problem with its own delay of 5000 ms and its own sound.
    void aPollingChannelRingsTheUnstableChannelAlarm()
    {
        using namespace tst_network_problem_alarmer;
        TestWindow* window = openWindow("virederiz");
        logIn(window);
        window->network()->setHttpChannelState(HttpChannelState::Poll);
        QCOMPARE(window->delayTimer()->interval(), 5000);
        fire(window->delayTimer());
        QCOMPARE(window->watcher()->networkProblem(), NetworkProblemType(NetworkProblemType::UnstableChannel));
        fire(alarmTimer());
        QCOMPARE(firstWindowSounds().last(), QString("unstable-channel-alarm.wav"));
    }

    void aShorterDelayBringsTheConfirmationForwardAndALongerOneWaits()
    {
        using namespace tst_network_problem_alarmer;
        TestWindow* window = openWindow("quorvane");
        logIn(window);
        window->network()->setNetworkState(NetworkState::Reconnecting);
        QCOMPARE(window->delayTimer()->interval(), 15000);
        // Logged in again, channel polling: 5000 ms is shorter than what remains.
        window->network()->setHttpChannelState(HttpChannelState::Poll);
        // While the state is still Reconnecting the polling channel does not matter. Only this
        // login turns the pending problem into an unstable channel, and the delay goes from 15000
        // to 5000.
        window->network()->setNetworkState(NetworkState::LoggedIn);
        QCOMPARE(window->delayTimer()->interval(), 5000);
        // Not online again: 15000 ms would postpone it, so the timer keeps running as it is.
        window->network()->setNetworkState(NetworkState::Connecting);
        // An interval of 5000 shows that the timer was not started again with 15000. Without this
        // rule a connection that keeps changing state could put off its alarm again and again.
        QCOMPARE(window->delayTimer()->interval(), 5000);
        QVERIFY(window->delayTimer()->isActive());
        // At expiry the problem of that moment is recorded.
        fire(window->delayTimer());
        QCOMPARE(window->watcher()->networkProblem(), NetworkProblemType(NetworkProblemType::NotOnline));
    }

    void recoveringInTimeRingsNothingAndLoggingOutEndsTheAlarm()
    {
        using namespace tst_network_problem_alarmer;
        TestWindow* window = openWindow("quorvane");
        logIn(window);
        window->network()->setNetworkState(NetworkState::Reconnecting);
        // The recovery comes before the delay has expired, so the pending problem is dropped
        // without ever being recorded.
        logIn(window);
        QVERIFY(!window->delayTimer()->isActive());
        QVERIFY(!alarmTimer()->isActive());

        window->network()->setNetworkState(NetworkState::Reconnecting);
        fire(window->delayTimer());
        QVERIFY(alarmTimer()->isActive());
        // A steady offline state counts as no problem, unlike Connecting or Reconnecting, and
        // clears even a confirmed one at once.
        window->network()->setNetworkState(NetworkState::SteadyOffline);
        QCOMPARE(window->watcher()->networkProblem(), NetworkProblemType(NetworkProblemType::NoProblem));
        const int played = int(firstWindowSounds().size());
        // This tick finds no problem, so it stops the timer and plays nothing.
        fire(alarmTimer());
        QVERIFY(!alarmTimer()->isActive());
        QCOMPARE(firstWindowSounds().size(), played);
    }

    // The first window has no problem of its own, yet its profile plays the sound. The other two
    // hold different problems, so the test also shows that being offline outranks an unstable
    // channel.
    void theWorstProblemRingsThroughTheFirstWindow()
    {
        using namespace tst_network_problem_alarmer;
        TestWindow* first = openWindow("quorvane");
        TestWindow* unstable = openWindow("quorvane");
        TestWindow* offline = openWindow("quorvane");
        logIn(first);
        logIn(unstable);
        // A failed channel counts as the same problem as a polling one while the session is logged
        // in.
        unstable->network()->setHttpChannelState(HttpChannelState::Fail);
        fire(unstable->delayTimer());
        offline->network()->setNetworkState(NetworkState::Connecting);
        fire(offline->delayTimer());
        QCOMPARE(m_alarmer->worstNetworkProblem(), NetworkProblemType(NetworkProblemType::NotOnline));

        const int played = int(firstWindowSounds().size());
        fire(alarmTimer());
        QCOMPARE(firstWindowSounds().size(), played + 1);
        QCOMPARE(firstWindowSounds().last(), QString("not-online-alarm.wav"));

        // The window with the problem goes: the alarm stops at the next tick.
        closeWindow(offline);
        // With the offline window gone the next worst problem takes over, so the alarm has no
        // reason to end until the second window closes too.
        QCOMPARE(m_alarmer->worstNetworkProblem(), NetworkProblemType(NetworkProblemType::UnstableChannel));
        closeWindow(unstable);
        fire(alarmTimer());
        QVERIFY(!alarmTimer()->isActive());
    }

    // Each login misses the watched names in another way: a different word, a capital letter, and
    // a watched name that is not at the start. Matching is therefore by prefix and by exact case.
    void unwatchedAccountsAndOtherEventsChangeNothing_data()
    {
        QTest::addColumn<QString>("companyLogin");
        QTest::newRow("another company") << "acme";
        QTest::newRow("another letter case") << "Quorvane";
        QTest::newRow("prefix inside") << "myquorvane";
    }

    void unwatchedAccountsAndOtherEventsChangeNothing()
    {
        using namespace tst_network_problem_alarmer;
        QFETCH(QString, companyLogin);
        TestWindow* window = openWindow(companyLogin);
        // For a watched login this state would start the delay timer, so an idle timer shows that
        // the account is left alone.
        window->network()->setNetworkState(NetworkState::Reconnecting);
        QVERIFY(!window->delayTimer()->isActive());
        QCOMPARE(window->watcher()->networkProblem(), NetworkProblemType(NetworkProblemType::NoProblem));
    }

    // The first column says whether the delay has run out before the login changes, the second
    // names the event that follows. The strings in it must match those compared in the test, where
    // an unknown one falls through to the delay expiry.
    void aLoginNoLongerWatchedEndsItsAlarm_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("then");
        QTest::newRow("confirmed, the connection recovers") << true << "recovers";
        QTest::newRow("confirmed, still not online") << true << "reconnecting";
        QTest::newRow("pending, a channel event") << false << "channel polls";
        QTest::newRow("pending, its delay runs out") << false << "delay runs out";
    }

    // The operator changes the company login of a profile whose connection
    // has a problem and saves: the problem ends with the next event or delay
    // expiry, and so does the alarm.
    void aLoginNoLongerWatchedEndsItsAlarm()
    {
        using namespace tst_network_problem_alarmer;
        QFETCH(bool, confirmed);
        QFETCH(QString, then);
        TestWindow* window = openWindow("quorvane");
        logIn(window);
        window->network()->setNetworkState(NetworkState::Connecting);
        if (confirmed) {
            fire(window->delayTimer());
            QVERIFY(alarmTimer()->isActive());
        }
        LoginConfig login = LoginConfig::getFrom(window->viewContext->profile());
        login.setCompanyLogin("acme");
        login.saveTo(window->viewContext->profile());

        // Attached after the setup, so a confirmation made there is not counted. From here on none
        // may come, not even when the pending delay runs out.
        QSignalSpy confirmations(window->watcher(), &NetworkProblemWatcher::networkProblemOccurred);
        if (then == "recovers")
            logIn(window);
        else if (then == "reconnecting")
            window->network()->setNetworkState(NetworkState::Reconnecting);
        else if (then == "channel polls")
            window->network()->setHttpChannelState(HttpChannelState::Poll);
        else
            fire(window->delayTimer());
        QCOMPARE(window->watcher()->networkProblem(), NetworkProblemType(NetworkProblemType::NoProblem));
        QVERIFY(!window->delayTimer()->isActive());
        QCOMPARE(confirmations.count(), 0);

        const int played = int(firstWindowSounds().size());
        // In the pending rows the alarm was never started, so there is no tick to fire. In the
        // confirmed rows the next tick is what ends it.
        if (alarmTimer()->isActive())
            fire(alarmTimer());
        QVERIFY(!alarmTimer()->isActive());
        QCOMPARE(firstWindowSounds().size(), played);
    }

    void aChatServerEventLeavesAConfirmedProblem()
    {
        using namespace tst_network_problem_alarmer;
        TestWindow* window = openWindow("quorvane");
        window->network()->setNetworkState(NetworkState::Connecting);
        fire(window->delayTimer());
        // The event is emitted directly, with the network state left as it was, so that only its
        // type can make a difference.
        emit window->network()->networkEvent(NetworkEvent(NetworkEventType::ChatServerNetworkEvent));
        QCOMPARE(window->watcher()->networkProblem(), NetworkProblemType(NetworkProblemType::NotOnline));
    }

    // Uses an alarmer of its own, made from a registry, in place of the one from init(). It learns
    // of windows through the registry's signal and not through watch().
    void theRegistrysWindowsAreWatchedAsTheyOpen()
    {
        using namespace tst_network_problem_alarmer;
        TestRegistry registry;
        std::unique_ptr<NetworkProblemAlarmer> alarmer(NetworkProblemAlarmer::create(&registry, nullptr));
        Profile* profile = profileWithCompany("registry", "quorvane");
        // Made outside the factory so that the test keeps a typed pointer to it; the factory only
        // hands it over and gives it its parent.
        auto* network = new SteerableNetwork;
        TestMainWindow window(new ViewContext(
            profile, [network](NetworkNeeds* needs, QObject* parent) {
                network->setParent(parent);
                needs->setParent(network);
                return network;
            },
            nullptr));
        registry.open(&window);
        // The watcher is a child of the main window, so it is destroyed together with it.
        QCOMPARE(NetworkProblemWatcher::getOrCreate(&window)->parent(), &window);
        network->setNetworkState(NetworkState::Connecting);
        fire(NetworkProblemWatcher::getOrCreate(&window)->findChild<QTimer*>("delayTimer"));
        QCOMPARE(alarmer->worstNetworkProblem(), NetworkProblemType(NetworkProblemType::NotOnline));
        QVERIFY(alarmer->findChild<QTimer*>("alarmPlayerTimer")->isActive());
    }

    void oneWatcherPerWindowAndNoSoundWithoutWindows()
    {
        using namespace tst_network_problem_alarmer;
        TestWindow* window = openWindow("quorvane");
        // A second request returns the same object. A second watcher would run its own delay and
        // confirm the same problem twice.
        QCOMPARE(window->watcher(), window->watcher());
        QCOMPARE(window->watcher()->parent(), window->window.get());
        QCOMPARE(window->watcher()->objectName(), QString("NetworkProblemWatcher"));
        closeWindow(window);
        // With no window left the worst problem is none.
        QCOMPARE(m_alarmer->worstNetworkProblem(), NetworkProblemType(NetworkProblemType::NoProblem));
        // A value without a name of its own is shown as its number, here 3.
        QCOMPARE(NetworkProblemType(3).name(), QString("3"));
    }
};

OC_TEST_GUI_MAIN(TestNetworkProblemAlarmer)
#include "tst_NetworkProblemAlarmer.moc"
