/*
 * Plays and records through a private PulseAudio server and compares what the audio classes report
 * with what the server itself says. Commands go to the server through pactl, which loads and
 * unloads a second null sink, switches the default sink and lists streams and clients. The effects
 * arrive asynchronously, so the tests poll with a time limit and do not expect a result right
 * after a command. The server and the long sound are shared by all tests; init() brings the sinks
 * back to one known state before each of them.
 */
#include "audio_kit/audio_devices/WaveformFrameSource.h"
#include "audio_kit/audio_devices/impl/AudioEndpoint.h"
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioConnection.h"
#include "audio_kit/audio_devices_monitor/AudioDevicesMonitor.h"
#include "audio_kit/AudioOutput.h"
#include "audio_kit/SoundEffectPlayer.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "LoadedMachineWait.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "ProcessThreads.h"
#include "audio/MonitorRecorder.h"
#include "audio/PulseAudioTestServer.h"
#include "audio/TestWaves.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using audio_kit_impl::AudioEndpoint;
using audio_kit_impl::PulseAudioConnection;
using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

class TestPulseAudioStreams : public QObject
{
    Q_OBJECT

private:
    // Asking the server takes a process each time: generous on a busy machine.
    static constexpr int kWaitMs = kLoadedMachineWaitMs;

    QTemporaryDir m_dir;
    PulseAudioTestServer m_server;
    // Lasts 20 seconds, so that a stream does not end by itself while a test moves or breaks it.
    QString m_longSound;

    QString writeWave(const QString& name, int ms) { return test_waves::writeSineWave(m_dir.filePath(name), ms); }

    // Returns the module index that pactl prints, without its line end, as unload-module needs it.
    // An empty result means that the sink was not loaded.
    QByteArray loadSecondSink()
    {
        return m_server.pactl({"load-module", "module-null-sink", "sink_name=second",
                               "sink_properties=device.description=Second"})
            .trimmed();
    }

    // The console's connections that carry streams (the device watcher's
    // has a name of its own).
    int streamConnections() const
    {
        // The closing quote right after the name keeps the watcher's "Operator Console devices"
        // out of the count.
        return int(m_server.pactl({"list", "clients"}).count("application.name = \"Operator Console\""));
    }

