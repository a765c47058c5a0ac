/*
 * Tests AudioEndpoint against a fake backend: ring sizing and refill, playback with fades,
 * capture, and the rebuilding of streams after failures, default device changes and server
 * outages. Each test sets up the fake first, then creates endpoints that find it without being
 * handed it, and reads back what the fake recorded for each stream it opened. Streams run beside
 * the test, so most results are polled with the QTRY macros, which also keep the event loop and
 * its timers going. The retry waits of SoundServerReachability are shared by the whole process and
 * shortened once for all tests.
 */
#include "audio_kit/audio_devices/AudioFrameSource.h"
#include "audio_kit/audio_devices/WaveformFrameSource.h"
#include "audio_kit/audio_devices/impl/AudioEndpoint.h"
#include "audio_kit/audio_devices/impl/SoundServerReachability.h"
#include "audio_kit/audio_devices_monitor/AudioDevicesMonitor.h"
#include "audio_kit/AudioOutput.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "audio/FakeAudioBackend.h"
#include "audio/TestWaves.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>
#include <vector>

using audio_kit_impl::AudioEndpoint;
using audio_kit_impl::SoundServerReachability;
using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace tst_audio_endpoint {

// `frames` frames of Float stereo at 48 kHz, every sample at `level`.
class ConstantSource : public AudioFrameSource
{
public:
    ConstantSource(int frames, float level)
        : AudioFrameSource(nullptr)
        , m_remaining(frames)
        , m_level(level)
    {
    }

    bool hasMoreFrames() const override { return m_remaining > 0; }
    // Hands out at most 300 frames a call, so the endpoint has to join many small frames: 9600
    // frames take 32 calls. A frame is 8 bytes, two channels of 4-byte floats. Once the source is
    // used up, an empty AudioFrame is returned.
    AudioFrame readFrame() override
    {
        const int frames = std::min(m_remaining, 300);
        m_remaining -= frames;
        QByteArray bytes(qsizetype(frames) * 8, '\0');
        auto* samples = reinterpret_cast<float*>(bytes.data());
        for (int i = 0; i < frames * 2; ++i)
            samples[i] = m_level;
        return frames > 0 ? AudioFrame(audioFrameFormat(), bytes) : AudioFrame();
    }
    AudioFrameFormat audioFrameFormat() const override { return AudioFrameFormat(AudioFrameFormat::Float, 48000, 2); }

private:
    int m_remaining;
    float m_level;
};

// The samples stay interleaved, so frame n of a stereo stream starts at index 2 * n. Copying
// avoids reading floats through a byte pointer.
QList<float> samplesOf(const QByteArray& bytes)
{
    QList<float> samples(bytes.size() / 4);
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 4);
    return samples;
}

} // namespace tst_audio_endpoint

class TestAudioEndpoint : public QObject
{
    Q_OBJECT

private:
    // The timer is private to the endpoint and is found by its object name, which therefore has to
    // stay the same there. A missing timer would give null, which the callers do not expect.
    static QTimer* reconfigurationTimer(AudioEndpoint* endpoint)
    {
        return endpoint->findChild<QTimer*>("audioReconfigurationTimer");
    }

    // Before the first stream is opened this gives a default Stream, so that polling conditions
    // can call it at any time. Streams that failed stay in the list, and the last entry is the
    // newest one.
    static FakeAudioBackend::Stream lastStream(const FakeAudioBackend& backend)
    {
        const QList<FakeAudioBackend::Stream> streams = backend.streams();
        return streams.isEmpty() ? FakeAudioBackend::Stream() : streams.last();
    }

private slots:
    // Shortened for every test here, so that the outage tests see several shared attempts without
    // waiting for seconds.
    void initTestCase() { SoundServerReachability::setRetryIntervals(20, 160); }

