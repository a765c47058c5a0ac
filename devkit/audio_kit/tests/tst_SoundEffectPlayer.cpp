#include "audio_kit/SoundEffectPlayer.h"
#include "audio_kit/audio_devices/impl/WaveformCache.h"
#include "audio_kit/audio_devices_monitor/AudioDevicesMonitor.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "ProcessThreads.h"
#include "audio/FakeAudioBackend.h"
#include "audio/TestWaves.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstring>

using audio_kit_impl::WaveformCache;
using av_media_kit::AudioFrameFormat;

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
        const QString path = writeWave("tone.wav", test_waves::sineWave(44100, 1, 300));
        QElapsedTimer clock;
        clock.start();
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        QTRY_COMPARE(backend.streamsOpened(), 1);
        // The output lives until the sound has been played, then goes with its stream.
        QTRY_COMPARE_WITH_TIMEOUT(backend.openStreamCount(), 0, 30000);
        QVERIFY(clock.elapsed() >= 300);
        QTRY_VERIFY(capture.containsAnywhere("Destroyed output audio device"));

        const FakeAudioBackend::Stream stream = backend.streams().first();
        QCOMPARE(stream.mode, audio_kit::SoundEffect);
        const int frames = test_waves::framesAbove(stream.played, 0.0f);
        QVERIFY2(qAbs(frames - 48000 * 3 / 10) < 144, qPrintable(QString::number(frames)));
        // A mono file reaches both channels at -3 dB (the centre mix level).
        const float peak = test_waves::peakOfFloats(stream.played);
        QVERIFY2(qAbs(peak - 0.5f * float(M_SQRT1_2)) < 0.02f, qPrintable(QString::number(peak)));
    }

    // A loaded machine or a slow sink plays slower than the wall clock: the
    // sound still gets every frame, and its output goes once the last one
    // has been played, long before the limit.
    void aSlowDeviceGetsTheWholeSoundBeforeTheOutputGoes()
    {
        FakeAudioBackend backend;
        backend.setDeviceSpeed(0.25);
        const QString path = writeWave("slow.wav", test_waves::sineWave(44100, 1, 300));
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        QTRY_COMPARE(backend.streamsOpened(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, 30000);
        // The stream closes just after its sound's end.
        QTRY_COMPARE(backend.openStreamCount(), 0);

        const FakeAudioBackend::Stream stream = backend.streams().first();
        const int frames = test_waves::framesAbove(stream.played, 0.0f);
        QVERIFY2(qAbs(frames - 48000 * 3 / 10) < 144, qPrintable(QString::number(frames)));
        // Ended by the played sound, not by the limit: the limit would have
        // let the device play (300 + 5000) / 4 ms, over a second.
        const qint64 playedMs = stream.nativeFormat.bytesToMilliseconds(int(stream.played.size()));
        QVERIFY2(playedMs < 800, qPrintable(QString::number(playedMs)));
    }

    // A device that takes the stream but never plays it cannot hold the
    // sound for ever: the output goes at the limit after the sound's length.
    void aStalledDeviceEndsTheSoundAtTheLimit()
    {
        FakeAudioBackend backend;
        backend.setDeviceSpeed(0);
        const QString path = writeWave("stalled.wav", test_waves::sineWave(44100, 1, 100));
        QElapsedTimer clock;
        clock.start();
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        QTRY_COMPARE(backend.streamsOpened(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, 30000);
        // A timer of seconds may fire up to 5 % early.
        QVERIFY(clock.elapsed() >= (100 + SoundEffectPlayer::kLongestTailMs) * 19 / 20);
        QTRY_COMPARE(backend.openStreamCount(), 0);
        QVERIFY(backend.streams().first().played.isEmpty());
    }

    // A sound asked for while the player waits (on a sound system slow to
    // open the sound before it) has its limit counted from its request:
    // once it could no longer be played out by then, it is dropped rather
    // than played late.
    void aSoundHeldUpPastItsLimitIsDropped()
    {
        FakeAudioBackend backend;
        MessageCapture capture;
        const QString path = writeWave("held.wav", test_waves::sineWave(44100, 1, 100));
        backend.setStreamOpeningDelayMs(SoundEffectPlayer::kLongestTailMs + 500);
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        QTRY_COMPARE_WITH_TIMEOUT(backend.streamsOpened(), 1, 30000);
        backend.setStreamOpeningDelayMs(0);
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, 30000);
        QCOMPARE(backend.streamsOpened(), 1);
        QCOMPARE(capture.texts().filter("Sound dropped, requested").size(), 1);
    }

    void playsOverlapAndTakeTheirVolumeAndDevice()
    {
        FakeAudioBackend backend;
        const MediaDeviceInfo usb("usb", "USB Headset");
        backend.setOutputDevices({MediaDeviceInfo("fake-speakers", "Fake Speakers"), usb}, "fake-speakers");
        const QString path = writeWave("long.wav", test_waves::sineWave(44100, 1, 600));
        SoundEffectPlayer::play(path, usb, 0.5);
        SoundEffectPlayer::play(path, usb, 0.5);
        QTRY_COMPARE(backend.openStreamCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(backend.openStreamCount(), 0, 30000);
        for (const FakeAudioBackend::Stream& stream : backend.streams()) {
            QCOMPARE(stream.deviceId, QString("usb"));
            QVERIFY(qAbs(test_waves::peakOfFloats(stream.played) - 0.25f * float(M_SQRT1_2)) < 0.02f);
        }
    }

    // A busy site plays sounds all day, often several at once: they share one
    // player thread, and once they are over nothing of them is left.
    void overlappingSoundsShareOneThreadAndLeaveNothing()
    {
        FakeAudioBackend backend;
        MessageCapture capture;
        const QString path = writeWave("overlap.wav", test_waves::sineWave(44100, 1, 600));
        // The player of the sounds before ends with them.
        QTRY_COMPARE(process_threads::countNamed("SoundEffectPlay"), 0);
        for (int i = 0; i < 8; ++i)
            SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        QCOMPARE(SoundEffectPlayer::soundsInProgress(), 8);
        QTRY_COMPARE(backend.openStreamCount(), 8);
        QCOMPARE(process_threads::countNamed("SoundEffectPlay"), 1);

        QTRY_COMPARE_WITH_TIMEOUT(backend.openStreamCount(), 0, 30000);
        QTRY_COMPARE(SoundEffectPlayer::soundsInProgress(), 0);
        QTRY_COMPARE(process_threads::countNamed("SoundEffectPlay"), 0);
        QCOMPARE(capture.texts().filter("Destroyed output audio device").size(), 8);
        for (const FakeAudioBackend::Stream& stream : backend.streams())
            QVERIFY(test_waves::framesAbove(stream.played, 0.0f) > 48000 / 2);

        // The next sound starts a player again.
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        QTRY_COMPARE(backend.streamsOpened(), 9);
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, 30000);
    }

    // The thread of the last sound still closes its stream, and with it the
    // connection to the sound server, which a busy machine can be slow at:
    // the GUI thread goes on meanwhile, and the player goes once it is done.
    void theCallerNeverWaitsForThePlayerToEnd()
    {
        FakeAudioBackend backend;
        MessageCapture capture;
        const QString path = writeWave("short.wav", test_waves::sineWave(44100, 1, 50));
        QTRY_COMPARE(process_threads::countNamed("SoundEffectPlay"), 0);
        backend.holdStreamClosing(true);
        const auto letGo = qScopeGuard([&backend] { backend.holdStreamClosing(false); });
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        QTRY_COMPARE_WITH_TIMEOUT(backend.streamsClosing(), 1, 30000);
        QTRY_COMPARE(SoundEffectPlayer::soundsInProgress(), 0);
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(backend.streamsClosing(), 1);
        QCOMPARE(process_threads::countNamed("SoundEffectPlay"), 1);

        backend.holdStreamClosing(false);
        QTRY_COMPARE(process_threads::countNamed("SoundEffectPlay"), 0);
        QCOMPARE(backend.openStreamCount(), 0);
        QVERIFY(!capture.containsAnywhere("Failed to gracefully wait for thread quit..."));
        // The next sound starts a player again.
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
        QTRY_COMPARE(backend.streamsOpened(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, 30000);
    }

    // A busy site plays the same file many times a second: it is converted
    // once per device format and volume, and every play gets all of it.
    void soundsOfOneFileShareOneConversionPerFormatAndVolume()
    {
        FakeAudioBackend backend;
        const QString path = writeWave("shared.wav", test_waves::sineWave(44100, 1, 200));
        const int before = WaveformCache::instance().conversions();
        for (double volume : {0.5, 0.5, 1.0, 0.5}) {
            SoundEffectPlayer::play(path, MediaDeviceInfo(), volume);
            QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, 30000);
        }
        backend.setNativeFormat(AudioFrameFormat(AudioFrameFormat::Int16, 44100, 2));
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 0.5);
        QTRY_COMPARE_WITH_TIMEOUT(SoundEffectPlayer::soundsInProgress(), 0, 30000);
        QCOMPARE(WaveformCache::instance().conversions() - before, 3);

        const QList<FakeAudioBackend::Stream> streams = backend.streams();
        QCOMPARE(streams.size(), 5);
        for (const FakeAudioBackend::Stream& stream : streams.mid(0, 4)) {
            const int frames = test_waves::framesAbove(stream.played, 0.0f);
            QVERIFY2(qAbs(frames - 48000 / 5) < 144, qPrintable(QString::number(frames)));
        }
        QVERIFY(qAbs(test_waves::peakOfFloats(streams.at(3).played) - 0.25f * float(M_SQRT1_2)) < 0.02f);
        QVERIFY(qAbs(test_waves::peakOfFloats(streams.at(2).played) - 0.5f * float(M_SQRT1_2)) < 0.02f);
        QVERIFY(qAbs(test_waves::peakOfFloats(streams.at(0).played) - 0.25f * float(M_SQRT1_2)) < 0.02f);
        QCOMPARE(streams.at(4).nativeFormat, AudioFrameFormat(AudioFrameFormat::Int16, 44100, 2));
    }

    void aFileThatCannotPlayOpensNoStream_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.wav" << QByteArray() << "Error opening file:";
        QByteArray empty = test_waves::sineWave(44100, 1, 0);
        QTest::newRow("no samples") << "empty.wav" << empty << QString();
        QByteArray wide = test_waves::sineWave(44100, 1, 10);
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
        SoundEffectPlayer::play(writeWave("next.wav", test_waves::sineWave(44100, 1, 20)), MediaDeviceInfo(), 1.0);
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
