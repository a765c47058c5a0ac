#include "audio_kit/audio_devices/impl/SoundServerReachability.h"
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioConnection.h"
#include "audio_kit/audio_devices_monitor/AudioDevicesMonitor.h"
#include "audio_kit/AudioOutput.h"
#include "audio_kit/SoundEffectPlayer.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "audio/PulseAudioTestServer.h"
#include "audio/TestWaves.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using audio_kit_impl::PulseAudioConnection;
using audio_kit_impl::SoundServerReachability;

// The PulseAudio sound system while no server listens where PULSE_SERVER
// points, and when a private server appears there.
class TestNoSoundServer : public QObject
{
    Q_OBJECT

private:
    static constexpr int kWaitMs = 15000;
    static constexpr int kFirstRetryMs = 50;
    static constexpr int kLongestRetryMs = 400;
    // Half of libpulse's own time-out for a server that does not answer.
    static constexpr int kWellUnderTheServerTimeOutMs = 15000;

    QTemporaryDir m_dir;
    // Points PULSE_SERVER at its socket, which nobody listens on until start().
    PulseAudioTestServer m_server;

    static int countOf(const MessageCapture& capture, const QString& part)
    {
        int count = 0;
        for (const QString& text : capture.texts())
            count += text.contains(part) ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
        SoundServerReachability::setRetryIntervals(kFirstRetryMs, kLongestRetryMs);
    }

    void oneSharedAttemptStandsInForEverySoundUntilTheServerAppears()
    {
        MessageCapture capture;
        QElapsedTimer outage;
        outage.start();
        // Any monitor starts the device watcher, which finds no server.
        AudioDevicesMonitor monitor;
        QSignalSpy listChanges(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged);
        QTRY_VERIFY_WITH_TIMEOUT(!AudioOutput::isSoundServerReachable(), kWaitMs);
        QVERIFY(AudioOutput::availableOutputDevices().isEmpty());

        QFile file(m_dir.filePath("short.wav"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(test_waves::sineWave(44100, 1, 100));
        file.close();
        const int connectsBefore = PulseAudioConnection::connectAttempts();
        const int sharedBefore = SoundServerReachability::instance().attemptCount();
        for (int i = 0; i < 20; ++i)
            SoundEffectPlayer::play(file.fileName(), MediaDeviceInfo(), 1.0);
        // The sounds wait without an output of their own, and are over once
        // they are too old to play.
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, kWaitMs);
        QCOMPARE(countOf(capture, "Destroyed output audio device"), 0);

        // Sounds asked for one after another expire together, in a wake-up
        // or two of the GUI thread, not one each.
        struct ExpiryCounter : QObject
        {
            int expiries = 0;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Timer && watched->parent() != nullptr
                    && watched->parent()->objectName() == QLatin1String("SoundEffectPlayerThread"))
                    ++expiries;
                return false;
            }
        } expiryCounter;
        QCoreApplication::instance()->installEventFilter(&expiryCounter);
        for (int i = 0; i < 20; ++i) {
            SoundEffectPlayer::play(file.fileName(), MediaDeviceInfo(), 1.0);
            QTest::qWait(40);
        }
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, kWaitMs);
        QCoreApplication::instance()->removeEventFilter(&expiryCounter);
        QVERIFY2(expiryCounter.expiries <= 3, qPrintable(QString("%1 expiries").arg(expiryCounter.expiries)));

        // Every connection attempt was a shared one (give or take one in flight).
        const int shared = SoundServerReachability::instance().attemptCount();
        const int connects = PulseAudioConnection::connectAttempts() - connectsBefore;
        QVERIFY2(qAbs(connects - (shared - sharedBefore)) <= 1,
                 qPrintable(QString("%1 connections, %2 shared attempts").arg(connects).arg(shared - sharedBefore)));
        // The waits grew: all of them fit into the time the outage lasted.
        QVERIFY(shared >= 2);
        qint64 waited = 0;
        for (int i = 0; i < shared; ++i)
            waited += SoundServerReachability::retryIntervalMs(i, kFirstRetryMs, kLongestRetryMs);
        QVERIFY2(waited <= outage.elapsed(),
                 qPrintable(QString("%1 attempts in %2 ms").arg(shared).arg(outage.elapsed())));
        QCOMPARE(capture.count(QtCriticalMsg), 1);
        QVERIFY(capture.contains(QtCriticalMsg, "No sound server is reachable, error: \""));
        QVERIFY(!capture.containsAnywhere("pa_context_connect"));
        listChanges.clear();

        // A server appears: the shared attempt finds it, once logged, and
        // the device list follows.
        // A sound asked for just before plays once the server is there.
        SoundEffectPlayer::play(file.fileName(), MediaDeviceInfo(), 1.0);
        QElapsedTimer held;
        held.start();
        if (!m_server.start())
            QSKIP(qPrintable("No private sound server: " + m_server.why()));
        QTRY_COMPARE_WITH_TIMEOUT(countOf(capture, "The sound server is reachable again"), 1, kWaitMs);
        QVERIFY(AudioOutput::isSoundServerReachable());
        if (held.elapsed() < SoundEffectPlayer::kLongestTailMs - 1000)
            QTRY_COMPARE_WITH_TIMEOUT(countOf(capture, "Initialized output audio device"), 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!listChanges.isEmpty(), kWaitMs);
        QCOMPARE(AudioOutput::availableOutputDevices(),
                 (QList<MediaDeviceInfo>{MediaDeviceInfo(), MediaDeviceInfo("test_sink", "Null Output")}));
        QCOMPARE(capture.count(QtCriticalMsg), 1);
    }

    // At exit the shared attempts end, waiting for one in progress: an
    // attempt on a stopped server (hung or suspended) gives up soon.
    void theAttemptsEndSoonWhileTheServerIsStopped()
    {
        if (!m_server.isRunning() && !m_server.start())
            QSKIP(qPrintable("No private sound server: " + m_server.why()));
        SoundServerReachability& reachability = SoundServerReachability::instance();
        QTRY_VERIFY_WITH_TIMEOUT(reachability.isReachable(), kWaitMs);
        const auto stall = m_server.stall();
        QVERIFY(stall);
        const int attemptsBefore = reachability.attemptCount();
        reachability.reportUnreachable(QStringLiteral("stopped by the test"));
        QTRY_VERIFY_WITH_TIMEOUT(reachability.attemptCount() > attemptsBefore, kWaitMs);
        QElapsedTimer clock;
        clock.start();
        reachability.reset();
        QVERIFY2(clock.elapsed() < kWellUnderTheServerTimeOutMs, qPrintable(QString::number(clock.elapsed())));
    }
};

OC_TEST_GUILESS_MAIN(TestNoSoundServer)
#include "tst_NoSoundServer.moc"
