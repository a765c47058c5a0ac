/*
 * Runs LogFileUtil against real files to check naming, rollover by size, pruning by age, the
 * fallback folder and permissions. A test builds a config with configFor, writes through
 * LogFileUtil::write and then reads back what logFiles lists, so it needs no file name beforehand.
 * LogFileUtil keeps a current file between calls, a state shared by all tests of the process; init
 * closes it before each test. Log folders are temporary, except for the default one, which two of
 * the tests write to or change.
 */
#include "PermissionBits.h"
#include "application_logger/impl/LogFileUtil.h"

#include "OcTest.h"
#include <QDateTime>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

using application_logger_impl::LogFileUtil;

// QtTest runs the private slots as tests. init runs before each of them and before each data row,
// and a slot ending in _data supplies the rows for the slot named like it.
class TestLogFileUtil : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileNameIsUtcTime();
    void linesGoToOneNewFile();
    void rollsOverAfterPassingTheSize();
    void pruningKeepsTheNewestFiles_data();
    void pruningKeepsTheNewestFiles();
    void logFilesAreOldestFirst();
    void uncreatableFolderFallsBackToDefault();
    void logsAreForTheOwnerOnly();
};

namespace tst_log_file_util_cpp {

// The 1048576 is the size limit in bytes that the rollover test counts against. An empty folder
// stands for the default folder.
ApplicationLoggerConfig configFor(const QString& folder, int maxFiles = 10)
{
    return ApplicationLoggerConfig(false, true, LogSeverity(LogSeverity::Debug), 1048576, maxFiles,
                                   false, QString(), folder);
}

// QVERIFY returns from this helper only: a failure is recorded, but the calling test runs on.
void makeFile(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old\r\n");
    file.close();
    // Setting the time needs an open file. It is opened afresh after the close, so that no
    // buffered write comes later and replaces the time; ReadWrite, unlike WriteOnly, keeps the
    // content.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QStringList names(const QFileInfoList& infos)
{
    QStringList result;
    for (const QFileInfo& info : infos)
        result << info.fileName();
    return result;
}

// File names carry milliseconds; make sure the next one differs.
void waitForNextMillisecond()
{
    // Waiting for a different time rather than a later one also ends the loop when the clock is
    // set back.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    while (QDateTime::currentMSecsSinceEpoch() == now) {
    }
}

// A file that can't be opened reads as empty, so the caller's comparison with the expected content
// fails.
QByteArray readLogFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tst_log_file_util_cpp

void TestLogFileUtil::init()
{
    using namespace tst_log_file_util_cpp;
    LogFileUtil::closeCurrentFile();
    waitForNextMillisecond();
}

void TestLogFileUtil::fileNameIsUtcTime()
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QString name = LogFileUtil::makeLogFileName();
    QVERIFY(name.endsWith(".log"));
    // The last four characters are ".log". The format carries no zone, so the digits are first
    // read as local time.
    const QDateTime parsed =
        QDateTime::fromString(name.chopped(4), "yyyy-MM-dd-hh-mm-ss-zzz");
    QVERIFY(parsed.isValid());
    QDateTime asUtc = parsed;
    // This keeps the digits and only changes their meaning: local 12:00 becomes 12:00 UTC, without
    // conversion. A name made from local time two hours ahead would therefore miss the 5 second
    // tolerance by far.
    asUtc.setTimeSpec(Qt::UTC);
    QVERIFY(qAbs(asUtc.msecsTo(before)) < 5000);
}

void TestLogFileUtil::linesGoToOneNewFile()
{
    using namespace tst_log_file_util_cpp;
    QTemporaryDir dir;
    // Neither "nested" nor "logs" exists yet, so the first write has to make both levels.
    const ApplicationLoggerConfig config = configFor(dir.path() + "/nested/logs");
    LogFileUtil::write(config, "one\r\n");
    LogFileUtil::write(config, "two\r\n");
    const QFileInfoList files = LogFileUtil::logFiles(config);
    QCOMPARE(files.size(), 1);
    // Nothing here has closed the log file, so the bytes must have reached it by the time write
    // returned.
    QCOMPARE(readLogFile(files.first().absoluteFilePath()), "one\r\ntwo\r\n");
}

void TestLogFileUtil::rollsOverAfterPassingTheSize()
{
    using namespace tst_log_file_util_cpp;
    QTemporaryDir dir;
    const ApplicationLoggerConfig config = configFor(dir.path());
    const QByteArray half(600000, 'a');
    LogFileUtil::write(config, half); // 600000 bytes
    LogFileUtil::write(config, QByteArray(448576, 'b')); // exactly at the limit
    LogFileUtil::write(config, "c"); // the file holds no more than the limit: still goes in
    // The second file gets its name from the clock, so it must not be made in the millisecond of
    // the first.
    waitForNextMillisecond();
    LogFileUtil::write(config, "d"); // the file is past the limit: new file
    const QFileInfoList files = LogFileUtil::logFiles(config);
    QCOMPARE(files.size(), 2);
    const QByteArray first = readLogFile(files.at(0).absoluteFilePath());
    const QByteArray second = readLogFile(files.at(1).absoluteFilePath());
    // Written moments apart, both files may carry the same modification time, so either order is
    // accepted and the content tells which is new. The full file has 600000 + 448576 + 1 = 1048577
    // bytes.
    if (first == "d") {
        QCOMPARE(second.size(), 1048577);
    } else {
        QCOMPARE(first.size(), 1048577);
        QVERIFY(first.endsWith('c'));
        QCOMPARE(second, "d");
    }
}

