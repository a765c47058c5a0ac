/*
 * File helpers are checked against real files in a temporary folder: reading, writing, replacing,
 * hashing and removing, along with a few path, URL and open mode conversions and the distribution
 * channel. Fixtures are written with plain QFile, so a reading test does not depend on the writing
 * code under test. Failure tests check three things where they apply: the false result, the logged
 * message and an output argument that keeps its old value.
 */
#include "qtaux_core/misc/DistributionChannel.h"
#include "qtaux_core/misc/FileUtil.h"

#include "OcTest.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QBuffer>

#include <sys/stat.h>
#include <sys/sysmacros.h>

class tst_FileUtil : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readAll_wholeFile_data();
    void readAll_wholeFile();
    void readAll_missingFile_logsAndKeepsOutput();
    void readAll_unreadable_logsOpenFailure();

    void writeAll_replacesContent();
    void writeAll_emptyTruncates();
    void writeAll_unwritableLogsOpen();
    void writeAll_failureAtCloseIsAFailure();
    void replaceAll_deviceIsWrittenIntoNotReplaced_data();
    void replaceAll_deviceIsWrittenIntoNotReplaced();

    void int64HashCode_data();
    void int64HashCode();
    void int64HashCode_missingKeepsOutput();

    void openModeText_data();
    void openModeText();

    void filePathName_andCloseAndRemove();
    void toShortPathName_unchanged();
    void toEncodedUrlText();
    void channel();

private:
    QString write(const QString& name, const QByteArray& bytes);
    // One folder serves all tests and goes away with the test object. Files stay between tests and
    // rows, so a name used again, such as f.bin, is overwritten.
    QTemporaryDir m_dir;
};

// A fixture that cannot be written ends the whole run through qFatal. The QFile is closed when it
// goes out of scope, so the bytes are in the file before the caller uses the path.
QString tst_FileUtil::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture");
    file.write(bytes);
    return path;
}

void tst_FileUtil::init()
{
    // A failure here keeps the test function from running, so no test works with an unusable
    // folder.
    QVERIFY(m_dir.isValid());
}

void tst_FileUtil::readAll_wholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the bytes contain a zero, at which the constructor would
    // otherwise stop.
    QTest::newRow("small") << QByteArray("abc\r\n\0x", 7);
    // The file ends exactly at the chunk border, where a reader finds its end only with the next
    // read.
    QTest::newRow("exactly one chunk") << QByteArray(1048576, 'q');
    QByteArray twoChunks(1048576 + 3, 'a');
    // A different first byte in the second chunk shows whether the chunks are joined in the right
    // order and place.
    twoChunks[1048576] = 'b';
    QTest::newRow("chunk plus tail") << twoChunks;
}

void tst_FileUtil::readAll_wholeFile()
{
    QFETCH(QByteArray, bytes);
    const QString path = write("f.bin", bytes);
    // Must be replaced, not appended to, and emptied when the file is empty.
    QByteArray out("previous");
    QVERIFY(FileUtil::readAll(path, &out));
    QCOMPARE(out, bytes);
}

void tst_FileUtil::readAll_missingFile_logsAndKeepsOutput()
{
    const QString path = m_dir.filePath("missing.txt");
    QByteArray out("kept");
    QTest::ignoreMessage(QtCriticalMsg,
                         QString("File does not exist: \"%1\" .").arg(path).toUtf8().constData());
    QVERIFY(!FileUtil::readAll(path, &out));
    QCOMPARE(out, QByteArray("kept"));
}

void tst_FileUtil::readAll_unreadable_logsOpenFailure()
{
    if (geteuid() == 0)
        QSKIP("permissions do not apply to root");
    const QString path = write("locked.txt", "x");
    // The file exists but cannot be read, so the failure comes from opening it and not from the
    // check for existence.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    QByteArray out("kept");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Cannot open file: \".*locked.txt\" ; \".+\"$"));
    QVERIFY(!FileUtil::readAll(path, &out));
    QCOMPARE(out, QByteArray("kept"));
}

