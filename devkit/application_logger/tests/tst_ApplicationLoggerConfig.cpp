/*
 * Checks the logger's settings value, the hex text it is stored as, and the line-based name
 * filter. The settings tests build a config through makeConfig, the full constructor or a named
 * factory, then compare its accessors, its toString text or what comes back after toHexString and
 * fromHexString. Tests of bad input start from kDefaultHex, a valid stored form, and change digits
 * at known offsets. The filter tests need no config: they hand text to LogEventFilter and ask it
 * about method names.
 */
#include "application_logger/ApplicationLoggerConfig.h"
#include "application_logger/impl/LogEventFilter.h"
#include "MessageCapture.h"
#include "application_logger/impl/ConfigUtil.h"

#include "OcTest.h"
#include <QTest>
#include <QtEndian>

using application_logger_impl::ConfigUtil;

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TestApplicationLoggerConfig : public QObject
{
    Q_OBJECT

private slots:
    void namedConfigs();
    void clamps_data();
    void clamps();
    void applicationDefaultHex();
    void roundTrip();
    void folderIsNotStored();
    void invalidStoredForms_data();
    void invalidStoredForms();
    void outOfRangeStoredSeverity();
    void toStringText();
    void filterPatterns_data();
    void filterPatterns();
    void filterSkipsCommentsAndBlankLines();
};

namespace tst_application_logger_config_cpp {

// Fixes the flags and the severity, so that a test varies only what it is about. toStringText
// relies on these values: console on, file off, Warning, filter enabled.
ApplicationLoggerConfig makeConfig(qint64 size, int number, const QString& filter = QString(),
                                   const QString& folder = QString())
{
    return ApplicationLoggerConfig(true, false, LogSeverity(LogSeverity::Warning), size, number,
                                   true, filter, folder);
}

// Stored form of applicationDefault(), 21 bytes as 42 digits: the version in byte 0, the severity
// 04 (Debug) in byte 3, the maximum size as a little-endian 64-bit value from byte 4 (0x100000, or
// 1048576), the number of files from byte 12 (0a is 10) and the filter's length from byte 17. Byte
// n starts at digit 2 * n, which gives the positions the tests below replace.
const QString kDefaultHex = "0100000400001000000000000a0000000000000000";

} // namespace tst_application_logger_config_cpp

void TestApplicationLoggerConfig::namedConfigs()
{
    const ApplicationLoggerConfig null;
    QVERIFY(null.isNull());
    QCOMPARE(null.logSeverity().value(), int(LogSeverity::Critical));
    // A default-constructed config is not brought into range: its size stays 0, which the
    // constructor with arguments would raise to 1048576.
    QCOMPARE(null.logFileMaximumSizeInBytes(), 0);

    const ApplicationLoggerConfig initial = ApplicationLoggerConfig::initialConfig();
    QVERIFY(!initial.isNull());
    QVERIFY(initial.writeLogEventsToSystemConsole());
    QVERIFY(initial.writeLogEventsToLogFile());
    QCOMPARE(initial.logSeverity().value(), int(LogSeverity::Debug));

    const ApplicationLoggerConfig def = ApplicationLoggerConfig::applicationDefault();
    QVERIFY(!def.writeLogEventsToSystemConsole());
    QVERIFY(!def.writeLogEventsToLogFile());
    QCOMPARE(def.logFileMaximumSizeInBytes(), 1048576);
    QCOMPARE(def.logFilesMaximumNumber(), 10);
    QVERIFY(def != initial);
}

void TestApplicationLoggerConfig::clamps_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("number");
    QTest::addColumn<qint64>("clampedSize");
    QTest::addColumn<int>("clampedNumber");
    QTest::newRow("zeros") << qint64(0) << 0 << qint64(1048576) << 1;
    QTest::newRow("too large") << qint64(2000000000) << 5000 << qint64(1073741824) << 1024;
    QTest::newRow("negative") << qint64(-5) << -5 << qint64(1048576) << 1;
    QTest::newRow("in range") << qint64(5000000) << 7 << qint64(5000000) << 7;
}

