/*
 * Checks the byte queue and the fader that work on plain sample buffers, without any sound device.
 * The ring tests follow its fill level and the order of bytes across the wrap. The fader tests
 * build buffers of constant level, let process() change them in place and read single frames back
 * as fractions of full scale, so the values they read are the gain curve itself. One fader is
 * carried through several buffers, because each call depends on the state the previous one left.
 */
#include "audio_kit/audio_devices/impl/AudioFader.h"
#include "audio_kit/audio_devices/impl/RingBuffer.h"

#include "OcTest.h"

#include <QTest>

#include <cstring>
#include <numeric>

using audio_kit_impl::AudioFader;
using audio_kit_impl::RingBuffer;
using av_media_kit::AudioFrameFormat;

namespace tst_ring_buffer_and_fader {

// Stereo frames whose samples are all `level` (full scale 1.0).
QByteArray constantFrames(AudioFrameFormat::SampleFormat format, int frames, double level)
{
    const AudioFrameFormat f(format, 48000, 2);
    QByteArray bytes(qsizetype(frames) * f.bytesPerFrame(), '\0');
    for (int i = 0; i < frames * 2; ++i) {
        // The loop counts samples, two to a frame, so the offset is in bytes per sample. Copying
        // with memcpy() works for every sample type without regard to alignment.
        char* at = bytes.data() + i * f.bytesPerSample();
        if (format == AudioFrameFormat::Int16) {
            // The cast cuts off the fraction: level 0.5 gives 16383, which reads back as 0.49998.
            // Comparisons of faded samples therefore allow a small error.
            const qint16 v = qint16(level * 32767);
            std::memcpy(at, &v, sizeof v);
        } else if (format == AudioFrameFormat::Int32) {
            const qint32 v = qint32(level * 2147483647.0);
            std::memcpy(at, &v, sizeof v);
        } else if (format == AudioFrameFormat::Float) {
            const float v = float(level);
            std::memcpy(at, &v, sizeof v);
        } else {
            const double v = level;
            std::memcpy(at, &v, sizeof v);
        }
    }
    return bytes;
}

// The first channel of one frame, as a fraction of full scale.
double sampleAt(const QByteArray& bytes, AudioFrameFormat::SampleFormat format, int frame)
{
    const AudioFrameFormat f(format, 48000, 2);
    const char* at = bytes.constData() + frame * f.bytesPerFrame();
    switch (format) {
    case AudioFrameFormat::Int16: {
        qint16 v;
        std::memcpy(&v, at, sizeof v);
        // Divides by the same factor that constantFrames() multiplies with, so level 1.0 comes
        // back as exactly 1.0.
        return v / 32767.0;
    }
    case AudioFrameFormat::Int32: {
        qint32 v;
        std::memcpy(&v, at, sizeof v);
        return v / 2147483647.0;
    }
    case AudioFrameFormat::Float: {
        float v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    default: {
        double v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    }
}

} // namespace tst_ring_buffer_and_fader

class TestRingBufferAndFader : public QObject
{
    Q_OBJECT

private slots:
    void theRingHoldsItsCapacityAndNoMore()
    {
        RingBuffer ring(100);
        QCOMPARE(ring.capacity(), 100);
        QVERIFY(ring.isEmpty());
        char out[200];
        QCOMPARE(ring.read(out, 10), 0);

        const QByteArray data(150, 'a');
        // A write that does not fit is cut, not refused: 100 of the 150 bytes are taken and the
        // return value says so.
        QCOMPARE(ring.write(data.constData(), 150), 100);
        QVERIFY(ring.isFull());
        QCOMPARE(ring.write("b", 1), 0);
        QCOMPARE(ring.read(out, 1), 1);
        QVERIFY(!ring.isFull());
        QCOMPARE(ring.write("b", 1), 1);
        QCOMPARE(ring.usedBytes(), 100);
        // Asking for more than is stored returns what is there: 99 of the first bytes, then the
        // 'b' written into the freed place.
        QCOMPARE(ring.read(out, 200), 100);
        QVERIFY(ring.isEmpty());
        QCOMPARE(out[99], 'b');
    }

    void aWrapKeepsTheBytesInOrder()
    {
        // Write index 95, read index 20 in a 101-byte ring: 6 bytes at the
        // end, 4 at the start.
        RingBuffer ring(100);
        char scratch[100];
        const QByteArray filler(95, 'x');
        QCOMPARE(ring.write(filler.constData(), 95), 95);
        QCOMPARE(ring.read(scratch, 20), 20);
        QCOMPARE(ring.write("0123456789", 10), 10);
        QCOMPARE(ring.usedBytes(), 85);
        // The 75 filler bytes still come first. Reading them moves the read index to 95, so the
        // next read itself crosses the end of the storage.
        QCOMPARE(ring.read(scratch, 75), 75);
        char out[10];
        QCOMPARE(ring.read(out, 10), 10);
        QCOMPARE(QByteArray(out, 10), QByteArray("0123456789"));
        QVERIFY(ring.isEmpty());
    }

    void theFaderRampsEverySampleFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("Int16") << int(AudioFrameFormat::Int16);
        QTest::newRow("Int32") << int(AudioFrameFormat::Int32);
        QTest::newRow("Float") << int(AudioFrameFormat::Float);
        QTest::newRow("Double") << int(AudioFrameFormat::Double);
    }

    void theFaderRampsEverySampleFormat()
    {
        using namespace tst_ring_buffer_and_fader;
        QFETCH(int, format);
        const auto sampleFormat = AudioFrameFormat::SampleFormat(format);
        AudioFader fader(AudioFrameFormat(sampleFormat, 48000, 2));
        QVERIFY(fader.isFadeInPending());

        // Fade-in: from silence, half way at frame 240, nearly full at 479.
        QByteArray in = constantFrames(sampleFormat, 480, 1.0);
        // The size is in bytes, and the last argument tells whether this buffer emptied the ring.
        // With false, only the pending fade-in is applied.
        fader.process(in.data(), int(in.size()), false);
        QVERIFY(!fader.isFadeInPending());
        QCOMPARE(sampleAt(in, sampleFormat, 0), 0.0);
        // The gain at frame i is i / 480, as the ramp spans the whole buffer: 240 / 480 is 0.5,
        // and the last frame gets 479 / 480, about 0.998.
        QVERIFY(qAbs(sampleAt(in, sampleFormat, 240) - 0.5) < 1e-3);
        QVERIFY(qAbs(sampleAt(in, sampleFormat, 479) - 479.0 / 480) < 1e-3);

        // Steady: untouched.
        QByteArray steady = constantFrames(sampleFormat, 480, 0.5);
        const QByteArray before = steady;
        fader.process(steady.data(), int(steady.size()), false);
        // An exact comparison: with no fade due, not even rounding may alter the samples.
        QCOMPARE(steady, before);

        // The buffer that empties the ring falls to silence and arms a fade-in.
        QByteArray out = constantFrames(sampleFormat, 480, 1.0);
        fader.process(out.data(), int(out.size()), true);
        QVERIFY(qAbs(sampleAt(out, sampleFormat, 0) - 1.0) < 1e-3);
        // Falling, the gain is (480 - i) / 480, so the last frame keeps 1 / 480 and the next one
        // would be silent.
        QVERIFY(qAbs(sampleAt(out, sampleFormat, 479) - 1.0 / 480) < 1e-3);
        QVERIFY(fader.isFadeInPending());

        // Nothing read: nothing changes, the fade-in stays pending.
        fader.process(out.data(), 0, true);
        QVERIFY(fader.isFadeInPending());
    }

    // Buffers longer than the longest ramp fade over its length only: the
    // start and the end sound the same as with short buffers.
    void aLongBufferRampsOnlyOverTheLongestRamp()
    {
        using namespace tst_ring_buffer_and_fader;
        const auto format = AudioFrameFormat::Int16;
        AudioFader fader(AudioFrameFormat(format, 48000, 2));
        // The ramp length in frames. It has to stay below the 9600 frames of the buffer, or there
        // would be no full-level part to check.
        const int ramp = 48000 * AudioFader::kLongestRampMs / 1000;
        const int frames = 9600; // 200 ms

        QByteArray in = constantFrames(format, frames, 1.0);
        fader.process(in.data(), int(in.size()), false);
        QCOMPARE(sampleAt(in, format, 0), 0.0);
        QVERIFY(qAbs(sampleAt(in, format, ramp / 2) - 0.5) < 1e-3);
        // From this frame on the gain is full, up to the end of the buffer.
        QVERIFY(qAbs(sampleAt(in, format, ramp) - 1.0) < 1e-3);
        QVERIFY(qAbs(sampleAt(in, format, frames - 1) - 1.0) < 1e-3);

        QByteArray out = constantFrames(format, frames, 1.0);
        fader.process(out.data(), int(out.size()), true);
        QVERIFY(qAbs(sampleAt(out, format, 0) - 1.0) < 1e-3);
        // The fall covers the last ramp frames only, so the frame just before them is still at
        // full level. Half a ramp before the end the gain is 0.5, and the last frame has 1 / ramp.
        QVERIFY(qAbs(sampleAt(out, format, frames - ramp - 1) - 1.0) < 1e-3);
        QVERIFY(qAbs(sampleAt(out, format, frames - ramp / 2) - 0.5) < 1e-3);
        QVERIFY(qAbs(sampleAt(out, format, frames - 1) - 1.0 / ramp) < 1e-3);
        QVERIFY(fader.isFadeInPending());
    }
};

OC_TEST_GUILESS_MAIN(TestRingBufferAndFader)
#include "tst_RingBufferAndFader.moc"