void tst_FileUtil::writeAll_replacesContent()
{
    // The old content is longer than the new, so bytes left over from it would show.
    const QString path = write("w.txt", "a much longer old content");
    QVERIFY(FileUtil::writeAll(path, QByteArray("new")));
    QByteArray out;
    QVERIFY(FileUtil::readAll(path, &out));
    QCOMPARE(out, QByteArray("new"));

    // Only the first three of the four characters may be written.
    QVERIFY(FileUtil::writeAll(path, "xyz!", 3));
    QVERIFY(FileUtil::readAll(path, &out));
    QCOMPARE(out, QByteArray("xyz"));
}

void tst_FileUtil::writeAll_emptyTruncates()
{
    const QString path = write("t.txt", "content");
    QVERIFY(FileUtil::writeAll(path, QByteArray()));
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

void tst_FileUtil::writeAll_unwritableLogsOpen()
{
    // The parent folders do not exist, and writing is not expected to create them.
    const QString path = m_dir.filePath("no/such/folder/x.txt");
    QTest::ignoreMessage(QtCriticalMsg, QString("Failed to open File:  \"%1\" \"wt\"").arg(path).toUtf8().constData());
    QVERIFY(!FileUtil::writeAll(path, QByteArray("x")));
}

void tst_FileUtil::writeAll_failureAtCloseIsAFailure()
{
    // A device that takes the bytes into the buffer and refuses them when
    // they are written out.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Error write to File: \"/dev/full\" ; \".+\"$"));
    QVERIFY(!FileUtil::writeAll(QStringLiteral("/dev/full"), QByteArray("abc")));
}

void tst_FileUtil::replaceAll_deviceIsWrittenIntoNotReplaced_data()
{
    QTest::addColumn<unsigned>("minor");
    QTest::addColumn<bool>("written");
    // The u suffix is needed: the test data checks each value's type against its column, which is
    // unsigned.
    QTest::newRow("device that takes the bytes") << 3u << true;
    QTest::newRow("device that refuses them") << 7u << false;
}

// A save dialog lets the user pick any name, a device too: a copy renamed
// over it would put a plain file in the device's place.
void tst_FileUtil::replaceAll_deviceIsWrittenIntoNotReplaced()
{
    QFETCH(unsigned, minor);
    QFETCH(bool, written);
    const QString path = m_dir.filePath(QStringLiteral("device-%1").arg(minor));
    // A node of the memory devices (the one of /dev/null or /dev/full).
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, minor)) != 0)
        QSKIP("Device nodes cannot be made here");
    QString error;
    QCOMPARE(FileUtil::replaceAll(path, QByteArray(100, 'x'), &error), written);
    // The error text is empty exactly when the write succeeds.
    QCOMPARE(error.isEmpty(), written);
    struct stat status
    {
    };
    // lstat looks at the name itself and does not follow a link, so a link put in the node's place
    // would be noticed.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));
    QCOMPARE(status.st_rdev, makedev(1, minor));
}

void tst_FileUtil::int64HashCode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("hash");
    // 97 * 31 + 98 = 3105, and 3105 * 31 + 99 = 96354.
    QTest::newRow("abc") << QByteArray("abc") << qint64(96354);
    QTest::newRow("0xFF is -1") << QByteArray("\xff", 1) << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(0);
    // 31^13 already overflows 64 bits: the hash must wrap, not saturate.
    QTest::newRow("wraps") << QByteArray(20, '\x7f') << qint64(3259861985936246464);
    // Eight-byte blocks, a tail and a second read chunk, negative bytes among
    // them, against the byte-at-a-time definition.
    for (const int length : {7, 8, 9, 16, 23, 1048589}) {
        // The longest length is 1048576 + 13, which leaves one block of eight bytes and five
        // single ones after the first 1048576.
        QByteArray bytes(length, Qt::Uninitialized);
        // Unsigned, because its overflow wraps by definition while signed overflow is undefined.
        quint64 h = 0;
        for (int i = 0; i < length; ++i) {
            bytes[i] = char(i * 37 + i / 5);
            // The cast to signed char makes bytes from 0x80 up negative, and widening keeps the
            // sign: 0xFF adds -1, not 255.
            h = h * 31u + quint64(qint64(static_cast<signed char>(bytes[i])));
        }
        QTest::newRow(qPrintable(QString("%1 bytes").arg(length))) << bytes << qint64(h);
    }
}

