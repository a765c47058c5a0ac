/*
 * Drives the event alarmer through a real model and compares what it does, in order, with an
 * expected list of text lines. Sounds, taskbar flashes and corner notifications are replaced by
 * recorders that append to one shared log, so a comparison checks the kind, number and sequence of
 * effects together. Each test gets a new context, bare window and alarmer, while the profile is
 * shared and its event records are rewritten before the test. Tests clear the log after their
 * preparation, because adding rooms can itself raise an alarm.
 */
#include "MainWindowFixture.h"

#include "main_window/impl/EventAlarmer.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/EventsConfig.h"
#include "corner_notifications/CornerNotifications.h"
#include "model_core/OperatorPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_events/TextMessageModelEvents.h"
#include "model_core/model_events/VisitorModelEvents.h"

#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

using namespace main_window_test;

namespace event_alarmer_test {

// Writes each request as one line.
class RecordingCornerNotifications : public CornerNotifications
{
public:
    // The log is borrowed, not owned: it has to outlive this object, as requests are written
    // straight into it.
    explicit RecordingCornerNotifications(QStringList* log)
        : CornerNotifications(nullptr)
        , m_log(log)
    {
    }
    // The ids are joined into one line, so a single request for three visitors reads "visitors
    // 1,2,3" and three separate requests would give three lines.
    void showNewVisitorNotification(const QList<qint64>& visitorIds) override
    {
        QStringList ids;
        for (qint64 id : visitorIds)
            ids.append(QString::number(id));
        m_log->append("visitors " + ids.join(","));
    }
    void showNewMessageNotification(qint64 roomId, qint64 textMessageId) override
    {
        m_log->append(QString("message %1/%2").arg(roomId).arg(textMessageId));
    }
    void showNewCallNotification(qint64 roomId) override { m_log->append(QString("call %1").arg(roomId)); }
    void showOperatorPresenceChangedNotification(qint64 operatorNumber) override
    {
        m_log->append(QString("presence %1").arg(operatorNumber));
    }

private:
    QStringList* m_log;
};

} // namespace event_alarmer_test

class TestEventAlarmer : public QObject
{
    Q_OBJECT

private:
    // The operator's own session in these tests. Messages and presence changes that carry 500
    // count as the operator's own; 77, 11 and 33 stand for others.
    static constexpr qint64 kMySessionId = 500;

    TemporarySettingsStore m_store;
    // Declared before the window, so that on destruction the window, which keeps a plain pointer
    // to the context, goes first.
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<BareMainWindow> m_window;
    // "sound <record>", "flash", "call 5", ... in order.
    QStringList m_log;
    // Run by each sound as it plays.
    std::function<void()> m_whileSoundPlays;

    ViewContext* context() { return m_context.get(); }

    // Every record plays, notifies and flashes; nothing raises.
    static void setAllRecords(bool playSound, bool showNotification, bool doNotShowIfActive, bool raise, bool flash,
                              bool doNotFlashIfActive)
    {
        // The records are edited in a local copy and reach the profile only with the save at the
        // end. All kinds of event get the same options, so a test's expected lines differ only by
        // the record's name.
        EventsConfig config = EventsConfig::getFrom(defaultProfile());
        for (EventConfig* record : config.eventConfigs()) {
            record->setPlaySound(playSound);
            record->setShowNotification(showNotification);
            record->setDoNotShowNotificationIfActive(doNotShowIfActive);
            record->setRaiseConsole(raise);
            record->setFlashInTaskBar(flash);
            record->setDoNotFlashInTaskBarIfActive(doNotFlashIfActive);
        }
        config.saveTo(defaultProfile());
    }

    static Operator makeOperator(qint64 number, qint64 sessionId, OperatorPresenceStatus presence)
    {
        return Operator(number, sessionId, "login", "nick", "Full", "a@b", "Sales", 0, presence);
    }

