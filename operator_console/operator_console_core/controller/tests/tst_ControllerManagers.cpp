/*
 * Drives the controller's typing, presence, visitor monitoring and room sync managers by hand and
 * compares the commands that reach the fake network. Each test builds its own ControllerFixture,
 * so no state passes between tests. Time moves through FakeWallClock::advance(), after which the
 * test calls the manager's tick method itself instead of waiting for a timer. takeCommands() hands
 * over what was sent since the previous call and empties the record, so the order of these calls
 * decides which step a command is charged to. Settings are changed in the fixture's needs object,
 * and the managers that hold on to them learn of it through the matching emit...Changed() call.
 */
#include "ControllerFixture.h"

#include "controller/impl/OperatorAuthenticationWatcher.h"
#include "controller/impl/OperatorPresenceManager.h"
#include "controller/impl/SyncManager.h"
#include "controller/impl/TypingManager.h"
#include "controller/impl/VisitorMonitoringOnOffManager.h"
#include "qtaux_core/misc/IdleDetector.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/GeoLocationInfo.h"
#include "model_core/model_entities/VisitorCustomFields.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "model_core/model_entities/WebPage.h"
#include "qtaux_core/time/Timeout.h"

#include "OcTest.h"
#include <QTest>
#include <QTimer>

#include <limits>

using controller_impl::OperatorPresenceManager;
using controller_impl::SyncManager;
using controller_impl::TypingManager;
using controller_impl::VisitorMonitoringOnOffManager;

namespace tst_controller_managers_cpp {

// Advances the clock by steps of the typing tick, serving the manager each time.
void runTyping(TypingManager* manager, qint64 millis, bool keepTyping)
{
    // Rounds up to whole ticks: a span that is not a multiple of the interval ends on the first
    // tick at or past it.
    for (qint64 passed = 0; passed < millis; passed += TypingManager::kServiceIntervalMillis) {
        FakeWallClock::advance(TypingManager::kServiceIntervalMillis);
        if (keepTyping)
            manager->onTyping();
        // The service call comes after onTyping(), so a tick with keepTyping sees a keystroke of
        // the same instant and cannot take the pause for the end of typing.
        manager->onService();
    }
}

// Advances the clock by the given number of monitoring ticks, serving the manager at each.
void runMonitoringTicks(VisitorMonitoringOnOffManager* manager, int ticks)
{
    // The clock moves before the manager is served, so the n-th call sees a time n full intervals
    // after the start.
    for (int i = 0; i < ticks; ++i) {
        FakeWallClock::advance(VisitorMonitoringOnOffManager::kCheckIntervalMillis);
        manager->onTimer();
    }
}

} // namespace tst_controller_managers_cpp

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot without that ending, which then runs once per row.
class tst_ControllerManagers : public QObject
{
    Q_OBJECT
private slots:
    // --- typing reports

    void typingStartRemindersAndStop()
    {
        using namespace tst_controller_managers_cpp;
        ControllerFixture f;
        Room* room = f.addRoom(17);
        TypingManager* manager = TypingManager::getOrCreateInstance(f.needs, room);
        // One manager per room: the second call must return the first object, otherwise the ticks
        // below would serve a different manager from the one notifyTyping() reaches.
        QCOMPARE(TypingManager::getOrCreateInstance(f.needs, room), manager);
        QCOMPARE(manager->objectName(), QString("TypingManager"));

        f.controller->notifyTyping(17);
        QCOMPARE(f.network->takeCommands(), QStringList{"TYPING(17,1)"});
        // 60 s of typing: a reminder after 26 s and after 52 s, no stop.
        runTyping(manager, 60000, true);
        QCOMPARE(f.network->takeCommands(), (QStringList{"TYPING(17,1)", "TYPING(17,1)"}));
        // The stop goes out on the first tick more than 2000 ms after the last change.
        runTyping(manager, 2000, false);
        // Exactly 2000 ms of silence is not yet enough, as the limit is strict; the stop has to
        // come within the next second.
        QCOMPARE(f.network->takeCommands(), QStringList());
        runTyping(manager, 1000, false);
        QCOMPARE(f.network->takeCommands(), QStringList{"TYPING(17,0)"});
        QVERIFY(!manager->isTyping());
        // The stop is sent once. Another 30 s, longer than the reminder period, must bring neither
        // a second stop nor a reminder.
        runTyping(manager, 30000, false);
        QCOMPARE(f.network->takeCommands(), QStringList());
    }

