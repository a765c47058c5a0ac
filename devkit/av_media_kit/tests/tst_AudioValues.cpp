/*
 * Checks the layout rules, conversions and debug text of AudioFrameFormat, the peak level of
 * AudioFrame, and the naming and lookup of MediaDeviceInfo. Three of the tests are table driven:
 * the slot ending in _data() declares columns and rows, and Qt Test then runs the slot of the same
 * name once for each row. Column names are plain strings, so those in the two slots must match.
 */
#include "av_media_kit/AudioFrame.h"
#include "av_media_kit/AudioFrameFormat.h"
#include "av_media_kit/MediaDeviceInfo.h"
#include "qtaux_core/internationalization/Tr.h"

#include "OcTest.h"
#include <QTest>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;
using F = AudioFrameFormat;

class tst_AudioValues : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, even a failed one, so the language
    // that deviceNamesAndDescription() sets does not leak into other tests.
    void cleanup() { Tr::setLanguage(Tr::English); }

    void validityAndLayout_data();
    void validityAndLayout();
    void conversions();
    void debugStream();
    void peakLevel_data();
    void peakLevel();
    void deviceNamesAndDescription();
    void findIn_data();
    void findIn();
};

void tst_AudioValues::validityAndLayout_data()
{
    // The format is kept as an int in the table and cast back to the enum in the test.
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("planar");
    QTest::addColumn<int>("bytesPerFrame");
    QTest::newRow("default") << 0 << 0 << 0 << false << false << 0;
    QTest::newRow("no sample format") << 0 << 44100 << 2 << false << false << 0;
    // The frame size needs only the sample size and the channels, 4 * 2 = 8, although the format
    // is not valid.
    QTest::newRow("planar without rate") << int(F::FloatP) << 0 << 2 << false << false << 8;
    QTest::newRow("planar without channels") << int(F::Int16P) << 8000 << 0 << false << false << 0;
    QTest::newRow("Int16 stereo") << int(F::Int16) << 44100 << 2 << true << false << 4;
    QTest::newRow("DoubleP mono") << int(F::DoubleP) << 48000 << 1 << true << true << 8;
    QTest::newRow("UInt8P 6 channels") << int(F::UInt8P) << 22050 << 6 << true << true << 6;
}

void tst_AudioValues::validityAndLayout()
{
    QFETCH(int, sampleFormat);
    QFETCH(int, rate);
    QFETCH(int, channels);
    const AudioFrameFormat format(F::SampleFormat(sampleFormat), rate, channels);
    // QTEST compares with the named column of the current row.
    QTEST(format.isValid(), "valid");
    QTEST(format.isPlanar(), "planar");
    QTEST(format.bytesPerFrame(), "bytesPerFrame");
}

void tst_AudioValues::conversions()
{
    const AudioFrameFormat cd(F::Int16, 44100, 2);
    QCOMPARE(cd.millisecondsToFrames(1000), 44100);
    // 44100 frames of 2 channels with 2 bytes each.
    QCOMPARE(cd.millisecondsToBytes(1000), 176400);
    QCOMPARE(cd.bytesToMilliseconds(176400), 1000);
    // One frame lasts about 0.02 ms, which is cut to 0.
    QCOMPARE(cd.bytesToMilliseconds(4), 0);
    QCOMPARE(cd.framesToMilliseconds(441), 10);
    // Large durations must not overflow 32 bits on the way.
    QCOMPARE(cd.millisecondsToBytes(24LL * 3600 * 1000), 24LL * 3600 * 176400);

    // Only the rate is missing. It is the divisor in the conversions to milliseconds, so these
    // must return before they divide.
    const AudioFrameFormat invalid(F::FloatP, 0, 2);
    QCOMPARE(invalid.framesToMilliseconds(100), 0);
    QCOMPARE(invalid.bytesToMilliseconds(100), 0);
    QCOMPARE(invalid.millisecondsToFrames(100), 0);
    QCOMPARE(invalid.millisecondsToBytes(100), 0);

    QVERIFY(cd == AudioFrameFormat(F::Int16, 44100, 2));
    QVERIFY(cd != AudioFrameFormat(F::Int16, 44100, 1));
}

void tst_AudioValues::debugStream()
{
    QString text;
    QDebug(&text) << AudioFrameFormat(F::FloatP, 48000, 2);
    // QDebug quotes a QString and adds a space after each item, hence the double spaces after the
    // colons and the single one at the end.
    QCOMPARE(text, QString("Sample Format:  \"FloatP\" , Sample Rate:  48000 , Channel count:  2 "));
    text.clear();
    QDebug(&text) << AudioFrameFormat();
    QCOMPARE(text, QString("Sample Format:  \"\" , Sample Rate:  0 , Channel count:  0 "));
}

namespace tst_audio_values_cpp {

// Appends the values byte for byte in the machine's own byte order. T must fit the sample format
// given to the frame, as nothing here checks it.
template <typename T>
QByteArray samples(std::initializer_list<T> values)
{
    QByteArray bytes;
    for (T v : values)
        bytes.append(reinterpret_cast<const char*>(&v), sizeof(T));
    return bytes;
}

} // namespace tst_audio_values_cpp