    void setOperators(const QList<Operator>& operators)
    {
        // The pool takes pointers to operators that can be changed, so the constant list is copied
        // first. The pointers lead into that local copy and are valid only until this method
        // returns.
        QList<Operator*> pointers;
        QList<Operator> copies = operators;
        for (Operator& op : copies)
            pointers.append(&op);
        context()->model()->operatorPool()->setOperators(pointers);
    }

private slots:
    void init()
    {
        // The starting point of each test: sound, notification and flash are on whether or not the
        // window is active, and raising is off so that the window stays hidden.
        setAllRecords(true, true, false, false, true, false);
        // Lets the notice of the save above be delivered while no alarmer exists yet to hear it.
        QTest::qWait(0); // the settings' update notice
        m_log.clear();
        m_context.reset(createViewContext());
        m_window = std::make_unique<BareMainWindow>(context());
        // Only these two effects are set, and both write to the log, so nothing is really played
        // or flashed.
        main_window_impl::AlarmEffects effects;
        effects.playSound = [this](Profile*, const EventConfig& record) {
            m_log.append("sound " + record.name());
            // The hook runs after the sound's line is logged but before the alarmer goes on to
            // notify and flash, which puts a test's action in the middle of an alarm.
            if (m_whileSoundPlays)
                m_whileSoundPlays();
        };
        effects.flashTaskbarButton = [this](QWidget*) { m_log.append("flash"); };
        new main_window_impl::EventAlarmer(context(), effects,
                                           new event_alarmer_test::RecordingCornerNotifications(&m_log), m_window.get());
    }

    void cleanup()
    {
        // One test object runs all the test methods, so a hook left here would act during the
        // sounds of the next test.
        m_whileSoundPlays = nullptr;
        // The window goes before the context, which it still points to.
        m_window.reset();
        m_context.reset();
    }

    void messagesAlarmByTheirKind_data()
    {
        QTest::addColumn<int>("messageType");
        QTest::addColumn<QStringList>("expected");
        // Messages of visitors and of other operators share the userMessage record; system
        // messages have their own. The notification line is the room id and the message id, here
        // 5/9.
        QTest::newRow("visitor") << int(TextMessageType::Visitor)
                                 << QStringList{"sound userMessage", "message 5/9", "flash"};
        QTest::newRow("other operator") << int(TextMessageType::Operator)
                                        << QStringList{"sound userMessage", "message 5/9", "flash"};
        QTest::newRow("system") << int(TextMessageType::System)
                                << QStringList{"sound systemMessage", "message 5/9", "flash"};
    }

    void messagesAlarmByTheirKind()
    {
        QFETCH(int, messageType);
        QFETCH(QStringList, expected);
        loadConsoleState(context(), kMySessionId);
        Room* room = addRoom(context(), 5);
        // Creating a regular talker room after loading alarms as an operator call, so its lines
        // are dropped before the message arrives.
        m_log.clear();
        addMessage(room, 9, 77, TextMessageType(messageType));
        QCOMPARE(m_log, expected);
    }