    // A send that interrupts typing is followed by TYPING(room,0). Here nothing was typed, so the
    // message must go out alone.
    void sendingWhileNotTypingSendsNoTyping()
    {
        ControllerFixture f;
        f.addRoom(17);
        f.controller->sendTextMessageToChatServer("hi", 17);
        // The message carries the send time. The comparison works because the fake clock stands
        // still between the send and this line.
        QCOMPARE(f.network->takeCommands(), QStringList{"MESSAGE(17," + QString::number(FakeWallClock::now()) + ",hi)"});
        f.controller->notifyTyping(99); // unknown room: ignored
        QCOMPARE(f.network->takeCommands(), QStringList());
    }

    // --- operator login and presence

    void loginAndPresence_data()
    {
        QTest::addColumn<bool>("awayWhenLogin");
        QTest::addColumn<QString>("status");
        // The second column is the presence code in the commands: 1 is online, 3 is away.
        QTest::newRow("online at login") << false << "1";
        QTest::newRow("away at login") << true << "3";
    }
    void loginAndPresence()
    {
        QFETCH(bool, awayWhenLogin);
        QFETCH(QString, status);
        ControllerFixture f;
        f.needs->m_showAwayWhenLogin = awayWhenLogin;
        f.idleSource.m_msSinceLastInput = 24LL * 3600 * 1000; // idle right away
        // The detector takes in the new input age when it is served. This has to happen before the
        // login, or the test could not show that the login leaves idleness out.
        f.controller->operatorPresenceManager()->idleDetector()->service();
        f.network->setState(NetworkState::Connecting);
        f.network->requireAuthentication();
        QCOMPARE(f.network->takeCommands(), QStringList{"OPLOGIN(acme,john,secret," + status + ")"});
        f.network->setState(NetworkState::LoggedIn);
        // Idleness does not count for the first report.
        QCOMPARE(f.network->takeCommands(), QStringList{"PRESENCE(" + status + ")"});
        // The away-at-login option acts by setting the manual Away, which is why it outlasts the
        // idleness further down.
        QCOMPARE(f.controller->operatorPresenceManager()->isManualAway(), awayWhenLogin);
        // The timer's report carries idleness.
        f.controller->operatorPresenceManager()->updatePresence();
        // Both rows give 3, the first through idleness and the second through the manual Away.
        QCOMPARE(f.network->takeCommands(), QStringList{"PRESENCE(3)"});
        // Idleness ending leaves a manual Away in place.
        f.idleSource.m_msSinceLastInput = 0;
        // The end of idleness sends a report without waiting for the timer: the first row goes
        // from 3 to 1, the second stays at 3 and is still reported.
        f.controller->operatorPresenceManager()->idleDetector()->service();
        QCOMPARE(f.network->takeCommands(), QStringList{"PRESENCE(" + status + ")"});
        f.controller->setManualAway(false);
        // In the first row Away was not set to begin with, yet the call still sends a report.
        QCOMPARE(f.network->takeCommands(), QStringList{"PRESENCE(1)"});
    }

    // A temporary failure keeps the operator's choice, so the new login already carries status 3.
    // SteadyOffline ends the session and the choice with it.
    void manualAwaySurvivesReconnectButNotLogout()
    {
        ControllerFixture f;
        f.network->setState(NetworkState::LoggedIn);
        f.controller->setManualAway(true);
        f.network->takeCommands();
        f.network->setState(NetworkState::TemporaryFailureOffline);
        f.network->setState(NetworkState::GettingChatWebConfig);
        f.network->requireAuthentication();
        f.network->setState(NetworkState::LoggedIn);
        QCOMPARE(f.network->takeCommands(), (QStringList{"OPLOGIN(acme,john,secret,3)", "PRESENCE(3)"}));

        f.network->setState(NetworkState::SteadyOffline);
        f.controller->setManualAway(true); // offline: nothing goes out
        f.network->setState(NetworkState::Connecting);
        f.network->requireAuthentication();
        f.network->setState(NetworkState::LoggedIn);
        // Neither the Away from the earlier session nor the one set while offline reaches this
        // login.
        QCOMPARE(f.network->takeCommands(), (QStringList{"OPLOGIN(acme,john,secret,1)", "PRESENCE(1)"}));
    }