    void theRingHoldsFiftyToTwoHundredMilliseconds_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<unsigned>("deviceFrames");
        QTest::addColumn<int>("frames");
        // At 48 kHz a millisecond is 48 frames. A 480-frame device buffer (10 ms) is raised to
        // 2400 frames (50 ms), but only to 1200 (25 ms) for Communication. 4000 frames (83 ms) are
        // kept, and 12000 (250 ms) are cut to 9600. A device size of 0 gets the lower limit.
        QTest::newRow("small device buffer") << int(audio_kit::SoundEffect) << 480u << 2400;
        QTest::newRow("communication") << int(audio_kit::Communication) << 480u << 1200;
        QTest::newRow("in between") << int(audio_kit::Standard) << 4000u << 4000;
        QTest::newRow("cut to 200 ms") << int(audio_kit::Standard) << 12000u << 9600;
        QTest::newRow("failed query") << int(audio_kit::Standard) << 0u << 2400;
    }

    void theRingHoldsFiftyToTwoHundredMilliseconds()
    {
        using namespace tst_audio_endpoint;
        QFETCH(int, mode);
        QFETCH(unsigned, deviceFrames);
        QFETCH(int, frames);
        QCOMPARE(AudioEndpoint::ringCapacityInFrames(audio_kit::Mode(mode), 48000, deviceFrames), frames);

        // Declared before the endpoint, the fake is there when the endpoint is constructed and is
        // destroyed after it. The same order holds in the other tests.
        FakeAudioBackend backend;
        backend.setDeviceBufferFrames(deviceFrames);
        AudioEndpoint endpoint(audio_kit::Mode(mode), MediaDeviceInfo(), new ConstantSource(100, 0.5f), nullptr);
        // The endpoint is never started, so its ring has to be sized by the constructor already.
        // The factor 8 is one Float stereo frame.
        QCOMPARE(endpoint.ringCapacityInBytes(), frames * 8);
    }

    void theRingIsRefilledAtSixtyFivePercent()
    {
        // 65 percent of 9600 is 6240. The limit itself still asks for a refill, one byte more does
        // not.
        QVERIFY(AudioEndpoint::needsRefill(6240, 9600));
        QVERIFY(!AudioEndpoint::needsRefill(6241, 9600));
        QVERIFY(AudioEndpoint::needsRefill(0, 9600));
    }

    void aSourcePlaysInFullFadedInAndThenZeros()
    {
        using namespace tst_audio_endpoint;
        FakeAudioBackend backend;
        const int frames = 48000 / 5; // 200 ms, longer than the ring
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo(), new ConstantSource(frames, 0.5f), nullptr);
        endpoint.start();
        endpoint.start(); // harmless
        // Waits for 9600 + 4800 frames, which is the whole source and at least 100 ms of what
        // follows it, so the end of the recording has to be silence.
        QTRY_VERIFY_WITH_TIMEOUT(lastStream(backend).played.size() >= (frames + 4800) * 8, 5000);
        const FakeAudioBackend::Stream stream = lastStream(backend);
        QCOMPARE(stream.deviceId, QString("fake-speakers"));
        QCOMPARE(stream.mode, audio_kit::SoundEffect);
        QVERIFY(stream.started);
        const QList<float> samples = samplesOf(stream.played);
        QCOMPARE(samples.first(), 0.0f); // faded in from silence
        // The left sample of frame 1000, about 21 ms in, where the fade has to be over.
        QCOMPARE(samples.at(2 * 1000), 0.5f); // then the source's level
        // Every source frame arrived once, the last ones faded out, then
        // silence (a moment's underrun on a busy machine costs the one frame
        // that fades in from zero).
        QVERIFY(qAbs(test_waves::framesAbove(stream.played, 0.0f) - frames) <= 10);
        QCOMPARE(samples.last(), 0.0f);
        // The second start must not have opened another stream.
        QCOMPARE(backend.streamsOpened(), 1);
        QVERIFY(endpoint.delayMs() >= 0);
    }

    void aFailedStreamIsRebuiltAfterHalfASecondAndPlaysOn()
    {
        using namespace tst_audio_endpoint;
        FakeAudioBackend backend;
        // Five seconds of sound, so the source cannot run dry while the stream is being rebuilt.
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo(), new ConstantSource(48000 * 5, 0.5f),
                               nullptr);
        endpoint.start();
        QTRY_VERIFY(lastStream(backend).callbacks > 0);

        QElapsedTimer clock;
        clock.start();
        backend.failOpenStreams();
        QTRY_VERIFY(!endpoint.hasStream());
        QVERIFY(reconfigurationTimer(&endpoint)->isActive());
        QTRY_COMPARE(backend.streamsOpened(), 2);
        // The clock was started before the failure, so a rebuild without the pause would show
        // here. 450 leaves room for a timer that fires a little early.
        QVERIFY(clock.elapsed() >= 450);
        QTRY_VERIFY(lastStream(backend).callbacks > 0);
        QVERIFY(lastStream(backend).started);
        // Two streams were opened in all, but the failed one must have been closed.
        QCOMPARE(backend.openStreamCount(), 1);
    }

    // A file played from its converted samples goes on where it stood when
    // its stream is rebuilt on a device of another format: what the lost
    // stream still held is lost with it, nothing is played twice.
    void aConvertedSoundGoesOnInTheFormatOfTheRebuiltStream()
    {
        FakeAudioBackend backend;
        QTemporaryDir dir;
        QFile file(dir.filePath("tone.wav"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(test_waves::sineWave(44100, 1, 1000));
        // Closed before the source opens it, so that the whole tone is on disk.
        file.close();
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo(), new WaveformFrameSource(file.fileName(), nullptr),
                               nullptr);
        QSignalSpy playedOut(&endpoint, &AudioEndpoint::playedOut);
        endpoint.start();
        QTRY_VERIFY_WITH_TIMEOUT(test_waves::framesAbove(lastStream(backend).played, 0.0f) >= 48000 * 3 / 10, 10000);
        // Set before the failure, so that the rebuilt stream is opened in the new format.
        backend.setNativeFormat(AudioFrameFormat(AudioFrameFormat::Float, 32000, 2));
        backend.failOpenStreams();
        QTRY_COMPARE(backend.streamsOpened(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(playedOut.count(), 1, 10000);

        const QList<FakeAudioBackend::Stream> streams = backend.streams();
        // Frames become milliseconds by the rate of each stream, 48 or 32 frames per millisecond,
        // as the two counts cannot be added directly.
        const double firstMs = test_waves::framesAbove(streams.at(0).played, 0.0f) / 48.0;
        const double secondMs = test_waves::framesAbove(streams.at(1).played, 0.0f) / 32.0;
        QCOMPARE(streams.at(1).nativeFormat.sampleRate(), 32000);
        // The ring holds at most 200 ms.
        QVERIFY2(firstMs >= 300 && secondMs >= 100 && firstMs + secondMs <= 1005 && firstMs + secondMs >= 790,
                 qPrintable(QString("%1 ms, then %2 ms").arg(firstMs).arg(secondMs)));
    }

    void aPausedStreamIsRebuiltPaused()
    {
        using namespace tst_audio_endpoint;
        FakeAudioBackend backend;
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo(), new ConstantSource(48000, 0.5f), nullptr);
        endpoint.start();
        // The pause has to be remembered by the endpoint itself, because the stream that was
        // paused is gone by the time of the rebuild.
        endpoint.pause();
        backend.failOpenStreams();
        QTRY_COMPARE(backend.streamsOpened(), 2);
        QTRY_VERIFY(endpoint.hasStream());
        QVERIFY(!lastStream(backend).started);
    }

    void aNewDefaultOutputRebuildsOnlyDefaultOutputs()
    {
        using namespace tst_audio_endpoint;
        FakeAudioBackend backend;
        const MediaDeviceInfo usb("usb", "USB Headset");
        // Both devices are present from the start. One endpoint follows the default, the other
        // names its device, which later becomes the default as well.
        backend.setOutputDevices({MediaDeviceInfo("fake-speakers", "Fake Speakers"), usb}, "fake-speakers");
        AudioEndpoint onDefault(audio_kit::SoundEffect, MediaDeviceInfo(), new ConstantSource(48000 * 5, 0.5f),
                                nullptr);
        AudioEndpoint onUsb(audio_kit::SoundEffect, usb, new ConstantSource(48000 * 5, 0.5f), nullptr);
        onDefault.start();
        onUsb.start();
        QCOMPARE(backend.streamsOpened(), 2);

        // The capture side changing leaves outputs alone.
        backend.announceDefaultDeviceChanged(true);
        // That nothing happens cannot be polled for, so the test waits a fixed time in which
        // queued signals are delivered too.
        QTest::qWait(50);
        QVERIFY(!reconfigurationTimer(&onDefault)->isActive());

        // The new default is in place before it is announced, so the rebuild finds the USB device
        // when it looks for the default.
        backend.setOutputDevices({MediaDeviceInfo("fake-speakers", "Fake Speakers"), usb}, "usb");
        backend.announceDefaultDeviceChanged(false);
        QTRY_VERIFY(reconfigurationTimer(&onDefault)->isActive());
        QVERIFY(!reconfigurationTimer(&onUsb)->isActive());
        // Two streams from the start and one rebuilt; a fourth would mean that the endpoint with
        // the named device was rebuilt too.
        QTRY_COMPARE(backend.streamsOpened(), 3);
        QCOMPARE(lastStream(backend).deviceId, QString("usb"));
        QTRY_VERIFY(lastStream(backend).callbacks > 0);
    }

    void aVanishedNamedDeviceIsRetriedUntilItReturns()
    {
        using namespace tst_audio_endpoint;
        FakeAudioBackend backend;
        const MediaDeviceInfo usb("usb", "USB Headset");
        const MediaDeviceInfo speakers("fake-speakers", "Fake Speakers");
        backend.setOutputDevices({speakers, usb}, "fake-speakers");
        AudioEndpoint endpoint(audio_kit::SoundEffect, usb, new ConstantSource(48000 * 5, 0.5f), nullptr);
        endpoint.start();
        QTRY_VERIFY(lastStream(backend).callbacks > 0);

        // Installed only once the stream plays, so the count covers just the warnings of the
        // failed rebuilds.
        MessageCapture capture;
        // The device goes before the stream fails, so even the first rebuild cannot find it.
        backend.setOutputDevices({speakers}, "fake-speakers");
        backend.failOpenStreams();
        // Two attempts, 500 ms apart, each logged; no fallback to the default.
        QTRY_VERIFY_WITH_TIMEOUT(capture.count(QtWarningMsg) >= 2, 5000);
        QVERIFY(capture.contains(QtWarningMsg, "Failed to find audio device, device: \"MediaDeviceInfo[m_id=usb"));
        // A failed lookup opens nothing, so the count is still that of the first stream.
        QCOMPARE(backend.streamsOpened(), 1);
        QCOMPARE(backend.openStreamCount(), 0);

        backend.setOutputDevices({speakers, usb}, "fake-speakers");
        QTRY_COMPARE(backend.streamsOpened(), 2);
        QCOMPARE(lastStream(backend).deviceId, QString("usb"));
        QTRY_VERIFY(lastStream(backend).callbacks > 0);
    }

    void theVolumeSetWithoutAStreamIsUsedByTheRebuiltOne()
    {
        using namespace tst_audio_endpoint;
        FakeAudioBackend backend;
        backend.setReachable(false);
        MessageCapture capture;
        AudioEndpoint endpoint(audio_kit::SoundEffect, MediaDeviceInfo(), new ConstantSource(48000, 0.5f), nullptr);
        // There is no stream to take the volume, so the endpoint has to keep it for the one opened
        // later.
        endpoint.setVolume(0.5);
        endpoint.start();
        QCOMPARE(endpoint.volume(), 0.5);
        QCOMPARE(endpoint.delayMs(), 0);
        backend.setReachable(true);
        QTRY_COMPARE(backend.streamsOpened(), 1);
        // More than 192000 bytes are 24000 frames or half a second, long enough for the fade-in to
        // be over and for the peak to show the full level.
        QTRY_VERIFY(lastStream(backend).played.size() > 48000 * 8 / 2);
        // Samples of 0.5 at volume 0.5 give 0.25.
        QVERIFY(qAbs(test_waves::peakOfFloats(lastStream(backend).played) - 0.25f) < 0.01f);
    }

    void withoutAServerOneSharedAttemptStandsInForEveryStream()
    {
        using namespace tst_audio_endpoint;
        FakeAudioBackend backend;
        backend.setReachable(false);
        MessageCapture capture;
        // Created before the endpoints, so it is already registered when the outage is noticed.
        AudioDevicesMonitor monitor;
        QSignalSpy listChanges(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged);
        std::vector<std::unique_ptr<AudioEndpoint>> endpoints;
        for (int i = 0; i < 10; ++i) {
            endpoints.push_back(std::make_unique<AudioEndpoint>(
                audio_kit::SoundEffect, MediaDeviceInfo(), new ConstantSource(48000 * 5, 0.5f), nullptr));
            endpoints.back()->start();
        }
        // Several shared attempts have to pass first; if streams retried by themselves, their
        // requests would show in the refused count below.
        QTRY_VERIFY(backend.probes() >= 4);
        // Only the first stream tried; the device list does not try either.
        QVERIFY(AudioOutput::availableOutputDevices().isEmpty());
        QCOMPARE(backend.refusedRequests(), 1);
        for (const auto& endpoint : endpoints) {
            QVERIFY(endpoint->isWaitingForSoundServer());
            // The timer for single rebuilds stays idle during an outage, as the shared attempt
            // wakes all endpoints at once.
            QVERIFY(!reconfigurationTimer(endpoint.get())->isActive());
        }
        QTRY_VERIFY(!listChanges.isEmpty());

        // The shared attempt finds the server; every stream plays on.
        backend.setReachable(true);
        QTRY_COMPARE(backend.openStreamCount(), 10);
        QTRY_VERIFY(lastStream(backend).callbacks > 0);
        // Still 1: the endpoints asked again only after the server had been found.
        QCOMPARE(backend.refusedRequests(), 1);
        // The list is announced when the server is lost and again when it is back.
        QTRY_VERIFY(listChanges.count() >= 2);
        // Logged once when the outage began and once when it ended.
        QCOMPARE(capture.count(QtCriticalMsg), 1);
        QVERIFY(capture.contains(QtCriticalMsg, "No sound server is reachable, error: \"Connection refused\""));
        QCOMPARE(capture.count(QtWarningMsg), 1);
        QVERIFY(capture.contains(QtWarningMsg, "The sound server is reachable again"));
    }

    void theSharedAttemptWaitsLongerEachTime_data()
    {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<int>("waitMs");
        // The wait starts at 1000 ms and doubles with each attempt: attempt 4 gives 1000 * 16 =
        // 16000, and attempt 5 would give 32000 and is held at 30000. Attempt 100 checks that the
        // doubling cannot overflow on the way to the limit.
        QTest::newRow("first") << 0 << 1000;
        QTest::newRow("second") << 1 << 2000;
        QTest::newRow("fifth") << 4 << 16000;
        QTest::newRow("capped") << 5 << 30000;
        QTest::newRow("far on") << 100 << 30000;
    }

    void theSharedAttemptWaitsLongerEachTime()
    {
        QFETCH(int, attempt);
        QFETCH(int, waitMs);
        // The constants are passed in explicitly, so the shortened waits from initTestCase play no
        // part.
        QCOMPARE(SoundServerReachability::retryIntervalMs(attempt, SoundServerReachability::kFirstRetryMs,
                                                          SoundServerReachability::kLongestRetryMs),
                 waitMs);
    }

    void aCaptureEndpointEmitsTenMillisecondFrames()
    {
        FakeAudioBackend backend;
        // In Loopback mode and without a source, the endpoint captures instead of playing.
        AudioEndpoint endpoint(audio_kit::Loopback, MediaDeviceInfo(), nullptr, nullptr);
        QVERIFY(endpoint.isInput());
        QSignalSpy frames(&endpoint, &AudioEndpoint::audioFrameReady);
        endpoint.start();
        QTRY_VERIFY(frames.count() >= 3);
        // The first index picks the second emission, the other its only argument used here, the
        // frame.
        const auto frame = frames.at(1).at(0).value<AudioFrame>();
        QCOMPARE(frame.format(), AudioFrameFormat(AudioFrameFormat::Int16, 48000, 1));
        // 10 ms at 48 kHz are 480 frames, which makes 960 bytes of mono Int16.
        QCOMPARE(frame.data().size(), 960);
        QCOMPARE(endpoint.delayMs(), 0);
    }

    void theOutputListsTheDefaultFirstWhenThereIsOne()
    {
        FakeAudioBackend backend;
        const MediaDeviceInfo speakers("fake-speakers", "Fake Speakers");
        // A default-constructed MediaDeviceInfo stands for the system default and comes before the
        // real devices. It is listed only while the backend names a default, so the second case
        // has the speakers alone and the third has nothing.
        QCOMPARE(AudioOutput::availableOutputDevices(), (QList<MediaDeviceInfo>{MediaDeviceInfo(), speakers}));
        backend.setOutputDevices({speakers}, QString());
        QCOMPARE(AudioOutput::availableOutputDevices(), QList<MediaDeviceInfo>{speakers});
        backend.setOutputDevices({}, QString());
        QVERIFY(AudioOutput::availableOutputDevices().isEmpty());
    }
};

OC_TEST_GUILESS_MAIN(TestAudioEndpoint)
#include "tst_AudioEndpoint.moc"