    // Each row changes a single condition of the alarming case above: the sender's session, the
    // relation to the room, the room's status or its loading state.
    void messagesThatRaiseNothing_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("my own message") << "own";
        QTest::newRow("monitored room") << "monitor";
        QTest::newRow("missed call") << "missed";
        QTest::newRow("room still loading") << "loading";
    }

    void messagesThatRaiseNothing()
    {
        QFETCH(QString, situation);
        loadConsoleState(context(), kMySessionId);
        Room* room = addRoom(context(), 5, situation == "monitor" ? RoomRelationType::Monitor : RoomRelationType::Talker,
                             situation == "missed" ? RoomStatus::VisitorMissed : RoomStatus::Regular, situation != "loading");
        m_log.clear();
        // The own message keeps the Visitor type, so silence in that row can come only from the
        // session id 500 and not from the kind of message.
        addMessage(room, 9, situation == "own" ? kMySessionId : 77, TextMessageType::Visitor);
        QCOMPARE(m_log, QStringList());
    }

    void missingRoomOfAMessageIsLogged()
    {
        MessageCapture capture;
        // The event is emitted by hand because the usual helper needs an existing room to put a
        // message in; no room 404 was created.
        context()->model()->emitModelEvent(TextMessageCreatedModelEvent(9, 404));
        QVERIFY(capture.contains(QtCriticalMsg, "Room not found by roomId=404."));
        QCOMPARE(m_log, QStringList());
    }

    void roomsCreatedAfterLoadingAlarmAsCalls()
    {
        // While the state loads only the visitor call alarmer sounds.
        addRoom(context(), 1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        // The sound stands alone, without notification or flash, since the console state has not
        // been loaded yet.
        QCOMPARE(m_log, QStringList{"sound visitorCall"});

        loadConsoleState(context(), kMySessionId);
        m_log.clear();
        addRoom(context(), 2, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        // Room 1 is still calling, so two calls wait at this point, yet there is one sound. The
        // notification names only the new room.
        QCOMPARE(m_log, (QStringList{"sound visitorCall", "call 2", "flash"}));

        m_log.clear();
        // A new talker room that is not a calling visitor is announced as a call from another
        // operator.
        addRoom(context(), 3, RoomRelationType::Talker, RoomStatus::Regular);
        QCOMPARE(m_log, (QStringList{"sound opToOpCall", "call 3", "flash"}));

        m_log.clear();
        // A room that is merely monitored raises nothing, whatever its creation would mean for a
        // talker.
        addRoom(context(), 4, RoomRelationType::Monitor, RoomStatus::Regular);
        QCOMPARE(m_log, QStringList());
    }

    void newVisitorsAlarmOnceWithAllIds()
    {
        context()->model()->emitModelEvent(VisitorPoolUpdatedModelEvent({1, 2, 3}, {}, {}));
        // Three visitors in one update make one alarm: one sound, one notification with all the
        // ids and one flash.
        QCOMPARE(m_log, (QStringList{"sound newVisitor", "visitors 1,2,3", "flash"}));

        m_log.clear();
        context()->model()->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, {}));
        // Two silent cases are checked together: an update that adds nobody, and one that adds
        // visitor 4 after the pool has begun loading.
        context()->model()->visitorPool()->onStartVisitorPoolLoading(10);
        context()->model()->emitModelEvent(VisitorPoolUpdatedModelEvent({4}, {}, {}));
        QCOMPARE(m_log, QStringList());
    }

    void otherOperatorsPresenceChanges()
    {
        loadConsoleState(context(), kMySessionId);
        // Operator 2 carries the test's own session id; the first call only sets the statuses
        // against which later ones are compared.
        setOperators({makeOperator(1, 11, OperatorPresenceStatus::Online),
                      makeOperator(2, kMySessionId, OperatorPresenceStatus::Online),
                      makeOperator(3, 33, OperatorPresenceStatus::Away)});
        QCOMPARE(m_log, QStringList()); // added operators raise nothing

        // Operators 1 and 2 both go from Online to Away and 3 stays as it was. Only 1 is
        // announced, as 2 is the operator of this console.
        setOperators({makeOperator(1, 11, OperatorPresenceStatus::Away),
                      makeOperator(2, kMySessionId, OperatorPresenceStatus::Away),
                      makeOperator(3, 33, OperatorPresenceStatus::Away)});
        QCOMPARE(m_log, (QStringList{"sound operatorAway", "presence 1", "flash"}));

        m_log.clear();
        setOperators({makeOperator(1, 11, OperatorPresenceStatus::Offline),
                      makeOperator(2, kMySessionId, OperatorPresenceStatus::Away),
                      makeOperator(3, 33, OperatorPresenceStatus::Online)});
        // Two changes in one update give two complete alarms one after the other, not two sounds
        // followed by two notifications.
        QCOMPARE(m_log, (QStringList{"sound operatorOffline", "presence 1", "flash", "sound operatorOnline", "presence 3", "flash"}));
    }

    // A sound that saves the profile as it plays (back when the first sound
    // showed a box, the options could be saved meanwhile) replaces the
    // profile's records: the alarm goes on with the one it began with.
    void profileSavedWhileTheSoundPlays_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("message") << "message" << QStringList{"sound userMessage", "message 5/9", "flash"};
        QTest::newRow("operator call") << "call" << QStringList{"sound opToOpCall", "call 3", "flash"};
        QTest::newRow("new visitors") << "visitors" << QStringList{"sound newVisitor", "visitors 1", "flash"};
        QTest::newRow("presence") << "presence" << QStringList{"sound operatorAway", "presence 1", "flash"};
    }

    void profileSavedWhileTheSoundPlays()
    {
        QFETCH(QString, event);
        QFETCH(QStringList, expected);
        loadConsoleState(context(), kMySessionId);
        Room* room = addRoom(context(), 5);
        // These operators must be known before the presence case runs: an operator who is merely
        // added raises nothing, so without them the change to Away would go unnoticed.
        setOperators({makeOperator(1, 11, OperatorPresenceStatus::Online),
                      makeOperator(2, kMySessionId, OperatorPresenceStatus::Online)});
        m_log.clear();
        // The records saved in mid-alarm have notification and flash switched off. An alarmer that
        // read the settings again after the sound would lose the last two expected lines.
        m_whileSoundPlays = [] { setAllRecords(true, false, false, false, false, false); };
        if (event == "message")
            addMessage(room, 9, 77, TextMessageType::Visitor);
        else if (event == "call")
            addRoom(context(), 3, RoomRelationType::Talker, RoomStatus::Regular);
        else if (event == "visitors")
            context()->model()->emitModelEvent(VisitorPoolUpdatedModelEvent({1}, {}, {}));
        else
            setOperators({makeOperator(1, 11, OperatorPresenceStatus::Away),
                          makeOperator(2, kMySessionId, OperatorPresenceStatus::Online)});
        QCOMPARE(m_log, expected);
    }

    void foregroundWindowOptions()
    {
        // Sound is off and the rest is on, including both options that keep quiet while the window
        // is active.
        setAllRecords(false, true, true, true, true, true);
        // Not in front yet: notified, then raised.
        context()->model()->emitModelEvent(VisitorPoolUpdatedModelEvent({1}, {}, {}));
        // The bare window was not shown by the test, so being visible means the alarm raised it.
        QVERIFY(m_window->isVisible());
        QTRY_VERIFY(m_window->isActiveWindow());
        // Just the first line is compared; whether a flash follows is left open, since it depends
        // on how soon the raised window becomes active.
        QCOMPARE(m_log.value(0), QStringLiteral("visitors 1"));

        // In front: neither notified nor flashed.

        m_log.clear();
        context()->model()->emitModelEvent(VisitorPoolUpdatedModelEvent({2}, {}, {}));
        QCOMPARE(m_log, QStringList());

        // With both "if active" options off, the same window in front no longer holds back the
        // notification or the flash.
        setAllRecords(false, true, false, false, true, false);
        context()->model()->emitModelEvent(VisitorPoolUpdatedModelEvent({3}, {}, {}));
        QCOMPARE(m_log, (QStringList{"visitors 3", "flash"}));
    }

    void settingsOffRaiseNothing()
    {
        setAllRecords(false, false, false, false, false, false);
        context()->model()->emitModelEvent(VisitorPoolUpdatedModelEvent({1}, {}, {}));
        QCOMPARE(m_log, QStringList());
        // The log cannot show raising, so the window's visibility is checked as well.
        QVERIFY(!m_window->isVisible());
    }
};

OC_TEST_MAIN(TestEventAlarmer)
#include "tst_EventAlarmer.moc"