void tst_FileUtil::int64HashCode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, hash);
    const QString path = write("h.bin", bytes);
    // No row expects this value, so the empty file's 0 has to be written by the call.
    qint64 out = 12345;
    QVERIFY(FileUtil::int64HashCode(path, &out));
    QCOMPARE(out, hash);
}

void tst_FileUtil::int64HashCode_missingKeepsOutput()
{
    qint64 out = 7;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^File does not exist: "));
    QVERIFY(!FileUtil::int64HashCode(m_dir.filePath("none"), &out));
    QCOMPARE(out, qint64(7));
}

void tst_FileUtil::openModeText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    using M = QIODevice;
    QTest::newRow("rw + truncate") << int(M::ReadWrite | M::Truncate) << "rwt";
    QTest::newRow("rw") << int(M::ReadWrite) << "rw";
    QTest::newRow("rw + append ignores append") << int(M::ReadWrite | M::Append) << "rw";
    // Append wins over truncate when writing only, whereas for reading and writing it is ignored.
    QTest::newRow("w + append + truncate") << int(M::WriteOnly | M::Append | M::Truncate) << "wa";
    QTest::newRow("w + truncate") << int(M::WriteOnly | M::Truncate) << "wt";
    QTest::newRow("w") << int(M::WriteOnly) << "w";
    QTest::newRow("r") << int(M::ReadOnly) << "r";
    // Without a read or write flag the result is a null string, which is why the test compares
    // isNull as well.
    QTest::newRow("text alone") << int(M::Text) << QString();
}

void tst_FileUtil::openModeText()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    const QString got = FileUtil::openModeText(QIODevice::OpenMode(mode));
    QCOMPARE(got, text);
    QCOMPARE(got.isNull(), text.isNull());
}

void tst_FileUtil::filePathName_andCloseAndRemove()
{
    const QString path = write("r.txt", "x");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(FileUtil::filePathName(&file), path);
    QVERIFY(FileUtil::closeAndRemove(&file));
    QVERIFY(!file.isOpen());
    QVERIFY(!QFile::exists(path));

    // A QBuffer has no file name of its own, so the path has to come from the dynamic property.
    QBuffer buffer;
    const QString other = write("p.txt", "y");
    buffer.setProperty(FileUtil::filePathNameProperty, other);
    QCOMPARE(FileUtil::filePathName(&buffer), other);

    // A null device and an empty path are answered with false.
    QVERIFY(!FileUtil::closeAndRemove(nullptr));
    QVERIFY(!FileUtil::removeFile(QString()));
}

void tst_FileUtil::toShortPathName_unchanged()
{
    // The path comes back as it is, blank included, though no such file exists.
    QCOMPARE(FileUtil::toShortPathName("/no/such path/file.exe"), QString("/no/such path/file.exe"));
}

void tst_FileUtil::toEncodedUrlText()
{
    // The blank and the two UTF-8 bytes of ä are percent-encoded, while the characters that divide
    // the URL stay.
    QCOMPARE(FileUtil::toEncodedUrlText("http://example.com/a b/ä?q=1"),
             QString("http://example.com/a%20b/%C3%A4?q=1"));
}

void tst_FileUtil::channel()
{
    QCOMPARE(DistributionChannel::channelName(), QString("Web"));
    QVERIFY(DistributionChannel::isWeb());
    QVERIFY(!DistributionChannel::isAppStore());
    QVERIFY(!DistributionChannel::isGooglePlay());
    // An unknown value is logged and gets a null name.
    QTest::ignoreMessage(QtCriticalMsg, "Unprocessed DistributionChannel::ChannelType:  7");
    QVERIFY(DistributionChannel::channelName(7).isNull());
}

OC_TEST_GUILESS_MAIN(tst_FileUtil)
#include "tst_FileUtil.moc"