void TestLogFileUtil::pruningKeepsTheNewestFiles_data()
{
    QTest::addColumn<int>("maxFiles");
    QTest::addColumn<QStringList>("remaining");
    // The file being written counts towards the limit: f03 to f11 are nine, and the new one makes
    // ten. f07.LOG shows that the suffix is matched whatever its case.
    QTest::newRow("ten of twelve")
        << 10 << QStringList{"f03.log", "f04.log", "f05.log", "f06.log", "f07.LOG", "f08.log", "f09.log", "f10.log", "f11.log"};
    QTest::newRow("only the new one") << 1 << QStringList{};
}

void TestLogFileUtil::pruningKeepsTheNewestFiles()
{
    using namespace tst_log_file_util_cpp;
    QFETCH(int, maxFiles);
    QFETCH(QStringList, remaining);
    QTemporaryDir dir;
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < 12; ++i) {
        const QString name = QString("f%1.%2").arg(i, 2, 10, QChar('0')).arg(i == 7 ? "LOG" : "log");
        makeFile(dir.filePath(name), base.addSecs(i));
    }
    // Older than every log file, and a folder named like one: pruning by age alone or by name
    // alone would pick them.
    makeFile(dir.filePath("oldest.txt"), base.addSecs(-100));
    QVERIFY(QDir(dir.path()).mkdir("folder.log"));

    const ApplicationLoggerConfig config = configFor(dir.path(), maxFiles);
    LogFileUtil::write(config, "new\r\n");

    QStringList expected = remaining;
    // The new file's name isn't known beforehand, so it is taken from the list; its content,
    // compared below, proves that the last entry is the new file.
    expected << LogFileUtil::logFiles(config).last().fileName();
    QCOMPARE(names(LogFileUtil::logFiles(config)), expected);
    QCOMPARE(readLogFile(LogFileUtil::logFiles(config).last().absoluteFilePath()), "new\r\n");
    QVERIFY(QFile::exists(dir.filePath("oldest.txt")));
    QVERIFY(QFileInfo(dir.filePath("folder.log")).isDir());
}

void TestLogFileUtil::logFilesAreOldestFirst()
{
    using namespace tst_log_file_util_cpp;
    QTemporaryDir dir;
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    // By time the order is b, c, a, so sorting by name would fail here.
    makeFile(dir.filePath("b.log"), base.addSecs(1));
    makeFile(dir.filePath("c.log"), base.addSecs(2));
    makeFile(dir.filePath("a.log"), base.addSecs(3));
    QCOMPARE(names(LogFileUtil::logFiles(configFor(dir.path()))),
             (QStringList{"b.log", "c.log", "a.log"}));
}

void TestLogFileUtil::uncreatableFolderFallsBackToDefault()
{
    using namespace tst_log_file_util_cpp;
    QTemporaryDir dir;
    // "plain" is a regular file, so no folder can be made beneath it.
    makeFile(dir.filePath("plain"), QDateTime::currentDateTime());
    const ApplicationLoggerConfig config = configFor(dir.filePath("plain/logs"));
    const QString defaultFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/logs";
    QCOMPARE(LogFileUtil::logsDir(config).absolutePath(), QDir(defaultFolder).absolutePath());

    const int before = int(QDir(defaultFolder).entryList({"*.log"}, QDir::Files).size());
    LogFileUtil::write(config, "fallback\r\n");
    QCOMPARE(int(QDir(defaultFolder).entryList({"*.log"}, QDir::Files).size()), before + 1);
    QCOMPARE(LogFileUtil::logsDir(configFor(QString())).absolutePath(),
             QDir(defaultFolder).absolutePath());
}

// Logs quote chat text and account names: whatever the process's umask,
// the files are the owner's alone and so are the folders the logger makes.
// A folder the user chose and that exists already keeps its permissions;
// the logger's own folder under the data folder is closed when found open.
void TestLogFileUtil::logsAreForTheOwnerOnly()
{
    using namespace tst_log_file_util_cpp;
    // With this mask, plain creation would give files 0644 and folders 0755, so the stricter bits
    // below must come from the logger.
    const mode_t previousMask = ::umask(022);
    // The mask belongs to the whole process, and a failing QCOMPARE returns early; the guard
    // restores it in either case.
    const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
    QTemporaryDir dir;
    const QString configured = dir.path() + "/made/logs";
    LogFileUtil::write(configFor(configured), "line\r\n");
    const QFileInfoList files = LogFileUtil::logFiles(configFor(configured));
    QCOMPARE(files.size(), 1);
    QCOMPARE(permissionBits(files.first().absoluteFilePath()), 0600);
    QCOMPARE(permissionBits(configured), 0700);

    const QString chosen = dir.path() + "/chosen";
    QVERIFY(QDir().mkdir(chosen));
    QCOMPARE(permissionBits(chosen), 0755);
    // Ends the file under "made/logs", so that the next write starts one in the chosen folder.
    LogFileUtil::closeCurrentFile();
    LogFileUtil::write(configFor(chosen), "line\r\n");
    QCOMPARE(permissionBits(chosen), 0755);
    QCOMPARE(permissionBits(LogFileUtil::logFiles(configFor(chosen)).first().absoluteFilePath()), 0600);

    const QString own = LogFileUtil::logsDir(configFor(QString())).absolutePath();
    QVERIFY(::chmod(QFile::encodeName(own).constData(), 0755) == 0);
    // Called for its side effect: looking up the logger's own folder also closes it to others.
    LogFileUtil::logsDir(configFor(QString()));
    QCOMPARE(permissionBits(own), 0700);
}

// Q_OBJECT is used in a .cpp here, so the .moc file has to be included for the class to link.
OC_TEST_GUILESS_MAIN(TestLogFileUtil)
#include "tst_LogFileUtil.moc"
