/*
 * Checks how WaveformFrameSource reads WAV files: which headers it takes, how it cuts the samples
 * into frames, when it converts a whole sound, and that it notices a rewritten file. Most cases
 * build their bytes with waveFile(), so that a single field can be wrong while the rest stays
 * consistent, and writeFile() puts them on disk under a fresh name. The source is then built from
 * the path, and its format, duration and frames are compared with the row's values. The data
 * functions hold the cases, and the test of the same name runs once for each row.
 */
#include "audio_kit/audio_devices/WaveformFrameSource.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "audio/TestWaves.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace tst_waveform_frame_source {

using test_waves::le16;
using test_waves::le32;

// A WAV file: header, fmt chunk of fmtSize bytes, optional extra chunk,
// data chunk claiming dataSize bytes and holding `present` of them.
QByteArray waveFile(quint16 audioFormat, quint16 channels, quint32 rate, quint16 bits, quint32 dataSize,
                    qint64 present = -1, int fmtSize = 16, const QByteArray& extraChunk = {})
{
    // Byte rate and block alignment are derived from the other fields, so a row that changes the
    // rate or the channels still gets a consistent fmt chunk. For 44100 Hz, 2 channels and 16 bits
    // they are 176400 and 4; with no channels both are 0.
    QByteArray fmt = le16(audioFormat) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8)
        + le16(quint16(channels * bits / 8)) + le16(bits);
    // A longer fmt chunk is padded with zeros behind the 16 standard bytes; fmtSize must be at
    // least 16.
    fmt.append(QByteArray(fmtSize - 16, '\0'));
    // A negative count means the data chunk holds just what it claims. Otherwise the two differ,
    // which makes a truncated file.
    const QByteArray samples(present < 0 ? dataSize : present, '\x11');
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(fmtSize)) + fmt + extraChunk + "data"
        + le32(dataSize) + samples;
    // The RIFF size counts the bytes really present, so in a truncated file only the data chunk's
    // size is too large.
    return "RIFF" + le32(quint32(body.size())) + body;
}

} // namespace tst_waveform_frame_source

