#include "audio_devices/WaveformFrameSource.h"
#include "audio_devices/impl/AudioEndpoint.h"
#include "audio_devices_monitor/AudioDevicesMonitor.h"
#include "audio_kit/AudioOutput.h"
#include "audio_kit/SoundEffectPlayer.h"

#include "ExecutionMonitor.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "audio/PulseAudioTestServer.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

using audio_kit_impl::AudioEndpoint;
using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace tst_pulse_audio_streams {

// A 44.1 kHz mono 16-bit sine of 440 Hz at half scale, `ms` long.
QByteArray sineWave(int ms)
{
    const quint32 frames = quint32(qint64(44100) * ms / 1000);
    QByteArray data(qsizetype(frames) * 2, '\0');
    auto* samples = reinterpret_cast<qint16*>(data.data());
    for (quint32 i = 0; i < frames; ++i)
        samples[i] = qToLittleEndian<qint16>(qint16(16384 * std::sin(2 * M_PI * 440 * i / 44100.0)));
    QByteArray header("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data", 40);
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(quint32(data.size()), size.data());
    return header + size + data;
}

// Frames of a 16-bit mono recording from the first to the last one above
// 1 % of full scale, and the peak.
int soundingFramesOf(const QByteArray& recording, int* peak)
{
    const auto* samples = reinterpret_cast<const qint16*>(recording.constData());
    int first = -1;
    int last = -1;
    *peak = 0;
    for (int i = 0; i < int(recording.size() / 2); ++i) {
        const int level = std::abs(int(samples[i]));
        *peak = std::max(*peak, level);
        if (level > 327) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace tst_pulse_audio_streams

using namespace tst_pulse_audio_streams;

class TestPulseAudioStreams : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    PulseAudioTestServer m_server;
    QString m_longSound;

    QString writeWave(const QString& name, int ms)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(sineWave(ms));
        return file.fileName();
    }

    QByteArray loadSecondSink()
    {
        return m_server.pactl({"load-module", "module-null-sink", "sink_name=second",
                               "sink_properties=device.description=Second"}).trimmed();
    }

    // Whether the playing streams were seen on exactly these sinks within
    // the time: for states that pass.
    bool sawSinks(const QStringList& sinks, int timeoutMs = 5000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (m_server.sinkInputSinks() == sinks)
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    bool deviceWatcherConnected() const
    {
        return m_server.pactl({"list", "clients"}).contains("Operator Console devices");
    }

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
        if (!m_server.start())
            QSKIP(qPrintable("No private sound server: " + m_server.why()));
        m_longSound = writeWave("long.wav", 20000);
    }

    // Every test starts with the one null sink as the default.
    void init()
    {
        for (const QByteArray& line : m_server.pactl({"list", "short", "modules"}).split('\n')) {
            if (line.contains("sink_name=second"))
                m_server.pactl({"unload-module", QString::fromUtf8(line.split('\t').first())});
        }
        m_server.pactl({"set-default-sink", "test_sink"});
    }

    void devicesAndTheirChangesAreReported()
    {
        QCOMPARE(AudioOutput::availableOutputDevices(),
                 (QList<MediaDeviceInfo>{MediaDeviceInfo(), MediaDeviceInfo("test_sink", "Null Output")}));
        AudioDevicesMonitor monitor;
        QSignalSpy changed(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged);
        QSignalSpy defaults(&monitor, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged);
        QTRY_VERIFY(deviceWatcherConnected());

        const QByteArray module = loadSecondSink();
        QVERIFY(!module.isEmpty());
        QTRY_VERIFY(changed.count() >= 1);
        QVERIFY(AudioOutput::availableOutputDevices().contains(MediaDeviceInfo("second", "Second")));

        m_server.pactl({"set-default-sink", "second"});
        // The default source (the default sink's monitor) may follow: output last.
        QTRY_VERIFY(!defaults.isEmpty() && defaults.last().first().toBool() == false);
        m_server.pactl({"set-default-sink", "test_sink"});

        changed.clear();
        m_server.pactl({"unload-module", QString::fromUtf8(module)});
        QTRY_VERIFY(changed.count() >= 1);
        QVERIFY(!AudioOutput::availableOutputDevices().contains(MediaDeviceInfo("second", "Second")));
    }

    void aSoundPlaysInFullOnTheSinkAndThePlayerEnds()
    {
        // What the sink plays, recorded from its monitor on a thread of its
        // own, so that the waits below lose nothing.
        QThread recorderThread;
        QObject anchor;
        anchor.moveToThread(&recorderThread);
        recorderThread.start();
        QMutex lock;
        QByteArray recording;
        AudioEndpoint* recorder = nullptr;
        QMetaObject::invokeMethod(&anchor, [&]() {
            recorder = new AudioEndpoint(audio_kit::Loopback, MediaDeviceInfo(), nullptr, nullptr);
            connect(recorder, &AudioEndpoint::audioFrameReady, recorder, [&](const AudioFrame& frame) {
                QMutexLocker locker(&lock);
                recording.append(frame.data());
            });
            recorder->start();
        }, Qt::BlockingQueuedConnection);
        const auto recorded = [&]() {
            QMutexLocker locker(&lock);
            return recording;
        };
        QTRY_VERIFY(!recorded().isEmpty());

        SoundEffectPlayer::play(writeWave("short.wav", 400), MediaDeviceInfo(), 1.0);
        QVERIFY(sawSinks({"test_sink"}));
        // The player ends: its stream goes 500 ms after the sound.
        QVERIFY(sawSinks({}));
        QMetaObject::invokeMethod(&anchor, [&]() { delete recorder; }, Qt::BlockingQueuedConnection);
        recorderThread.quit();
        recorderThread.wait();
        int peak = 0;
        const int frames = soundingFramesOf(recorded(), &peak);
        QVERIFY2(qAbs(frames - 48000 * 4 / 10) < 48000 * 3 / 100, qPrintable(QString::number(frames)));
        QVERIFY2(peak > 16384 / 4 && peak < 16384, qPrintable(QString::number(peak)));
    }

    void aNewDefaultSinkMovesAnOutputOnTheDefaultDevice()
    {
        const QByteArray module = loadSecondSink();
        m_server.pactl({"set-default-sink", "test_sink"});
        AudioDevicesMonitor watcherStarter;
        QTRY_VERIFY(deviceWatcherConnected());
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo(), new WaveformFrameSource(m_longSound, nullptr),
                               nullptr);
        endpoint.start();
        QTRY_COMPARE(m_server.sinkInputSinks(), QStringList{"test_sink"});
        m_server.pactl({"set-default-sink", "second"});
        QTRY_COMPARE(m_server.sinkInputSinks(), QStringList{"second"});
        m_server.pactl({"set-default-sink", "test_sink"});
        QTRY_COMPARE(m_server.sinkInputSinks(), QStringList{"test_sink"});
    }

    void aVanishedNamedSinkIsRetriedUntilItReturns()
    {
        QByteArray module = loadSecondSink();
        MessageCapture capture;
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo("second", "Second"),
                               new WaveformFrameSource(m_longSound, nullptr), nullptr);
        endpoint.start();
        QTRY_COMPARE(m_server.sinkInputSinks(), QStringList{"second"});

        m_server.pactl({"unload-module", QString::fromUtf8(module)});
        // Not moved to the default sink: retried, with the lookup logged each time.
        QTRY_VERIFY(capture.count(QtWarningMsg) >= 2);
        QVERIFY(capture.contains(QtWarningMsg, "Failed to find audio device"));
        QVERIFY(m_server.sinkInputSinks().isEmpty());

        module = loadSecondSink();
        QTRY_COMPARE(m_server.sinkInputSinks(), QStringList{"second"});
        QVERIFY(endpoint.hasStream());
    }

    void aCaptureEndpointDeliversTenMillisecondFramesFromTheMonitor()
    {
        AudioEndpoint endpoint(audio_kit::Loopback, MediaDeviceInfo(), nullptr, nullptr);
        QSignalSpy frames(&endpoint, &AudioEndpoint::audioFrameReady);
        endpoint.start();
        QTRY_VERIFY(frames.count() >= 3);
        const auto frame = frames.at(1).at(0).value<AudioFrame>();
        QCOMPARE(frame.format(), AudioFrameFormat(AudioFrameFormat::Int16, 48000, 1));
        QCOMPARE(frame.data().size(), 960);
    }

    void aRestartedServerIsPlayedOnAgain()
    {
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo(), new WaveformFrameSource(m_longSound, nullptr),
                               nullptr);
        endpoint.start();
        QTRY_COMPARE(m_server.sinkInputSinks(), QStringList{"test_sink"});
        m_server.kill();
        QTRY_VERIFY(!endpoint.hasStream());
        QVERIFY(m_server.start());
        QTRY_COMPARE_WITH_TIMEOUT(m_server.sinkInputSinks(), QStringList{"test_sink"}, 10000);
    }
};

OC_TEST_GUILESS_MAIN(TestPulseAudioStreams)
#include "tst_PulseAudioStreams.moc"