    void awayOptionsReconfigureTheDetector()
    {
        ControllerFixture f;
        OperatorPresenceManager* presence = f.controller->operatorPresenceManager();
        f.needs->m_showAwayWhenInactiveMin = 2;
        f.needs->m_showAwayWhenInactive = true;
        // Two minutes are 120000 ms, so 119000 is just short of the limit and 121000 just past it.
        f.idleSource.m_msSinceLastInput = 119000;
        f.needs->emitAwayOptionsChanged();
        presence->idleDetector()->service();
        QVERIFY(!presence->idleDetector()->isIdle());
        f.idleSource.m_msSinceLastInput = 121000;
        presence->idleDetector()->service();
        QVERIFY(presence->idleDetector()->isIdle());

        // Logged out: nothing is sent, but the report interval starts afresh.
        QCOMPARE(f.network->takeCommands(), QStringList());
        // The timer is stopped by hand so that finding it active afterwards proves the options
        // change started it.
        presence->reportTimer()->stop();
        f.needs->emitAwayOptionsChanged();
        QVERIFY(presence->reportTimer()->isActive());
        QCOMPARE(presence->reportTimer()->interval(), OperatorPresenceManager::kReportIntervalMillis);

        f.network->setState(NetworkState::LoggedIn);
        f.network->takeCommands();
        f.needs->m_showAwayWhenScreenSaverIsActive = true;
        f.needs->emitAwayOptionsChanged();
        // The last input is still 121 s old, beyond the two minutes, and when logged in an options
        // change reports at once.
        QCOMPARE(f.network->takeCommands(), QStringList{"PRESENCE(3)"});
    }