void TestApplicationLoggerConfig::clamps()
{
    using namespace tst_application_logger_config_cpp;
    QFETCH(qint64, size);
    QFETCH(int, number);
    QFETCH(qint64, clampedSize);
    QFETCH(int, clampedNumber);
    const ApplicationLoggerConfig config = makeConfig(size, number);
    QCOMPARE(config.logFileMaximumSizeInBytes(), clampedSize);
    QCOMPARE(config.logFilesMaximumNumber(), clampedNumber);

    // Clamps also apply to values read back from the stored form.
    QByteArray bytes = ConfigUtil::toBytes(config);
    // toBytes() was given a config that is clamped already, so the raw values are put back at
    // their offsets. Without this the read would see only values in range and prove nothing about
    // its own clamping.
    qToLittleEndian<qint64>(size, bytes.data() + 4);
    qToLittleEndian<qint32>(number, bytes.data() + 12);
    const ApplicationLoggerConfig stored = ConfigUtil::fromBytes(bytes);
    QCOMPARE(stored.logFileMaximumSizeInBytes(), clampedSize);
    QCOMPARE(stored.logFilesMaximumNumber(), clampedNumber);
}

void TestApplicationLoggerConfig::applicationDefaultHex()
{
    using namespace tst_application_logger_config_cpp;
    const ApplicationLoggerConfig def = ApplicationLoggerConfig::applicationDefault();
    QCOMPARE(def.toHexString(), kDefaultHex);
    QCOMPARE(ApplicationLoggerConfig::fromHexString(kDefaultHex), def);
    QVERIFY(!ApplicationLoggerConfig::fromHexString(kDefaultHex).isNull());
    QCOMPARE(ApplicationLoggerConfig::fromHexString(kDefaultHex.toUpper()), def);
}

void TestApplicationLoggerConfig::roundTrip()
{
    const ApplicationLoggerConfig config(false, true, LogSeverity(LogSeverity::Info), 3000000, 33,
                                         true, QString::fromUtf8("A::*\r\n# \xc3\xbc\nB?"),
                                         QString());
    const QString hex = config.toHexString();
    // The length follows the UTF-8 bytes, not the characters: this filter has 12 characters but 13
    // bytes, which makes 2 * (21 + 13) = 68 digits.
    QCOMPARE(hex.size(), 2 * (21 + config.logEventFilterConfig().toUtf8().size()));
    QCOMPARE(ApplicationLoggerConfig::fromHexString(hex), config);
}

void TestApplicationLoggerConfig::folderIsNotStored()
{
    using namespace tst_application_logger_config_cpp;
    const ApplicationLoggerConfig config = makeConfig(1048576, 3, "x", "/tmp/somewhere");
    const ApplicationLoggerConfig back = ApplicationLoggerConfig::fromHexString(config.toHexString());
    // The directory takes part in equality but not in the stored form, so a config that has one
    // differs from its restored copy.
    QVERIFY(back.logFilesDirectory().isEmpty());
    QVERIFY(back != config);
}

void TestApplicationLoggerConfig::invalidStoredForms_data()
{
    using namespace tst_application_logger_config_cpp;
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("logsHexError");
    // The data has to end exactly where the filter text ends, so a byte too many is as wrong as
    // one too few. Layout errors like these give a null config silently; digits that can't be
    // decoded are logged as well.
    QTest::newRow("one byte more") << kDefaultHex + "00" << false;
    QTest::newRow("one byte less") << kDefaultHex.chopped(2) << false;
    // Digits 34 to 41 are the filter's length, which now says 1 although no byte follows.
    QTest::newRow("filter length beyond the end")
        << QString(kDefaultHex).replace(34, 8, "01000000") << false;
    QTest::newRow("version 2") << QString(kDefaultHex).replace(0, 2, "02") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("odd length") << kDefaultHex + "0" << true;
    QTest::newRow("not hex") << QString(kDefaultHex).replace(4, 2, "zz") << true;
    // A number parser such as QString::toInt takes "+f" in base 16 as 15, so decoding must insist
    // on two real hex digits.
    QTest::newRow("sign in pair") << QString(kDefaultHex).replace(4, 2, "+f") << true;
}

void TestApplicationLoggerConfig::invalidStoredForms()
{
    QFETCH(QString, hex);
    QFETCH(bool, logsHexError);
    MessageCapture capture;
    QVERIFY(ApplicationLoggerConfig::fromHexString(hex).isNull());
    if (logsHexError) {
        QCOMPARE(capture.messages().size(), 1);
        QCOMPARE(capture.messages().first().type, QtCriticalMsg);
        QCOMPARE(capture.messages().first().text,
                 "Wrong hexEncoded arg: \"" + hex + "\"");
    } else {
        QVERIFY(capture.messages().isEmpty());
    }
}

