#include "audio_kit/SoundEffectPlayer.h"
#include "audio_devices_monitor/AudioDevicesMonitor.h"

#include "ExecutionMonitor.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "audio/FakeAudioBackend.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>

using av_media_kit::AudioFrameFormat;

namespace tst_sound_effect_player {

// A 44.1 kHz mono 16-bit WAV file of `ms` milliseconds at half scale.
QByteArray halfScaleWave(int ms)
{
    const quint32 frames = quint32(44100 * ms / 1000);
    QByteArray data(qsizetype(frames) * 2, '\0');
    auto* samples = reinterpret_cast<qint16*>(data.data());
    for (quint32 i = 0; i < frames; ++i)
        samples[i] = qToLittleEndian<qint16>(qint16(16384 * std::sin(2 * M_PI * 440 * i / 44100.0)));
    QByteArray header("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data", 40);
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(quint32(data.size()), size.data());
    return header + size + data;
}

float peakOf(const QByteArray& stereoFloat)
{
    float peak = 0;
    const auto* samples = reinterpret_cast<const float*>(stereoFloat.constData());
    for (qsizetype i = 0; i < stereoFloat.size() / 4; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

int soundingFrames(const QByteArray& stereoFloat)
{
    const auto* samples = reinterpret_cast<const float*>(stereoFloat.constData());
    int first = -1;
    int last = -1;
    for (int i = 0; i < int(stereoFloat.size() / 8); ++i) {
        if (samples[2 * i] != 0.0f) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace tst_sound_effect_player

using namespace tst_sound_effect_player;

class TestSoundEffectPlayer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeWave(const QString& name, const QByteArray& content)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
    }

    void aSoundPlaysInFullAndThePlayerEnds()
    {
        FakeAudioBackend backend;
        MessageCapture capture;
        const QString path = writeWave("tone.wav", halfScaleWave(300));
        QElapsedTimer clock;
        clock.start();
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        QTRY_COMPARE(backend.streamsOpened(), 1);
        // The output lives for the sound plus 500 ms, then goes with its stream.
        QTRY_COMPARE_WITH_TIMEOUT(backend.openStreamCount(), 0, 5000);
        QVERIFY(clock.elapsed() >= 750);
        QTRY_VERIFY(capture.containsAnywhere("Destroyed output audio device"));

        const FakeAudioBackend::Stream stream = backend.streams().first();
        QCOMPARE(stream.mode, audio_kit::SoundEffect);
        QVERIFY(qAbs(soundingFrames(stream.played) - 48000 * 3 / 10) < 480);
        // A mono file reaches both channels at -3 dB (the centre mix level).
        QVERIFY2(qAbs(peakOf(stream.played) - 0.5f * float(M_SQRT1_2)) < 0.02f, qPrintable(QString::number(peakOf(stream.played))));
    }

    void playsOverlapAndTakeTheirVolumeAndDevice()
    {
        FakeAudioBackend backend;
        const MediaDeviceInfo usb("usb", "USB Headset");
        backend.setOutputDevices({MediaDeviceInfo("fake-speakers", "Fake Speakers"), usb}, "fake-speakers");
        const QString path = writeWave("long.wav", halfScaleWave(600));
        SoundEffectPlayer::play(path, usb, 0.5);
        SoundEffectPlayer::play(path, usb, 0.5);
        QTRY_COMPARE(backend.openStreamCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(backend.openStreamCount(), 0, 5000);
        for (const FakeAudioBackend::Stream& stream : backend.streams()) {
            QCOMPARE(stream.deviceId, QString("usb"));
            QVERIFY(qAbs(peakOf(stream.played) - 0.25f * float(M_SQRT1_2)) < 0.02f);
        }
    }

    void aFileThatCannotPlayOpensNoStream_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.wav" << QByteArray() << "Error opening file:";
        QByteArray empty = halfScaleWave(0);
        QTest::newRow("no samples") << "empty.wav" << empty << QString();
        QByteArray wide = halfScaleWave(10);
        wide[34] = 24;
        QTest::newRow("24-bit") << "wide.wav" << wide << "Unsupported AudioFrameFormat";
    }

    void aFileThatCannotPlayOpensNoStream()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        FakeAudioBackend backend;
        MessageCapture capture;
        const QString path = content.isNull() ? m_dir.filePath(name) : writeWave(name, content);
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        if (!message.isEmpty())
            QTRY_VERIFY(capture.containsAnywhere(message));
        // The next sound's stream is the first one opened.
        SoundEffectPlayer::play(writeWave("next.wav", halfScaleWave(20)), MediaDeviceInfo(), 1.0);
        QTRY_COMPARE(backend.streamsOpened(), 1);
        QTRY_COMPARE(backend.openStreamCount(), 0);
    }

    void monitorsHearDeviceChangesFromAnotherThread()
    {
        FakeAudioBackend backend;
        auto* first = new AudioDevicesMonitor;
        AudioDevicesMonitor second;
        QSignalSpy firstDevices(first, &AudioDevicesMonitor::availableAudioDevicesChanged);
        QSignalSpy secondDevices(&second, &AudioDevicesMonitor::availableAudioDevicesChanged);
        QSignalSpy secondDefault(&second, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged);

        backend.announceDevicesChanged();
        backend.announceDevicesChanged();
        QTRY_COMPARE(secondDevices.count(), 2);
        QCOMPARE(firstDevices.count(), 2);

        delete first;
        backend.announceDefaultDeviceChanged(false);
        QTRY_COMPARE(secondDefault.count(), 1);
        QCOMPARE(secondDefault.first().first().toBool(), false);
    }
};

OC_TEST_GUILESS_MAIN(TestSoundEffectPlayer)
#include "tst_SoundEffectPlayer.moc"
