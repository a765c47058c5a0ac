#include "audio_kit/AudioOutput.h"
#include "audio_kit/SoundEffectPlayer.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "LoadedMachineWait.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "audio/MonitorRecorder.h"
#include "audio/PulseAudioTestServer.h"
#include "audio/SoundServerRetries.h"
#include "audio/TestWaves.h"

#include <QTemporaryDir>
#include <QTest>

// Sounds while the private sound server is stopped (SIGSTOP: a hung or
// suspended server, whose socket still takes connections) and after it
// goes on again.
class TestStalledSoundServer : public QObject
{
    Q_OBJECT

private:
    static constexpr int kWaitMs = kLoadedMachineWaitMs;

    QTemporaryDir m_dir;
    PulseAudioTestServer m_server;

    QString writeWave(const QString& name, int ms) { return test_waves::writeSineWave(m_dir.filePath(name), ms); }

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
        sound_server_retries::setIntervals(50, 400);
        if (!m_server.start())
            QSKIP(qPrintable("No private sound server: " + m_server.why()));
    }

    // A sound that is playing when the server stops keeps the sounds' shared
    // connection open. The next sound gives up on that connection, which is
    // then not used again; every sound asked for meanwhile ends (dropped)
    // while the server is still stopped, so none is left to come all at
    // once when it goes on; and the first sound after that is heard.
    void soundsDuringAStallEndInTimeAndNoneComeLate()
    {
        MessageCapture capture;
        const QString shortSound = writeWave("short.wav", 200);
        SoundEffectPlayer::play(writeWave("long.wav", 2000), MediaDeviceInfo(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.sinkInputSinks().isEmpty(), kWaitMs);
        {
            const auto stall = m_server.stall();
            QVERIFY(stall);
            for (int i = 0; i < 4; ++i)
                SoundEffectPlayer::play(shortSound, MediaDeviceInfo(), 1.0);
            QTRY_VERIFY_WITH_TIMEOUT(!AudioOutput::isSoundServerReachable(), kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, kWaitMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(AudioOutput::isSoundServerReachable(), kWaitMs);
        QCOMPARE(SoundEffectPlayer::soundsInProgress(), 0);

        MonitorRecorder recorder;
        QVERIFY(recorder.start());
        SoundEffectPlayer::play(shortSound, MediaDeviceInfo(), 1.0);
        double peak = 0;
        const int soundFrames = 48000 * 2 / 10;
        QTRY_VERIFY_WITH_TIMEOUT(MonitorRecorder::soundingFrames(recorder.recording(), &peak) >= soundFrames * 9 / 10,
                                 kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, kWaitMs);
        recorder.stop();
        // One sound, not several on top of each other.
        QVERIFY2(peak < 0.5, qPrintable(QString::number(peak)));
    }
};

OC_TEST_GUILESS_MAIN(TestStalledSoundServer)
#include "tst_StalledSoundServer.moc"
