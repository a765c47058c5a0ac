/*
 * Checks when the alarm for waiting visitor calls sounds: at once for a new call, then once per
 * timer period while a call waits. The real sound and taskbar effects are replaced by functions
 * that count or do nothing. The tests fire the timer's signal by hand instead of waiting for it,
 * and reset the counter where only the following tick matters.
 */
#include "MainWindowFixture.h"

#include "main_window/impl/VisitorCallAlarmer.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/EventsConfig.h"
#include "config/GeneralConfig.h"
#include "model_core/model_events/RoomModelEvents.h"

#include <QMetaObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace main_window_test;

class TestVisitorCallAlarmer : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    main_window_impl::VisitorCallAlarmer* m_alarmer = nullptr;
    int m_sounds = 0;

    ViewContext* context() { return m_context.get(); }

    // One period of the repeat timer, without waiting for it.
    void tick() { QMetaObject::invokeMethod(m_alarmer->timer(), "timeout", Qt::DirectConnection); }

    // Reads the section, changes one value and writes it back, so the other event settings stay as
    // they were.
    static void setVisitorCallSound(bool playSound)
    {
        EventsConfig config = EventsConfig::getFrom(defaultProfile());
        config.visitorCall().setPlaySound(playSound);
        config.saveTo(defaultProfile());
    }

private slots:
    void init()
    {
        // The profile outlives a single test, so the sound is switched on again in case a previous
        // test stopped while it was off.
        setVisitorCallSound(true);
        m_sounds = 0;
        m_context.reset(createViewContext());
        main_window_impl::AlarmEffects effects;
        effects.playSound = [this](Profile*, const EventConfig& record) {
            // On a mismatch this returns from the lambda only, so a sound for the wrong event is
            // not counted either.
            QCOMPARE(record.name(), QStringLiteral("visitorCall"));
            ++m_sounds;
        };
        effects.flashTaskbarButton = [](QWidget*) {};
        m_alarmer = new main_window_impl::VisitorCallAlarmer(defaultProfile(), context()->model(), effects, context());
    }

    void cleanup() { m_context.reset(); }

    void timerRepeatsEvery4000Millis()
    {
        QTimer* timer = m_alarmer->timer();
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
        QCOMPARE(timer->interval(), 4000);
    }

    void newCallSoundsAtOnceAndOnEveryTickWhileItWaits()
    {
        Room* room = addRoom(context(), 5, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        QCOMPARE(m_sounds, 1);
        tick();
        tick();
        // One sound on arrival and one for each of the two ticks.
        QCOMPARE(m_sounds, 3);
        room->setStatus(RoomStatus::Regular);
        tick();
        QCOMPARE(m_sounds, 3);
    }

    void oneSoundPerTickHoweverManyCallsWait()
    {
        addRoom(context(), 5, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        addRoom(context(), 6, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        // Both calls have already sounded on arrival; clearing the count leaves just the tick to
        // be measured.
        m_sounds = 0;
        tick();
        QCOMPARE(m_sounds, 1);
    }

    void deletedCallStopsTheSound()
    {
        addRoom(context(), 5, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        context()->model()->roomPool()->deleteRoom(5);
        m_sounds = 0;
        tick();
        QCOMPARE(m_sounds, 0);
    }

    void monitoredCallNeverSounds()
    {
        addRoom(context(), 5, RoomRelationType::Monitor, RoomStatus::VisitorCalling);
        // Neither the arrival of the call nor the tick may sound, so the counter is not reset in
        // between.
        tick();
        QCOMPARE(m_sounds, 0);
    }

    void newCallRestartsThePeriod()
    {
        QTimer* timer = m_alarmer->timer();
        addRoom(context(), 5, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        addRoom(context(), 6, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        QVERIFY(timer->isActive());
        // Right after a restart nearly all of the 4000 ms remain; the limit of 3000 allows a slow
        // machine one second.
        QVERIFY(timer->remainingTime() > 3000);
        QCOMPARE(m_sounds, 2);
    }

    void soundSettingsFollowTheProfile()
    {
        addRoom(context(), 5, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        setVisitorCallSound(false);
        m_sounds = 0;
        tick();
        QCOMPARE(m_sounds, 0);
        // Muting silences the ticks but does not stop the timer, and the call is still waiting
        // when the sound comes back.
        QVERIFY(m_alarmer->timer()->isActive());

        setVisitorCallSound(true); // the change is heard at once
        QTRY_COMPARE(m_sounds, 1);

        // Another section: no restart, no sound.
        changeSection<GeneralConfig>([](GeneralConfig& general) { general.setHideWhenClose(!general.hideWhenClose()); });
        QCOMPARE(m_sounds, 1);
    }

    void missingCreatedRoomIsLogged()
    {
        MessageCapture capture;
        // No room 404 was added, so the lookup fails; the alarmer must log that and stay silent.
        context()->model()->emitModelEvent(RoomCreatedModelEvent(404));
        QVERIFY(capture.contains(QtCriticalMsg, "Room not fount by roomId=404"));
        QCOMPARE(m_sounds, 0);
    }
};

OC_TEST_MAIN(TestVisitorCallAlarmer)
#include "tst_VisitorCallAlarmer.moc"