void tst_AudioValues::peakLevel_data()
{
    using namespace tst_audio_values_cpp;
    QTest::addColumn<AudioFrame>("frame");
    QTest::addColumn<double>("level");
    QTest::newRow("null") << AudioFrame() << 0.0;
    QTest::newRow("no data") << AudioFrame(AudioFrameFormat(F::Int16, 8000, 1), QByteArray()) << 0.0;
    // The bytes are not silence, so the expected 0 is due to the missing format alone.
    QTest::newRow("no format") << AudioFrame(AudioFrameFormat(), QByteArray(8, '\x7f')) << 0.0;
    // Only positive samples raise the level, so even -32768 leaves it at 0. Three samples in
    // stereo also leave the last frame incomplete.
    QTest::newRow("all negative") << AudioFrame(AudioFrameFormat(F::Int16, 8000, 2), samples<qint16>({-1, -32768, -5})) << 0.0;
    // UInt8 samples are not centred on 128: silence counts as a peak of 128 / 255, which gives a
    // level of about 0.85.
    QTest::newRow("UInt8 silence") << AudioFrame(AudioFrameFormat(F::UInt8, 8000, 1), QByteArray(16, char(128)))
                                   << (std::log10(128.0 / 255 * 9.9 + 0.1) + 1) / 2;
    QTest::newRow("Int16 full scale") << AudioFrame(AudioFrameFormat(F::Int16P, 8000, 2), samples<qint16>({0, 32767})) << 1.0;
    // The peak is 1/11, as -0.9 does not count: 1/11 * 9.9 + 0.1 = 1, its logarithm is 0, and (0 +
    // 1) / 2 = 0.5.
    QTest::newRow("Float one eleventh") << AudioFrame(AudioFrameFormat(F::Float, 8000, 1), samples<float>({-0.9f, 1.0f / 11})) << 0.5;
    // A peak above 1 is expected to be held at full scale.
    QTest::newRow("Double over full scale") << AudioFrame(AudioFrameFormat(F::Double, 8000, 1), samples<double>({3.0})) << 1.0;
    // 2^62 is half of the full scale of 2^63, for a level of about 0.85.
    QTest::newRow("Int64 half") << AudioFrame(AudioFrameFormat(F::Int64, 8000, 1), samples<qint64>({qint64(1) << 62}))
                                << (std::log10(0.5 * 9.9 + 0.1) + 1) / 2;
}

void tst_AudioValues::peakLevel()
{
    QFETCH(AudioFrame, frame);
    QFETCH(double, level);
    QVERIFY(qAbs(frame.peakLevel() - level) < 1e-6);
    QVERIFY(qAbs(frame.peakLevel() - level) < 1e-6); // cached value
}

void tst_AudioValues::deviceNamesAndDescription()
{
    const MediaDeviceInfo system;
    const MediaDeviceInfo speakers("id-1", "Speakers");
    QVERIFY(system.isDefaultDevice());
    QVERIFY(!speakers.isDefaultDevice());
    QCOMPARE(speakers.displayName(), QString("Speakers"));
    QCOMPARE(system.displayName(), QString("Use System Setting"));
    Tr::setLanguage(Tr::Romanian);
    // The phrase has no Romanian text, so the English one is expected.
    QCOMPARE(system.displayName(), QString("Use System Setting"));
    Tr::setLanguage(Tr::German);
    QCOMPARE(system.displayName(), QString("Systemeinstellung verwenden"));
    QCOMPARE(speakers.toString(), QString("MediaDeviceInfo[m_id=id-1, m_name=Speakers, m_displayName=Speakers]"));
    // Equality covers the id too; findIn() needs its second search by name for this case.
    QVERIFY(speakers != MediaDeviceInfo("id-2", "Speakers"));
}

void tst_AudioValues::findIn_data()
{
    QTest::addColumn<QList<MediaDeviceInfo>>("list");
    QTest::addColumn<MediaDeviceInfo>("wanted");
    QTest::addColumn<MediaDeviceInfo>("found");
    const MediaDeviceInfo system, a("a", "Headset"), b("b", "Speakers"), bMoved("b2", "Speakers");
    QTest::newRow("empty list") << QList<MediaDeviceInfo>{} << b << system;
    // The wanted device stands last, so a wrong fallback to the first entry would show.
    QTest::newRow("exact") << QList<MediaDeviceInfo>{system, a, b} << b << b;
    QTest::newRow("same name, new id") << QList<MediaDeviceInfo>{system, a, bMoved} << b << bMoved;
    QTest::newRow("gone: first entry") << QList<MediaDeviceInfo>{system, a} << b << system;
    QTest::newRow("gone, named first entry") << QList<MediaDeviceInfo>{a} << b << a;
    // The default device is in the list, yet the first entry is expected, because findIn() skips
    // both searches for it.
    QTest::newRow("default wanted") << QList<MediaDeviceInfo>{a, system} << system << a;
}

void tst_AudioValues::findIn()
{
    QFETCH(QList<MediaDeviceInfo>, list);
    QFETCH(MediaDeviceInfo, wanted);
    QFETCH(MediaDeviceInfo, found);
    QCOMPARE(MediaDeviceInfo::findIn(list, wanted), found);
}

// The Q_OBJECT class is declared in this source file, so the output of moc for it has to be
// included below.
OC_TEST_GUILESS_MAIN(tst_AudioValues)
#include "tst_AudioValues.moc"