    bool deviceWatcherConnected() const
    {
        return m_server.pactl({"list", "clients"}).contains("Operator Console devices");
    }

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
        // A skip in initTestCase() skips every test of the class, so a machine without a usable
        // server reports no failures.
        if (!m_server.start())
            QSKIP(qPrintable("No private sound server: " + m_server.why()));
        m_longSound = writeWave("long.wav", 20000);
    }

    // Every test starts with the one null sink as the default.
    void init()
    {
        // Each line has tab-separated fields with the module index first. This also removes a
        // second sink left loaded by a test that failed or ended early.
        for (const QByteArray& line : m_server.pactl({"list", "short", "modules"}).split('\n')) {
            if (line.contains("sink_name=second"))
                m_server.pactl({"unload-module", QString::fromUtf8(line.split('\t').first())});
        }
        m_server.pactl({"set-default-sink", "test_sink"});
    }

    void devicesAndTheirChangesAreReported()
    {
        // The default-constructed entry, which stands for the default device, comes first and is
        // followed by the real sink.
        QCOMPARE(AudioOutput::availableOutputDevices(),
                 (QList<MediaDeviceInfo>{MediaDeviceInfo(), MediaDeviceInfo("test_sink", "Null Output")}));
        AudioDevicesMonitor monitor;
        QSignalSpy changed(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged);
        QSignalSpy defaults(&monitor, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged);
        // The watcher must be connected before the sink is loaded, or the change could happen
        // before anyone listens for it.
        QTRY_VERIFY_WITH_TIMEOUT(deviceWatcherConnected(), kWaitMs);

        const QByteArray module = loadSecondSink();
        QVERIFY(!module.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, kWaitMs);
        QVERIFY(AudioOutput::availableOutputDevices().contains(MediaDeviceInfo("second", "Second")));

        m_server.pactl({"set-default-sink", "second"});
        // The default source (the default sink's monitor) may follow: output last.
        QTRY_VERIFY_WITH_TIMEOUT(!defaults.isEmpty() && defaults.last().first().toBool() == false, kWaitMs);
        m_server.pactl({"set-default-sink", "test_sink"});

        // Drops the signals from the arrival of the sink, so that the wait below can be met only
        // by a later one.
        changed.clear();
        m_server.pactl({"unload-module", QString::fromUtf8(module)});
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, kWaitMs);
        QVERIFY(!AudioOutput::availableOutputDevices().contains(MediaDeviceInfo("second", "Second")));
    }

    // Streams opened one after another on the shared connection ask the
    // server only what changed since the last one.
    void theStreamConnectionKeepsAnswersUntilTheServerAnnouncesAChange()
    {
        PulseAudioConnection connection("KeptAnswers");
        QVERIFY(connection.connectAndWait());
        // Kept answers depend on the server's announcements: without following them, the lookups
        // further down would go on returning the old sinks.
        QVERIFY(connection.followDeviceChanges());
        // The lock is held for the whole query and released on return, so the connection is free
        // between two polls. A failed query gives a text that matches no sink name, and so fails
        // the comparison.
        const auto defaultSink = [&connection]() {
            PulseAudioConnection::Locker locker(connection);
            QString sink;
            QString source;
            return connection.serverDefaults(&sink, &source) ? sink : QString("(failed)");
        };
        // The first argument of device() picks sinks here, not sources. An unknown name gives an
        // empty description, which tells absent from present.
        const auto sinkDescription = [&connection](const QString& name) {
            PulseAudioConnection::Locker locker(connection);
            const auto facts = connection.device(false, name);
            return facts ? facts->description : QString();
        };
        QCOMPARE(defaultSink(), QString("test_sink"));
        QCOMPARE(sinkDescription("test_sink"), QString("Null Output"));
        // The first two lookups had to ask the server. The same two again must leave this counter
        // as it is.
        const int queries = connection.queriesMade();
        QCOMPARE(defaultSink(), QString("test_sink"));
        QCOMPARE(sinkDescription("test_sink"), QString("Null Output"));
        QCOMPARE(connection.queriesMade(), queries);

        // A sink that comes, becomes the default and goes again.
        QCOMPARE(sinkDescription("second"), QString());
        const QByteArray module = loadSecondSink();
        QVERIFY(!module.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(sinkDescription("second"), QString("Second"), kWaitMs);
        m_server.pactl({"set-default-sink", "second"});
        QTRY_COMPARE_WITH_TIMEOUT(defaultSink(), QString("second"), kWaitMs);
        m_server.pactl({"set-default-sink", "test_sink"});
        QTRY_COMPARE_WITH_TIMEOUT(defaultSink(), QString("test_sink"), kWaitMs);
        m_server.pactl({"unload-module", QString::fromUtf8(module)});
        QTRY_COMPARE_WITH_TIMEOUT(sinkDescription("second"), QString(), kWaitMs);
        QCOMPARE(sinkDescription("test_sink"), QString("Null Output"));
    }

    void aSoundPlaysInFullOnTheSinkAndThePlayerEnds()
    {
        MonitorRecorder recorder;
        // Recording starts before the sound, or its beginning would be missing from the count.
        QVERIFY(recorder.start());
        MessageCapture capture;
        // 400 ms at 48 kHz are 19200 frames, and the slack of 30 ms is 1440, so the wait below
        // ends at 17760 sounding frames.
        const int soundFrames = 48000 * 4 / 10;
        const int slackFrames = 48000 * 3 / 100;
        SoundEffectPlayer::play(writeWave("short.wav", 400), MediaDeviceInfo(), 1.0);
        // The player ends: its output goes once the sink has played the sound.
        QTRY_VERIFY_WITH_TIMEOUT(capture.containsAnywhere("Destroyed output audio device"), kWaitMs);
        // The sink's monitor hears it a moment later; a sound cut short never
        // gets there.
        double peak = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            MonitorRecorder::soundingFrames(recorder.recording(), &peak) >= soundFrames - slackFrames, kWaitMs);
        recorder.stop();
        // The wait only set a lower bound. With the recording stopped, the final count is also
        // checked from above: a sound played twice or stretched would reach 20640 frames or more.
        const int frames = MonitorRecorder::soundingFrames(recorder.recording(), &peak);
        QVERIFY2(qAbs(frames - soundFrames) < slackFrames, qPrintable(QString::number(frames)));
        QVERIFY2(peak > 0.125 && peak < 0.5, qPrintable(QString::number(peak)));
    }

    // Sounds that overlap share the player's thread and one connection to
    // the server; once they are over, their threads and streams are gone.
    void overlappingSoundsShareOneThreadAndConnection()
    {
        // One sound first, for what the process sets up once (the device watcher).
        SoundEffectPlayer::play(writeWave("first.wav", 100), MediaDeviceInfo(), 1.0);
        // Sounds, streams and connections must all be gone before threads are counted, or
        // leftovers would raise the baseline and hide extra threads later.
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks().size(), 0, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(streamConnections(), 0, kWaitMs);
        const int before = process_threads::count();

        // Five seconds keep all eight sounds playing while the server is asked about them, which
        // takes a process each time.
        const QString sound = writeWave("overlap.wav", 5000);
        for (int i = 0; i < 8; ++i)
            SoundEffectPlayer::play(sound, MediaDeviceInfo(), 1.0);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks().size(), 8, kWaitMs);
        // The player's thread and the connection's.
        QVERIFY2(process_threads::count() <= before + 2,
                 qPrintable(QStringLiteral("%1 threads, %2 before").arg(process_threads::count()).arg(before)));
        QCOMPARE(streamConnections(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, kWaitMs);
        // The thread count has to return to exactly the baseline; a thread left behind by any
        // sound would keep it above.
        QTRY_COMPARE_WITH_TIMEOUT(process_threads::count(), before, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks().size(), 0, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(streamConnections(), 0, kWaitMs);
    }

    void aNewDefaultSinkMovesAnOutputOnTheDefaultDevice()
    {
        const QByteArray module = loadSecondSink();
        m_server.pactl({"set-default-sink", "test_sink"});
        AudioDevicesMonitor watcherStarter;
        // The default is switched only after the watcher is connected, so the switch cannot go
        // unnoticed.
        QTRY_VERIFY_WITH_TIMEOUT(deviceWatcherConnected(), kWaitMs);
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo(), new WaveformFrameSource(m_longSound, nullptr),
                               nullptr);
        endpoint.start();
        // The stream must be on the first sink before the default changes; otherwise it could open
        // directly on the second and prove no move.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks(), QStringList{"test_sink"}, kWaitMs);
        m_server.pactl({"set-default-sink", "second"});
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks(), QStringList{"second"}, kWaitMs);
        m_server.pactl({"set-default-sink", "test_sink"});
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks(), QStringList{"test_sink"}, kWaitMs);
    }

    void aVanishedNamedSinkIsRetriedUntilItReturns()
    {
        QByteArray module = loadSecondSink();
        MessageCapture capture;
        // The device is named here, unlike the default-constructed one in the previous test, so
        // the endpoint is bound to this sink and must not follow the default.
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo("second", "Second"),
                               new WaveformFrameSource(m_longSound, nullptr), nullptr);
        endpoint.start();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks(), QStringList{"second"}, kWaitMs);

        m_server.pactl({"unload-module", QString::fromUtf8(module)});
        // Not moved to the default sink: retried, with the lookup logged each time.
        QTRY_VERIFY_WITH_TIMEOUT(capture.count(QtWarningMsg) >= 2, kWaitMs);
        QVERIFY(capture.contains(QtWarningMsg, "Failed to find audio device"));
        QVERIFY(m_server.sinkInputSinks().isEmpty());

        // The endpoint is not started again: its own retries find the sink by name, although the
        // reloaded module is a new one. The sink stays loaded at the end and init() unloads it
        // before the next test.
        module = loadSecondSink();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks(), QStringList{"second"}, kWaitMs);
        QVERIFY(endpoint.hasStream());
    }

    void aCaptureEndpointDeliversTenMillisecondFramesFromTheMonitor()
    {
        // A capture endpoint gets no frame source; its audio comes out through the audioFrameReady
        // signal.
        AudioEndpoint endpoint(audio_kit::Loopback, MediaDeviceInfo(), nullptr, nullptr);
        QSignalSpy frames(&endpoint, &AudioEndpoint::audioFrameReady);
        endpoint.start();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
        const auto frame = frames.at(1).at(0).value<AudioFrame>();
        QCOMPARE(frame.format(), AudioFrameFormat(AudioFrameFormat::Int16, 48000, 1));
        // 10 ms at 48 kHz are 480 mono frames of 2 bytes, 960 bytes.
        QCOMPARE(frame.data().size(), 960);
    }

    void aRestartedServerIsPlayedOnAgain()
    {
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo(), new WaveformFrameSource(m_longSound, nullptr),
                               nullptr);
        endpoint.start();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks(), QStringList{"test_sink"}, kWaitMs);
        m_server.kill();
        // The loss of the stream is awaited before the server starts again, so the endpoint is
        // known to have noticed the outage and the stream seen afterwards is a new one.
        QTRY_VERIFY_WITH_TIMEOUT(!endpoint.hasStream(), kWaitMs);
        QVERIFY2(m_server.start(), qPrintable(m_server.why()));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks(), QStringList{"test_sink"}, kWaitMs);
    }
};

OC_TEST_GUILESS_MAIN(TestPulseAudioStreams)
#include "tst_PulseAudioStreams.moc"
