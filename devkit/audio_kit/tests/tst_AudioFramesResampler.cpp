/*
 * Feeds generated PCM into AudioFramesResampler through resample() and checks what comes back
 * through takeFrame(), or through writeTo() into a RingBuffer. Converted bytes wait in a queue
 * inside the resampler, and most checks compare its size, bufferedBytes(), with a count worked out
 * from the rates and frame sizes. A null frame drains the filter when a tail array is passed along
 * and is an error without one. Where a refusal is checked by its message, the MessageCapture has
 * to exist before the call that logs it.
 */
#include "audio_kit/audio_devices/impl/AudioFramesResampler.h"
#include "audio_kit/audio_devices/impl/RingBuffer.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QTest>

#include <cmath>
#include <cstring>

using audio_kit_impl::AudioFramesResampler;
using audio_kit_impl::RingBuffer;
using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace tst_audio_frames_resampler {

const AudioFrameFormat kCd(AudioFrameFormat::Int16, 44100, 2);
// A frame takes 8 bytes here (two floats) and 4 bytes in kCd (two 16-bit samples); the byte counts
// in the tests rest on these sizes.
const AudioFrameFormat kDevice(AudioFrameFormat::Float, 48000, 2);

// A 1 kHz sine at half scale, interleaved Int16 stereo.
AudioFrame sineFrame(int frames, int rate = 44100)
{
    QByteArray bytes(qsizetype(frames) * 4, '\0');
    auto* samples = reinterpret_cast<qint16*>(bytes.data());
    // Both channels get the same value, so a peak found in either one stands for the frame.
    for (int i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] = qint16(16383 * std::sin(2 * M_PI * 1000 * i / rate));
    return AudioFrame(AudioFrameFormat(AudioFrameFormat::Int16, rate, 2), bytes);
}

// The bytes must hold 32-bit floats, as kDevice output does. Empty input gives 0.
float peakOfFloats(const QByteArray& bytes)
{
    float peak = 0;
    const auto* samples = reinterpret_cast<const float*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / 4; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

} // namespace tst_audio_frames_resampler

class TestAudioFramesResampler : public QObject
{
    Q_OBJECT

private slots:
    void convertsRateFormatAndLevel_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("expectedPeak");
        // The sine peaks at 16383 of 32767, about 0.5 of full scale, so the expected peak is 0.5
        // times the clamped volume: 0.5 * 0.5 = 0.25 in the next row, 0.5 * 2 = 1.0 in the last
        // two.
        QTest::newRow("own level") << 1.0 << 0.5;
        QTest::newRow("half") << 0.5 << 0.25;
        QTest::newRow("above 2 is clamped to 2") << 3.0 << 1.0;
        QTest::newRow("twice, clipped at full scale") << 2.0 << 1.0;
    }

    void convertsRateFormatAndLevel()
    {
        using namespace tst_audio_frames_resampler;
        QFETCH(double, volume);
        QFETCH(double, expectedPeak);
        AudioFramesResampler resampler(kCd, kDevice, volume);
        QVERIFY(resampler.isInitialized());
        QCOMPARE(resampler.volume(), std::clamp(volume, 0.0, 2.0));
        QVERIFY(resampler.resample(sineFrame(44100)));
        QByteArray tail;
        // The drained samples go to the tail array and not to the queue, which is why the frame
        // count below adds both sizes.
        QVERIFY(resampler.resample(AudioFrame(), &tail)); // drain
        const int frames = (resampler.bufferedBytes() + int(tail.size())) / kDevice.bytesPerFrame();
        // One second in must be one second out, 44100 frames becoming 48000. The filter may round
        // at its edges, hence the margin of 64 frames.
        QVERIFY2(std::abs(frames - 48000) <= 64, qPrintable(QString::number(frames)));
        // The ring is sized to the whole queue so that one writeTo() can move it all; a smaller
        // one would leave part of the signal out of the peak.
        RingBuffer ring(resampler.bufferedBytes());
        QByteArray out(resampler.bufferedBytes(), '\0');
        resampler.writeTo(&ring, resampler.bufferedBytes());
        ring.read(out.data(), int(out.size()));
        QVERIFY2(std::abs(peakOfFloats(out) - expectedPeak) < 0.02, qPrintable(QString::number(peakOfFloats(out))));
    }

    void volumeZeroGivesSilenceOfTheInputLength()
    {
        using namespace tst_audio_frames_resampler;
        AudioFramesResampler resampler(kCd, kDevice, 0.0);
        QVERIFY(resampler.resample(sineFrame(4410)));
        // At volume zero the queue holds as many frames as went in, 4410, and not the 4800 that a
        // change of rate would give.
        QCOMPARE(resampler.bufferedBytes(), 4410 * kDevice.bytesPerFrame());
        const AudioFrame first = resampler.takeFrame();
        // 10 ms at 48 kHz are 480 frames of 8 bytes, 3840 zero bytes.
        QCOMPARE(first.data(), QByteArray(480 * 8, '\0'));
    }

    void setVolumeClampsAndKeepsWhatWasHeldBack()
    {
        using namespace tst_audio_frames_resampler;
        AudioFramesResampler resampler(kCd, kDevice, 1.0);
        QVERIFY(resampler.setVolume(1.0)); // unchanged: nothing to do
        QVERIFY(resampler.resample(sineFrame(4410)));
        const int before = resampler.bufferedBytes();
        // A real change of volume, here clamped to 0, flushes the filter first, so samples already
        // accepted are not lost.
        QVERIFY(resampler.setVolume(-1.0));
        QCOMPARE(resampler.volume(), 0.0);
        // The drained tail of the filter joined the queue.
        QVERIFY(resampler.bufferedBytes() > before);
        QVERIFY(resampler.isInitialized());
        QVERIFY(resampler.setVolume(5.0));
        QCOMPARE(resampler.volume(), 2.0);
    }

    void refusesWhatItCannotConvert()
    {
        using namespace tst_audio_frames_resampler;
        MessageCapture capture;
        AudioFramesResampler planar(kCd, AudioFrameFormat(AudioFrameFormat::FloatP, 48000, 2), 1.0);
        QVERIFY(!planar.isInitialized());
        QVERIFY(capture.contains(QtCriticalMsg, "Conversions to planar formats are not supported"));
        // A resampler that failed to initialize stays usable as an object: its calls return false
        // or a null frame.
        QVERIFY(!planar.resample(sineFrame(100)));
        QVERIFY(!planar.setVolume(0.5));
        QVERIFY(planar.takeFrame().isNull());

        AudioFramesResampler invalid(AudioFrameFormat(), kDevice, 1.0);
        QVERIFY(!invalid.isInitialized());
        QVERIFY(capture.contains(QtWarningMsg, "Audio frame formats are not valid, input:"));

        AudioFramesResampler resampler(kCd, kDevice, 1.0);
        // The sample rate is part of the format: a 48000 Hz frame is refused by a resampler set up
        // for 44100 Hz, although sample type and channels agree.
        QVERIFY(!resampler.resample(sineFrame(441, 48000)));
        QVERIFY(capture.contains(QtCriticalMsg, "AudioFrameFormat mismatch"));
        QVERIFY(!resampler.resample(AudioFrame()));
        QVERIFY(capture.contains(QtCriticalMsg, "AudioFrame is NULL"));
        QCOMPARE(resampler.bufferedBytes(), 0);

        const AudioFrameFormat nine(AudioFrameFormat::Int16P, 48000, 9);
        AudioFramesResampler wide(nine, kDevice, 1.0);
        // Whether nine channels can be set up at all is left open. If they can, the frame (480
        // samples of 2 bytes in each of 9 planes) must still be refused and leave nothing queued.
        if (wide.isInitialized()) {
            QVERIFY(!wide.resample(AudioFrame(nine, QByteArray(9 * 2 * 480, '\0'))));
            QCOMPARE(wide.bufferedBytes(), 0);
        }
    }

    void takesTenMillisecondFramesAndPartialRingWrites()
    {
        using namespace tst_audio_frames_resampler;
        const AudioFrameFormat cdOut(AudioFrameFormat::Int16, 44100, 2);
        AudioFramesResampler resampler(cdOut, cdOut, 1.0);
        QVERIFY(resampler.resample(sineFrame(1000)));
        const int queued = resampler.bufferedBytes();
        // 1000 frames of 4 bytes are 4000 bytes, enough for two frames of 1764 bytes with 472 left
        // over.
        QVERIFY(queued >= 1764);
        const AudioFrame frame = resampler.takeFrame();
        QCOMPARE(frame.data().size(), 1764); // 441 frames
        QCOMPARE(frame.format(), cdOut);
        QCOMPARE(resampler.bufferedBytes(), queued - 1764);
        while (!resampler.takeFrame().isNull()) {
        }
        QVERIFY(resampler.bufferedBytes() < 1764);

        // The same format passes through unchanged: what is not taken stays queued in order.
        RingBuffer sink(4096);
        // What is left is below 1764 bytes and fits the sink, so the queue is empty before the
        // order of bytes is checked.
        resampler.writeTo(&sink, resampler.bufferedBytes());
        QCOMPARE(resampler.bufferedBytes(), 0);
        const AudioFrame input = sineFrame(1000);
        const int total = int(input.data().size());
        QVERIFY(resampler.resample(input));
        QCOMPARE(resampler.bufferedBytes(), total);
        RingBuffer ring(100);
        char out[100];
        // The free space of the ring limits this write; in the one of 30 bytes further down, the
        // requested size does.
        QCOMPARE(resampler.writeTo(&ring, 1000), 100);
        QCOMPARE(resampler.bufferedBytes(), total - 100);
        QCOMPARE(ring.read(out, 100), 100);
        QCOMPARE(resampler.writeTo(&ring, 30), 30);
        QCOMPARE(ring.read(out, 100), 30);
        // The first 100 bytes went out before, so these are bytes 100 to 129 of the input.
        QCOMPARE(QByteArray(out, 30), input.data().mid(100, 30));
    }

    // One step's output is counted in 64 bits: 1 200 frames at 1 Hz become
    // 7 GB of 96 kHz eight-channel doubles, which no step may claim.
    void anOutputBeyondWhatOneStepHoldsIsRefused()
    {
        const AudioFrameFormat slow(AudioFrameFormat::Int16, 1, 1);
        AudioFramesResampler resampler(slow, AudioFrameFormat(AudioFrameFormat::Double, 96000, 8), 1.0);
        QVERIFY(resampler.isInitialized());
        MessageCapture capture;
        // 2400 bytes are 1200 mono frames, or 1200 seconds at 1 Hz. At 96000 frames a second and
        // 64 bytes a frame that makes 7372800000 bytes, beyond a 32-bit int.
        QVERIFY(!resampler.resample(AudioFrame(slow, QByteArray(2400, '\x01'))));
        QVERIFY(capture.contains(QtCriticalMsg, "is too large"));
        QCOMPARE(resampler.bufferedBytes(), 0);
    }

    void aRateBelowOneHundredGivesNoFrames()
    {
        const AudioFrameFormat slow(AudioFrameFormat::Int16, 50, 1);
        AudioFramesResampler resampler(slow, slow, 1.0);
        // 10 ms at 50 Hz is half a frame, which rounds down to none. The 100 frames queued here
        // must therefore yield a null frame and not an empty one, or a loop that takes frames
        // until null would never end.
        QVERIFY(resampler.resample(AudioFrame(slow, QByteArray(200, '\x01'))));
        QVERIFY(resampler.takeFrame().isNull());
    }
};

OC_TEST_GUILESS_MAIN(TestAudioFramesResampler)
#include "tst_AudioFramesResampler.moc"