void TestApplicationLoggerConfig::outOfRangeStoredSeverity()
{
    using namespace tst_application_logger_config_cpp;
    MessageCapture capture;
    // Digits 6 and 7 are the severity byte, and ff is read as the signed value -1. Unlike a wrong
    // version, this does not reject the config: the severity falls back to Debug and one message
    // is logged.
    const ApplicationLoggerConfig config =
        ApplicationLoggerConfig::fromHexString(QString(kDefaultHex).replace(6, 2, "ff"));
    QVERIFY(!config.isNull());
    QCOMPARE(config.logSeverity().value(), int(LogSeverity::Debug));
    QCOMPARE(capture.texts(), QStringList{"Unexpected value: -1"});
}

void TestApplicationLoggerConfig::toStringText()
{
    using namespace tst_application_logger_config_cpp;
    QCOMPARE(makeConfig(2000000, 4, "A::*", "/x").toString(),
             "ApplicationLoggerConfig[m_writeLogEventsToSystemConsole=true, "
             "m_writeLogEventsToLogFile=false, m_logSeverity=Warning, "
             "m_logFileMaximumSizeInBytes=2000000 , m_logFilesMaximumNumber=4 , "
             "m_isLogFilterEnabled=true , m_logEventFilterConfig=A::*, m_logFilesDirectory=/x]");
}

void TestApplicationLoggerConfig::filterPatterns_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // A pattern is tied to the start of the name but not to its end: "Net::send" also accepts
    // "Net::sendFrame", while "Impl" misses "NetworkImpl::connect" for want of a leading star.
    QTest::newRow("prefix") << "Network"
                            << "NetworkImpl::connect" << true;
    QTest::newRow("longer method of same class") << "Net::send"
                                                 << "Net::sendFrame" << true;
    QTest::newRow("only further on") << "Impl"
                                     << "NetworkImpl::connect" << false;
    QTest::newRow("leading star") << "*Impl::con"
                                  << "NetworkImpl::connect" << true;
    QTest::newRow("case-sensitive") << "network"
                                    << "NetworkImpl::connect" << false;
    QTest::newRow("question mark") << "N?t::"
                                   << "Net::send" << true;
    QTest::newRow("set") << "[MN]et::"
                         << "Net::send" << true;
    QTest::newRow("set miss") << "[AB]et::"
                              << "Net::send" << false;
    QTest::newRow("negated set") << "[!A]et::"
                                 << "Net::send" << true;
    QTest::newRow("backslash is ordinary") << "a\\b"
                                           << "a\\b::f" << true;
    QTest::newRow("angle brackets") << "<lambda"
                                    << "<lambda_1>::operator ()" << true;
    QTest::newRow("second of several lines") << "Foo\nNet"
                                             << "Net::send" << true;
    QTest::newRow("empty filter drops everything") << ""
                                                   << "Net::send" << false;
    QTest::newRow("comment-only drops everything") << "# Net"
                                                   << "Net::send" << false;
    QTest::newRow("dot is literal") << "A.b"
                                    << "Axb" << false;
    // z comes after a, so [z-a] is no valid set and its brackets stand for themselves. Two rows
    // further on, the range ends in a backslash, whose code 0x5c lies below 0x61 for a. In the
    // last row the literal part must not swallow the proper set [MN] behind it.
    QTest::newRow("backward range is literal") << "[z-a]::"
                                               << "[z-a]::f" << true;
    QTest::newRow("backward range matches no letter") << "[z-a]"
                                                      << "b::f" << false;
    QTest::newRow("backward range up to a backslash") << "[a-\\]*x"
                                                      << "[a-\\]::x" << true;
    QTest::newRow("backward range before a wildcard set") << "[z-a][MN]et"
                                                          << "[z-a]Net::send" << true;
}

void TestApplicationLoggerConfig::filterPatterns()
{
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // Whatever the pattern, matching it writes no warning.
    MessageCapture capture;
    QCOMPARE(LogEventFilter(filter).acceptsName(name), accepted);
    QCOMPARE(capture.lines(), QStringList());
}

void TestApplicationLoggerConfig::filterSkipsCommentsAndBlankLines()
{
    // Split at the line feeds, this is a comment, a lone carriage return, a pattern with blanks
    // and a stray carriage return behind it, and another comment. Only Net::send remains, trimmed.
    // The name asked about is not trimmed, so a leading blank makes it miss.
    const LogEventFilter filter("# only comments\r\n\r\n   Net::send  \r  \n#Other");
    QCOMPARE(filter.patternCount(), 1);
    QVERIFY(filter.acceptsName("Net::send"));
    QVERIFY(!filter.acceptsName(" Net::send"));
    QVERIFY(!filter.acceptsName("Other::x"));
}

OC_TEST_GUILESS_MAIN(TestApplicationLoggerConfig)
#include "tst_ApplicationLoggerConfig.moc"