class TestWaveformFrameSource : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeFile(const QByteArray& content)
    {
        // Each file gets its own name. Content kept from an earlier row could otherwise be taken
        // for this one, as two files of equal size written in quick succession can look unchanged.
        static int counter = 0;
        const QString path = m_dir.filePath(QString("sound%1.wav").arg(++counter));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

private slots:
    void theHeaderIsAcceptedOrRejected_data()
    {
        using namespace tst_waveform_frame_source;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("sampleFormat");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<QString>("message");

        // With its 8-byte chunk header this takes 36 bytes, a multiple of four, and moves the data
        // chunk's header from offset 36 to 72. The 34-byte one below moves it to 70.
        const QByteArray list36 = "LIST" + le32(28) + QByteArray(28, 'x');
        const QByteArray list34 = "LIST" + le32(26) + QByteArray(26, 'x');
        QTest::newRow("canonical 16-bit stereo") << waveFile(1, 2, 44100, 16, 176400) << int(AudioFrameFormat::Int16)
                                                 << 2 << qint64(1000) << QString();
        QTest::newRow("32-bit integer") << waveFile(1, 1, 48000, 32, 19200) << int(AudioFrameFormat::Int32) << 1
                                        << qint64(100) << QString();
        QTest::newRow("32-bit float") << waveFile(3, 2, 48000, 32, 38400) << int(AudioFrameFormat::Float) << 2
                                      << qint64(100) << QString();
        QTest::newRow("64-bit float") << waveFile(3, 1, 8000, 64, 6400) << int(AudioFrameFormat::Double) << 1
                                      << qint64(100) << QString();
        QTest::newRow("a 36-byte chunk keeps the grid") << waveFile(1, 2, 44100, 16, 17640, -1, 16, list36)
                                                        << int(AudioFrameFormat::Int16) << 2 << qint64(100) << QString();
        QTest::newRow("data size 0") << waveFile(1, 2, 44100, 16, 0) << int(AudioFrameFormat::Int16) << 2
                                     << qint64(0) << QString();
        // The duration follows the bytes present, not the claim: 17640 bytes at 4 per sample frame
        // are 4410 frames, or 100 ms at 44100 Hz.
        QTest::newRow("more claimed than present") << waveFile(1, 2, 44100, 16, 0x7fffffff, 17640)
                                                   << int(AudioFrameFormat::Int16) << 2 << qint64(100) << QString();
        // Rejected rows expect 0 for sample format, channels and duration, together with the start
        // of the warning.
        QTest::newRow("extensible tag") << waveFile(0xFFFE, 2, 44100, 16, 400) << 0 << 0 << qint64(0)
                                        << "WAV contains non-PCM audio data, file:";
        QTest::newRow("8-bit") << waveFile(1, 1, 44100, 8, 400) << 0 << 0 << qint64(0)
                               << "Unsupported AudioFrameFormat, WAV file:";
        QTest::newRow("24-bit") << waveFile(1, 2, 44100, 24, 600) << 0 << 0 << qint64(0)
                                << "Unsupported AudioFrameFormat, WAV file:";
        QTest::newRow("no channels") << waveFile(1, 0, 44100, 16, 400) << 0 << 0 << qint64(0)
                                     << "Unsupported AudioFrameFormat, WAV file:";
        QTest::newRow("highest rate") << waveFile(1, 1, 384000, 16, 76800) << int(AudioFrameFormat::Int16) << 1
                                      << qint64(100) << QString();
        QTest::newRow("1 Hz") << waveFile(1, 2, 1, 16, 2400) << 0 << 0 << qint64(0)
                              << "Unsupported AudioFrameFormat, WAV file:";
        QTest::newRow("below the lowest rate") << waveFile(1, 1, 7999, 16, 400) << 0 << 0 << qint64(0)
                                               << "Unsupported AudioFrameFormat, WAV file:";
        QTest::newRow("above the highest rate") << waveFile(1, 1, 384001, 16, 400) << 0 << 0 << qint64(0)
                                                << "Unsupported AudioFrameFormat, WAV file:";
        QTest::newRow("18-byte fmt chunk") << waveFile(1, 2, 44100, 16, 400, -1, 18) << 0 << 0 << qint64(0)
                                           << "Error reading WAV, file:";
        QTest::newRow("a 34-byte chunk moves data off the grid") << waveFile(1, 2, 44100, 16, 400, -1, 16, list34)
                                                                 << 0 << 0 << qint64(0) << "Error reading WAV, file:";
        // The length is given because the literal contains zero bytes, at which it would otherwise
        // end. Eleven bytes are one short of the RIFF header with its WAVE tag.
        QTest::newRow("short file") << QByteArray("RIFF\0\0\0\0WAV", 11) << 0 << 0 << qint64(0)
                                    << "Error reading WAV header, file:";
        QTest::newRow("not a wave") << waveFile(1, 2, 44100, 16, 400).replace(8, 4, "AVI ") << 0 << 0 << qint64(0)
                                    << "Error reading WAV header, file:";
    }

    void theHeaderIsAcceptedOrRejected()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, sampleFormat);
        QFETCH(int, channels);
        QFETCH(qint64, durationMs);
        QFETCH(QString, message);

        // The capture must exist before the source, which already reports its errors while it is
        // constructed.
        MessageCapture capture;
        const QString path = writeFile(content);
        WaveformFrameSource source(path, nullptr);
        QCOMPARE(int(source.audioFrameFormat().sampleFormat()), sampleFormat);
        QCOMPARE(source.audioFrameFormat().channelCount(), channels);
        QCOMPARE(source.durationMs(), durationMs);
        // An empty message marks an accepted file, which must not cause a single warning. A data
        // size of 0 belongs here too: it is a valid sound of no length.
        if (message.isEmpty()) {
            QCOMPARE(capture.count(QtWarningMsg) + capture.count(QtCriticalMsg), 0);
        } else {
            // The message has to name the file, in the quotes that QDebug puts around a QString.
            QVERIFY(capture.containsAnywhere(message + " \"" + path + "\""));
            QVERIFY(!source.hasMoreFrames());
            QVERIFY(source.readFrame().isNull());
        }
    }

    void aMissingFileGivesNothing()
    {
        MessageCapture capture;
        WaveformFrameSource source(m_dir.filePath("missing.wav"), nullptr);
        QVERIFY(capture.contains(QtWarningMsg, "Error opening file:"));
        QVERIFY(!source.audioFrameFormat().isValid());
        QVERIFY(!source.hasMoreFrames());
        QVERIFY(source.readFrame().isNull());
    }

    void framesAreAtMost2400BytesAndEndWithTheData_data()
    {
        using namespace tst_waveform_frame_source;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("frameSizes");
        QTest::newRow("10000 bytes") << waveFile(1, 2, 44100, 16, 10000) << QList<int>{2400, 2400, 2400, 2400, 400};
        // Frames are cut by bytes, not at sample frame boundaries: seven 16-bit channels take 14
        // bytes, so 2400 bytes hold 171 whole sample frames and 6 bytes of the next. Whoever reads
        // them has to carry the rest over.
        QTest::newRow("seven channels split a frame") << waveFile(1, 7, 44100, 16, 2800) << QList<int>{2400, 400};
        QTest::newRow("a truncated file ends early") << waveFile(1, 2, 44100, 16, 100000, 3000)
                                                     << QList<int>{2400, 600};
        QTest::newRow("data size 0") << waveFile(1, 2, 44100, 16, 0) << QList<int>{};
    }

    void framesAreAtMost2400BytesAndEndWithTheData()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, frameSizes);
        WaveformFrameSource source(writeFile(content), nullptr);
        QList<int> sizes;
        // The limit lets a source that never ends fail the comparison below instead of hanging the
        // test.
        while (source.hasMoreFrames() && sizes.size() < 100) {
            const AudioFrame frame = source.readFrame();
            QVERIFY(!frame.isNull());
            QCOMPARE(frame.format(), source.audioFrameFormat());
            sizes.append(int(frame.data().size()));
        }
        QCOMPARE(sizes, frameSizes);
        QVERIFY(source.readFrame().isNull());
    }

    // A sound converted whole to a device's format is bounded: one that
    // would grow beyond the bound is converted as it plays instead.
    void aConversionBeyondItsBoundIsLeftToThePlay()
    {
        using namespace tst_waveform_frame_source;
        // 262144 bytes are 131072 samples, about 16 s at 8000 Hz. At 48000 Hz they become about
        // 786432 sample frames: 24 MiB as 8 float channels, but 6 MiB as stereo. The bound lies
        // between the two.
        const QString path = writeFile(waveFile(1, 1, 8000, 16, 256 * 1024));
        WaveformFrameSource source(path, nullptr);
        const AudioFrameFormat wide(AudioFrameFormat::Float, 48000, 8);
        QVERIFY(!source.convertTo(wide, 1.0));
        // A refused conversion leaves the source in the file's own format, and it can still be
        // converted to another one.
        QCOMPARE(source.audioFrameFormat(), AudioFrameFormat(AudioFrameFormat::Int16, 8000, 1));
        const AudioFrameFormat stereo(AudioFrameFormat::Float, 48000, 2);
        QVERIFY(source.convertTo(stereo, 1.0));
        QCOMPARE(source.audioFrameFormat(), stereo);
    }

    // A file is kept for the next sound only while it is unchanged: one
    // rewritten in place (as an operator's custom sound may be) is read anew.
    void aChangedFileIsReadAgain_data()
    {
        using namespace tst_waveform_frame_source;
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("touch");
        const QByteArray tone = test_waves::sineWave(44100, 1, 50);
        // This row and the next change the file's size as well, so they need no change of its
        // time.
        QTest::newRow("longer") << tone << test_waves::sineWave(44100, 1, 80) << false;
        QTest::newRow("other format") << tone << test_waves::sineWave(48000, 2, 20) << false;
        QTest::newRow("same length, other samples")
            << tone << test_waves::sineWave(44100, 1, 50, 0.25, 660) << true;
    }

    void aChangedFileIsReadAgain()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, touch);
        const auto samplesOf = [](const QString& path) {
            WaveformFrameSource source(path, nullptr);
            QByteArray samples;
            while (source.hasMoreFrames())
                samples.append(source.readFrame().data());
            return samples;
        };
        const QString path = writeFile(before);
        QCOMPARE(samplesOf(path), before.mid(44));
        // The second read may be served from what the first one kept, and has to give the same
        // samples.
        QCOMPARE(samplesOf(path), before.mid(44));
        {
            // The same path is truncated and rewritten, and the file is closed at the end of this
            // block, before it is read again.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
            file.write(after);
            // The same size written within one tick of the file system's clock
            // looks unchanged but for the time, so the test sets one.
            if (touch)
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        QCOMPARE(samplesOf(path), after.mid(44));
        WaveformFrameSource source(path, nullptr);
        // The rate is at offset 24, after the 12-byte RIFF header, the 8-byte chunk header, the
        // format tag and the channel count. It shows that the format is read anew too, not only
        // the samples.
        QCOMPARE(source.audioFrameFormat().sampleRate(), int(qFromLittleEndian<quint32>(after.constData() + 24)));
    }
};

OC_TEST_GUILESS_MAIN(TestWaveformFrameSource)
#include "tst_WaveformFrameSource.moc"