    // The away minutes are a stored setting, taken as read: their seconds
    // stop at the ends of the int range instead of wrapping around.
    void storedAwayMinutesAtTheirEnds_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<qint64>("msSinceLastInput");
        QTest::addColumn<bool>("idle");
        // The cast comes before the multiplication, since 2147483647 * 1000 does not fit into an
        // int.
        constexpr qint64 longest = qint64(std::numeric_limits<int>::max()) * 1000;
        // 15 minutes are 900000 ms. Being idle takes more than that, so the exact time still
        // counts as active.
        QTest::newRow("15, at the time") << 15 << qint64(900000) << false;
        QTest::newRow("15, just past") << 15 << qint64(900001) << true;
        // 40000000 * 60 is 2400000000 s, above the int maximum of 2147483647. Wrapped to 32 bits
        // it would be -1894967296 and the operator would be idle at once; held at the maximum, the
        // limit is the longest time used in the next two rows.
        QTest::newRow("40000000, after a second") << 40000000 << qint64(1000) << false;
        QTest::newRow("40000000, at the longest time") << 40000000 << longest << false;
        QTest::newRow("40000000, past the longest time") << 40000000 << longest + 1 << true;
        // Wrapped, this product would be -60 s, which also would make the operator idle straight
        // away.
        QTest::newRow("int32 max, after a second") << std::numeric_limits<int>::max() << qint64(1000) << false;
        // The product of -2400000000 s stops at the int minimum, so even an input age of 0 lies
        // past it. Wrapped, it would be a positive 1894967296 s and never reached here.
        QTest::newRow("-40000000, at once") << -40000000 << qint64(0) << true;
        // Wrapped, this product would be 0, and an age of 0 is not more than 0, so the row tells
        // the two results apart.
        QTest::newRow("int32 min, at once") << std::numeric_limits<int>::min() << qint64(0) << true;
    }

    void storedAwayMinutesAtTheirEnds()
    {
        QFETCH(int, minutes);
        QFETCH(qint64, msSinceLastInput);
        QFETCH(bool, idle);
        ControllerFixture f;
        IdleDetector* detector = f.controller->operatorPresenceManager()->idleDetector();
        f.needs->m_showAwayWhenInactiveMin = minutes;
        f.needs->m_showAwayWhenInactive = true;
        f.needs->emitAwayOptionsChanged();
        f.idleSource.m_msSinceLastInput = msSinceLastInput;
        detector->service();
        QCOMPARE(detector->isIdle(), idle);
    }

    void loginOptionsReconnectUnlessSteadilyOffline()
    {
        ControllerFixture f;
        f.needs->emitLoginOptionsChanged();
        // The fixture starts steadily offline, where changed login options must not bring the
        // console online by themselves.
        QCOMPARE(f.network->reconnectCount(), 0);
        f.network->setState(NetworkState::LoggedIn);
        f.needs->m_operatorPassword = "new";
        f.needs->emitLoginOptionsChanged();
        QCOMPARE(f.network->reconnectCount(), 1);
        f.network->setState(NetworkState::TemporaryFailureOffline);
        f.needs->emitLoginOptionsChanged();
        QCOMPARE(f.network->reconnectCount(), 2);
        f.network->requireAuthentication();
        // The login is put together when the server asks for it, so it holds the new password.
        // last() skips the presence report left from the earlier login.
        QCOMPARE(f.network->takeCommands().last(), QString("OPLOGIN(acme,john,new,1)"));
    }

    // --- visitor monitoring

    void monitoringSwitchAndLogin()
    {
        ControllerFixture f;
        VisitorPool* pool = f.model->visitorPool();
        pool->setVisitorMonitoringOn(); // logged out: nothing
        QCOMPARE(f.network->takeCommands(), QStringList());
        f.network->setState(NetworkState::LoggedIn);
        // The switch made while logged out is remembered and sent with the login, after the
        // presence report.
        QCOMPARE(f.network->takeCommands(), (QStringList{"PRESENCE(1)", "VISMON(1)"}));
        pool->setVisitorMonitoringOff();
        QCOMPARE(f.network->takeCommands(), QStringList{"VISMON(0)"});
        pool->setVisitorMonitoringOn();
        QCOMPARE(f.network->takeCommands(), QStringList{"VISMON(1)"});

        // Logging in with monitoring off sends nothing for it.
        pool->setVisitorMonitoringOff();
        f.network->setState(NetworkState::SteadyOffline);
        f.network->setState(NetworkState::LoggedIn);
        // VISMON(0) belongs to the switch made before going offline; the new login adds the
        // presence report alone.
        QCOMPARE(f.network->takeCommands(), (QStringList{"VISMON(0)", "PRESENCE(1)"}));
    }

    void monitoringRepeatsWhileNoUpdatesCome()
    {
        using namespace tst_controller_managers_cpp;
        ControllerFixture f;
        auto* manager = f.controller->findChild<VisitorMonitoringOnOffManager*>();
        QVERIFY(manager);
        f.network->setState(NetworkState::LoggedIn);
        f.model->visitorPool()->setVisitorMonitoringOn();
        f.network->takeCommands();

        // Ticks before the first minute is up send nothing.
        runMonitoringTicks(manager, 11);
        QCOMPARE(f.network->takeCommands(), QStringList());
        runMonitoringTicks(manager, 1);
        QCOMPARE(f.network->takeCommands(), QStringList{"VISMON(1)"});
        // Then once a minute while nothing comes.
        runMonitoringTicks(manager, 24);
        QCOMPARE(f.network->takeCommands(), (QStringList{"VISMON(1)", "VISMON(1)"}));

        // Off: no repetition at all.
        f.model->visitorPool()->setVisitorMonitoringOff();
        f.network->takeCommands();
        // One jump far past the stale limit: if the switch were not checked, this tick would have
        // to repeat the command.
        FakeWallClock::advance(10 * VisitorMonitoringOnOffManager::kStaleAfterMillis);
        manager->onTimer();
        QCOMPARE(f.network->takeCommands(), QStringList());
    }

    // Updates that keep coming hold the repetition back however long it runs;
    // once they stop, it resumes a minute after the last one.
    void recentVisitorUpdatesHoldBackTheRepetition_data()
    {
        QTest::addColumn<bool>("navigationsOnly");
        QTest::newRow("visitor snapshots") << false;
        QTest::newRow("navigation updates") << true;
    }

    void recentVisitorUpdatesHoldBackTheRepetition()
    {
        using namespace tst_controller_managers_cpp;
        QFETCH(bool, navigationsOnly);
        ControllerFixture f;
        auto* manager = f.controller->findChild<VisitorMonitoringOnOffManager*>();
        VisitorPool* pool = f.model->visitorPool();
        f.network->setState(NetworkState::LoggedIn);
        pool->setVisitorMonitoringOn();
        // The first call finds no visitor 7 and adds it with a snapshot in both rows. Later calls
        // send a bare navigation update in the navigationsOnly row, since there has to be a
        // visitor to update.
        const auto update = [pool, navigationsOnly](int n) {
            const WebPage page(n, QStringLiteral("http://site.example/%1").arg(n), FakeWallClock::now(), 0);
            if (navigationsOnly && pool->visitorByVisitorId(7))
                pool->updateVisitorNavigations(7, {page});
            else
                pool->addOrUpdateVisitor(VisitorSnapshot(7, 1, QStringLiteral("s"), QStringLiteral("agent"),
                                                         QStringLiteral("1.2.3.4"), QString(), QString(), {page},
                                                         VisitorCustomFields(), GeoLocationInfo(), 1000));
        };
        update(1);
        f.network->takeCommands();

        // Five minutes with an update every 55 s: the 5 s ticks never repeat.
        for (int tick = 11; tick <= 55; tick += 11) {
            runMonitoringTicks(manager, 10);
            // The eleventh tick is written out because the update has to arrive after the clock
            // moves but before the manager is served.
            FakeWallClock::advance(VisitorMonitoringOnOffManager::kCheckIntervalMillis);
            update(tick);
            manager->onTimer();
        }
        runMonitoringTicks(manager, 5);
        QCOMPARE(f.network->takeCommands(), QStringList());

        // The last update came 25 s ago: the repetition is due 60 s after it.
        runMonitoringTicks(manager, 7);
        QCOMPARE(f.network->takeCommands(), QStringList());
        // After the seven ticks the update is exactly 60 s old and still holds the repetition
        // back; this tick makes it 65 s. Without an update the twelfth tick already sends.
        runMonitoringTicks(manager, 1);
        QCOMPARE(f.network->takeCommands(), QStringList{"VISMON(1)"});
    }

    // --- room synchronisation

    void roomChecksumAndAskSync()
    {
        ControllerFixture f;
        SyncManager* sync = f.controller->syncManager();
        // An empty room pool must not produce an ASK_SYNC without arguments.
        sync->onTimer();
        QCOMPARE(f.network->takeCommands(), QStringList()); // no rooms

        Room* room17 = f.addRoom(17);
        ControllerFixture::addMessage(room17, 100, 1, 0);
        ControllerFixture::addMessage(room17, 105, 1, 0);
        ControllerFixture::addMessage(room17, 101, 1, 2);
        f.addRoom(23);
        // The checksum adds the lowest id, the other ids' distances from it and the modification
        // counters: 100 + 1 + 5 + 0 + 2 + 0 = 108. A room without messages gives 0, as room 23
        // shows in the command.
        QCOMPARE(SyncManager::roomChecksum(room17), qint64(108));
        sync->onTimer();
        QCOMPARE(f.network->takeCommands(), QStringList{"ASK_SYNC(17,108,23,0)"});
    }

    void checksumWrapsAround()
    {
        ControllerFixture f;
        Room* room = f.addRoom(17);
        // The id is the largest qint64 and the counter adds 1, so the sum has to wrap to the
        // smallest value.
        ControllerFixture::addMessage(room, std::numeric_limits<qint64>::max(), 1, 1);
        QCOMPARE(SyncManager::roomChecksum(room), std::numeric_limits<qint64>::min());
    }

    void syncListsDeltaCodedIds_data()
    {
        QTest::addColumn<QList<qint64>>("roomIds");
        QTest::addColumn<QString>("command");
        // The command holds the number of rooms, then for each room its id, its message ids and
        // their counters. Ids after the first are distances from the first: 100, 101 and 105
        // become 100,1,5. An empty room has .0. in place of both lists.
        QTest::newRow("one room") << QList<qint64>{17} << "SYNC(1 17 100,1,5 0,2,0)";
        QTest::newRow("server's order, repeats kept")
            << QList<qint64>{23, 17, 23} << "SYNC(3 23 .0. .0. 17 100,1,5 0,2,0 23 .0. .0.)";
        QTest::newRow("unknown ids skipped") << QList<qint64>{99, 17} << "SYNC(1 17 100,1,5 0,2,0)";
        // The request is still answered when no room is found, with a count of 0.
        QTest::newRow("nothing resolved") << QList<qint64>{99} << "SYNC(0)";
        QTest::newRow("empty list") << QList<qint64>{} << "SYNC(0)";
    }
    void syncListsDeltaCodedIds()
    {
        QFETCH(QList<qint64>, roomIds);
        QFETCH(QString, command);
        ControllerFixture f;
        Room* room17 = f.addRoom(17);
        // The messages are added out of order on purpose: the command must list them by id, with
        // 100 as the base and the counter 2 staying with 101.
        ControllerFixture::addMessage(room17, 101, 1, 2);
        ControllerFixture::addMessage(room17, 100, 1, 0);
        ControllerFixture::addMessage(room17, 105, 1, 0);
        f.addRoom(23);
        // The sync event reaches the controller through its requester interface.
        RoomSyncRequester* requester = f.controller;
        requester->sync(roomIds);
        QCOMPARE(f.network->takeCommands(), QStringList{command});
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included here, after the
// class.
OC_TEST_MAIN(tst_ControllerManagers)
#include "tst_ControllerManagers.moc"
