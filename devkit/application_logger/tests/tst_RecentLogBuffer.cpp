/*
 * Checks that RecentLogBuffer, which keeps the latest log events up to a bound in bytes, counts
 * exactly the bytes its lines will have and gives those lines when read. Tests append events, then
 * compare text() and size() with lineOf, the reference built from the event's own text. Events are
 * made in two ways: makeEvent uses the constructor, loggedEvent goes through
 * LogEvent::fromMessage, where escapes are undone and the size is counted on the way. The content
 * cases run through both.
 */
#include "application_logger/impl/RecentLogBuffer.h"

#include "OcTest.h"
#include <QTest>

using application_logger_impl::RecentLogBuffer;

class TestRecentLogBuffer : public QObject
{
    Q_OBJECT

private slots:
    void linesAreTheTextOfTheirEvents_data();
    void linesAreTheTextOfTheirEvents();
    void anythingButASCIICountsWhereverItStands_data();
    void anythingButASCIICountsWhereverItStands();
    void linesAreMadeOnlyWhenRead();
    void boundCountsTheBytesOfTheText_data();
    void boundCountsTheBytesOfTheText();
    void loggedLinesAtTheBoundAreTheLastThatFit_data();
    void loggedLinesAtTheBoundAreTheLastThatFit();
    void aCopyReadsApartFromTheOriginal();
};

namespace tst_recent_log_buffer_cpp {

const qint64 kTimestamp = 1700000000123;

// With the default timestamp, equal arguments give equal text. Tests use this to build the
// expected line from a separate event that the buffer never held.
LogEvent makeEvent(int severity, const QString& function, int line, const QString& message,
                   qint64 timestamp = kTimestamp)
{
    return LogEvent(LogSeverity(severity), "cat", "file.cpp", function, line, 2, message, timestamp);
}

// The event a message of that function makes when it is logged.
LogEvent loggedEvent(const QString& function, int line, const QString& message)
{
    // QMessageLogContext keeps only the pointer it is given; this variable owns the bytes until
    // fromMessage has returned.
    const QByteArray functionBytes = function.toUtf8();
    return LogEvent::fromMessage(QtWarningMsg, QMessageLogContext("file.cpp", line, functionBytes.constData(), "cat"),
                                 message);
}

// The buffer ends each line with CR LF, which the event's text doesn't include.
// linesAreMadeOnlyWhenRead does without this helper, so that the texts it counts are the buffer's
// own.
QByteArray lineOf(const LogEvent& event)
{
    return event.text() + "\r\n";
}

// An event whose line, with its CR LF, is `size` bytes long; its message is
// made of `fill`, which is one character of the size in UTF-8 given.
LogEvent eventOfLineSize(qsizetype size, const QString& fill, qsizetype fillBytes)
{
    // The frame is all of the line but the message, measured with an empty one. The size asked for
    // must not be smaller than this.
    const qsizetype frame = lineOf(makeEvent(LogSeverity::Info, "void A::f()", 1, QString())).size();
    // Whole fill characters come first and single-byte 'x' makes up the rest. With a frame of 50,
    // a size of 60 and 3 fill bytes, count is 3 and one 'x' follows: 50 + 9 + 1 = 60.
    const qsizetype count = (size - frame) / fillBytes;
    const QString message = fill.repeated(count) + QString((size - frame) % fillBytes, QLatin1Char('x'));
    return makeEvent(LogSeverity::Info, "void A::f()", 1, message);
}

} // namespace tst_recent_log_buffer_cpp

void TestRecentLogBuffer::linesAreTheTextOfTheirEvents_data()
{
    QTest::addColumn<int>("severity");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("timestamp");
    const qint64 t = tst_recent_log_buffer_cpp::kTimestamp;
    QTest::newRow("debug") << int(LogSeverity::Debug) << "void ns::A::f(int)" << 17 << "plain" << t;
    QTest::newRow("info") << int(LogSeverity::Info) << "int B::g() const" << 0 << "plain" << t;
    QTest::newRow("warning") << int(LogSeverity::Warning) << "f" << 123456 << "plain" << t;
    QTest::newRow("critical") << int(LogSeverity::Critical) << "void C::h()" << -7 << "plain" << t;
    QTest::newRow("fatal") << int(LogSeverity::Fatal) << "void C::h()" << 1 << "plain" << t;
    QTest::newRow("unknown severity") << 9 << "void C::h()" << 1 << "plain" << t;
    QTest::newRow("no function, empty message") << int(LogSeverity::Debug) << "" << 5 << "" << t;
    // One millisecond before the start of 1970, so the time to print is negative.
    QTest::newRow("before the epoch") << int(LogSeverity::Debug) << "f" << 5 << "m" << qint64(-1);
    // The last character is a surrogate pair in the QString: two UTF-16 units, yet four bytes
    // together and not three for each.
    QTest::newRow("two, three and four bytes")
        << int(LogSeverity::Info) << "void A::f()" << 1
        << QString::fromUtf8("\xc3\xa4 \xe2\x82\xac \xf0\x9f\x98\x80 end") << t;
    QTest::newRow("non-ASCII function") << int(LogSeverity::Info) << QString::fromUtf8("void \xc3\x84::f()")
                                        << 1 << "m" << t;
    // The 'x' keeps the high and the low surrogate apart. Neither can be written in UTF-8, so the
    // count has to match whatever the conversion puts in their place.
    QTest::newRow("surrogate without its pair")
        << int(LogSeverity::Info) << "void A::f()" << 1 << (QString(QChar(0xd800)) + "x" + QChar(0xdc00)) << t;
    // A high surrogate as the last unit: looking for its pair must not go past the end of the
    // message.
    QTest::newRow("surrogate at the end") << int(LogSeverity::Info) << "void A::f()" << 1
                                          << (QString("x") + QChar(0xd83d)) << t;
    // Holds CR LF, a lone CR and a lone LF, so that each kind of line break is met in one message.
    QTest::newRow("line breaks") << int(LogSeverity::Warning) << "void A::f()" << 1 << "a\r\nb\rc\nd" << t;
    QTest::newRow("pre markers") << int(LogSeverity::Warning) << "void A::f()" << 1
                                 << "before [pre]raw[/pre] after" << t;
    QTest::newRow("pre marker in the function") << int(LogSeverity::Warning) << "void A::[pre]()" << 1
                                                << "m" << t;
    QTest::newRow("brackets that are no marker")
        << int(LogSeverity::Debug) << "void A::f()" << 1 << "DataFrame[m_dataFrameId=1, x=[pre]" << t;
}

// Read later, a line is what the event's text was when it was logged.
void TestRecentLogBuffer::linesAreTheTextOfTheirEvents()
{
    using namespace tst_recent_log_buffer_cpp;
    QFETCH(int, severity);
    QFETCH(QString, function);
    QFETCH(int, line);
    QFETCH(QString, message);
    QFETCH(qint64, timestamp);
    const LogEvent event = makeEvent(severity, function, line, message, timestamp);
    // A second line shows that the sizes add up and that the first line ends where it should.
    const LogEvent other = makeEvent(LogSeverity::Info, "void B::g()", 2, "next");
    RecentLogBuffer buffer;
    buffer.append(event);
    buffer.append(other);
    const QByteArray expected = lineOf(makeEvent(severity, function, line, message, timestamp)) + lineOf(other);
    // A limit of -1 reads the whole buffer.
    QCOMPARE(buffer.text(-1), expected);
    QCOMPARE(buffer.size(), expected.size());

    // A logged message counts its size as it comes, its function's short
    // name once for all its lines.
    RecentLogBuffer logged;
    // fromMessage is given no timestamp, so a second event with the same arguments could carry
    // another time. The expected lines are therefore read from the very events that were appended.
    const LogEvent first = loggedEvent(function, line, message);
    // The same function with another line number: the name can be shared between the two lines,
    // but its bytes count in both.
    const LogEvent again = loggedEvent(function, line + 1, message);
    logged.append(first);
    logged.append(again);
    QCOMPARE(logged.text(-1), lineOf(first) + lineOf(again));
    QCOMPARE(logged.size(), lineOf(first).size() + lineOf(again).size());
}

void TestRecentLogBuffer::anythingButASCIICountsWhereverItStands_data()
{
    // The piece that the test moves through a message of filler letters.
    QTest::addColumn<QString>("thing");
    // What a logged message holds in its place (escapes undone).
    QTest::addColumn<QString>("logged");
    QTest::newRow("two bytes") << QString::fromUtf8("\xc3\xa4") << QString::fromUtf8("\xc3\xa4");
    QTest::newRow("three bytes") << QString::fromUtf8("\xe2\x82\xac") << QString::fromUtf8("\xe2\x82\xac");
    QTest::newRow("surrogate pair") << QString::fromUtf8("\xf0\x9f\x98\x80") << QString::fromUtf8("\xf0\x9f\x98\x80");
    // In the message a filler letter or the end follows, never the other half of the pair.
    QTest::newRow("high surrogate alone") << QString(QChar(0xd83d)) << QString(QChar(0xd83d));
    QTest::newRow("low surrogate alone") << QString(QChar(0xde00)) << QString(QChar(0xde00));
    QTest::newRow("line feed") << QStringLiteral("\n") << QStringLiteral("\n");
    QTest::newRow("carriage return") << QStringLiteral("\r") << QStringLiteral("\r");
    QTest::newRow("pre marker") << QStringLiteral("[pre]") << QStringLiteral("[pre]");
    QTest::newRow("pre end marker") << QStringLiteral("[/pre]") << QStringLiteral("[/pre]");
    QTest::newRow("bracket") << QStringLiteral("[") << QStringLiteral("[");
    // Followed by 'b' or by the end of the message, so it never grows into a whole marker.
    QTest::newRow("unfinished marker") << QStringLiteral("[pr") << QStringLiteral("[pr");
    // The last character that takes one byte in UTF-8; the row after it has the first that takes
    // two.
    QTest::newRow("highest ASCII") << QStringLiteral("\x7f") << QStringLiteral("\x7f");
    QTest::newRow("lowest two-byte") << QString(QChar(0x80)) << QString(QChar(0x80));
    // Only 'b' or the end can follow it, and the logged message keeps the backslash in both cases.
    QTest::newRow("backslash alone") << QStringLiteral("\\") << QStringLiteral("\\");
    // A backslash and an 'n' become CR LF, whereas the real line feed in the row above stays a
    // single LF.
    QTest::newRow("escaped line feed") << QStringLiteral("\\n") << QStringLiteral("\r\n");
    QTest::newRow("escaped quote") << QStringLiteral("\\\"") << QStringLiteral("\"");
    // Two backslashes stay two: this escape is not undone.
    QTest::newRow("escaped backslash") << QStringLiteral("\\\\") << QStringLiteral("\\\\");
    QTest::newRow("tab") << QStringLiteral("\t") << QStringLiteral("\t");
    QTest::newRow("lowest control") << QString(QChar(0x01)) << QString(QChar(0x01));
    QTest::newRow("highest control") << QString(QChar(0x1f)) << QString(QChar(0x1f));
    QTest::newRow("blank") << QStringLiteral(" ") << QStringLiteral(" ");
    QTest::newRow("closing bracket") << QStringLiteral("]") << QStringLiteral("]");
}

// Long lines are counted in blocks of characters: whatever a block holds,
// and wherever it stands in the message, the count is the bytes of the line.
void TestRecentLogBuffer::anythingButASCIICountsWhereverItStands()
{
    using namespace tst_recent_log_buffer_cpp;
    QFETCH(QString, thing);
    QFETCH(QString, logged);
    // The filler is 20 letters in all, so the piece moves from the very start (0) to the very end
    // (20). If blocks were 8 characters long, a surrogate pair at 7 would be split between two of
    // them.
    for (int at = 0; at <= 20; ++at) {
        const QString message = QString(at, QLatin1Char('a')) + thing + QString(20 - at, QLatin1Char('b'));
        RecentLogBuffer buffer;
        buffer.append(makeEvent(LogSeverity::Debug, "void A::f()", 1, message));
        const QByteArray expected = lineOf(makeEvent(LogSeverity::Debug, "void A::f()", 1, message));
        // The position is passed as the message, since a failure inside the loop wouldn't tell it
        // otherwise.
        QVERIFY2(buffer.text(-1) == expected, qPrintable(QString::number(at)));
        QVERIFY2(buffer.size() == expected.size(), qPrintable(QString::number(at)));
        // Logged, the message is counted, and unescaped, as it comes.
        RecentLogBuffer loggedLines;
        const LogEvent event = loggedEvent("void A::f()", 1, message);
        // The unescaped message is checked first, so that a wrong size below can't be due to a
        // wrong message.
        QVERIFY2(event.message() == QString(at, QLatin1Char('a')) + logged + QString(20 - at, QLatin1Char('b')),
                 qPrintable(QString::number(at)));
        loggedLines.append(event);
        QVERIFY2(loggedLines.text(-1) == lineOf(event), qPrintable(QString::number(at)));
        QVERIFY2(loggedLines.size() == lineOf(event).size(), qPrintable(QString::number(at)));
    }
}

void TestRecentLogBuffer::linesAreMadeOnlyWhenRead()
{
    using namespace tst_recent_log_buffer_cpp;
    RecentLogBuffer buffer;
    // The counter is static and other tests raise it too, so only differences from this value mean
    // anything.
    const quint64 before = LogEvent::madeTextCount();
    for (int i = 0; i < 3; ++i)
        buffer.append(makeEvent(LogSeverity::Debug, "void A::f()", i, QString::fromUtf8("line \xc3\xa4")));
    // Appending alone has made no text.
    QCOMPARE(LogEvent::madeTextCount(), before);

    // A cut makes the lines it reaches into, no more.
    const qsizetype first = buffer.size() / 3;
    // The limit counts from the end: one line and one byte take the whole last line and the final
    // byte of the one before, so two texts are made.
    QCOMPARE(buffer.text(first + 1).size(), first + 1);
    QCOMPARE(LogEvent::madeTextCount(), before + 2);
    QCOMPARE(buffer.text(-1).size(), buffer.size());
    // Reading everything makes all three lines again, 2 + 3 = 5: the texts of the cut were not
    // kept.
    QCOMPARE(LogEvent::madeTextCount(), before + 5);
}

void TestRecentLogBuffer::boundCountsTheBytesOfTheText_data()
{
    QTest::addColumn<QString>("fill");
    QTest::addColumn<int>("fillBytes");
    QTest::newRow("ASCII") << "x" << 1;
    QTest::newRow("two bytes") << QString::fromUtf8("\xc3\xa4") << 2;
    QTest::newRow("three bytes") << QString::fromUtf8("\xe2\x82\xac") << 3;
    QTest::newRow("four bytes") << QString::fromUtf8("\xf0\x9f\x98\x80") << 4;
}

void TestRecentLogBuffer::boundCountsTheBytesOfTheText()
{
    using namespace tst_recent_log_buffer_cpp;
    QFETCH(QString, fill);
    QFETCH(int, fillBytes);
    const LogEvent first = makeEvent(LogSeverity::Info, "void A::first()", 1, "first");
    const LogEvent second = makeEvent(LogSeverity::Info, "void A::second()", 2, "second");
    // Sized so that the three lines together come to exactly kMaxBytes, whatever the fill
    // character.
    const LogEvent filling = eventOfLineSize(RecentLogBuffer::kMaxBytes - lineOf(first).size() - lineOf(second).size(), fill, fillBytes);
    RecentLogBuffer buffer;
    buffer.append(first);
    buffer.append(second);
    buffer.append(filling);
    // Just at the bound: every line stays.
    QCOMPARE(buffer.size(), RecentLogBuffer::kMaxBytes);
    QVERIFY(buffer.text(-1).startsWith(lineOf(first)));

    // One byte over: the oldest line goes, and only that one.
    buffer.append(makeEvent(LogSeverity::Info, "void A::f()", 1, QString()));
    const QByteArray text = buffer.text(-1);
    QVERIFY(text.startsWith(lineOf(second)));
    QCOMPARE(buffer.size(), text.size());
    QCOMPARE(text.size(), RecentLogBuffer::kMaxBytes - lineOf(first).size() + lineOf(makeEvent(LogSeverity::Info, "void A::f()", 1, QString())).size());
}

void TestRecentLogBuffer::loggedLinesAtTheBoundAreTheLastThatFit_data()
{
    // The pieces the messages are made of, one after the other.
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("ASCII") << QStringList{"x"};
    QTest::newRow("two bytes") << QStringList{QString::fromUtf8("\xc3\xa4")};
    QTest::newRow("three bytes") << QStringList{QString::fromUtf8("\xe2\x82\xac")};
    QTest::newRow("four bytes") << QStringList{QString::fromUtf8("\xf0\x9f\x98\x80")};
    QTest::newRow("mixed, all counted")
        << QStringList{"DataFrame[", QString::fromUtf8("\xc3\xa4"), "y", QString::fromUtf8("\xf0\x9f\x98\x80"), "\\\"",
                       QString::fromUtf8("\xe2\x82\xac"), "\t", "]"};
    // Adds line breaks, a marker and a lone surrogate to the mix, which the row above leaves out.
    // The surrogate stays without its pair because the pieces start over with "DataFrame[".
    QTest::newRow("mixed, some made at once") << QStringList{"DataFrame[", QString::fromUtf8("\xc3\xa4"), "\\n", "y",
                                                             QString::fromUtf8("\xf0\x9f\x98\x80"), "\\\"", "[pre]", "\n",
                                                             QString::fromUtf8("\xe2\x82\xac"), QString(QChar(0xd800))};
}

// Logged messages of many sizes and encodings, three times the bound: the
// buffer holds, in order, exactly the last lines whose bytes fit.
void TestRecentLogBuffer::loggedLinesAtTheBoundAreTheLastThatFit()
{
    using namespace tst_recent_log_buffer_cpp;
    QFETCH(QStringList, pieces);
    RecentLogBuffer buffer;
    // The model to compare with: every line ever appended, including those the buffer has dropped.
    QList<QByteArray> lines;
    qsizetype total = 0;
    qsizetype first = 0;
    // Runs on from message to message, so that they don't all begin with the same piece.
    int piece = 0;
    for (int i = 0; total < 3 * RecentLogBuffer::kMaxBytes; ++i) {
        QString message;
        // Gives 1 to 4000 pieces in a scattered but repeatable order: 1 for i = 0, 3920 for i = 1,
        // 3839 for i = 2. 7919 shares no factor with 4000, so no length comes twice within 4000
        // messages.
        for (int length = 1 + (i * 7919) % 4000; length > 0; --length)
            message += pieces.at(piece++ % pieces.size());
        const LogEvent event = loggedEvent("void A::f()", i, message);
        buffer.append(event);
        lines.append(lineOf(event));
        total += lines.last().size();
        // Comparing the whole text is costly, so it is done for the first message and then for
        // every 97th.
        if (i % 97 != 0)
            continue;
        qsizetype kept = 0;
        first = lines.size();
        // Walks back from the newest line while the next older one still fits. With a bound of 100
        // and lines of 60, 50 and 40 bytes, 40 and 50 are kept and first ends at 1.
        while (first > 0 && kept + lines.at(first - 1).size() <= RecentLogBuffer::kMaxBytes)
            kept += lines.at(--first).size();
        QVERIFY2(buffer.size() == kept, qPrintable(QString::number(i)));
        QVERIFY2(buffer.text(-1) == lines.mid(first).join(), qPrintable(QString::number(i)));
    }
    // At the last check old lines had to be gone; otherwise the test would pass without ever
    // reaching the bound.
    QVERIFY(first > 0);
}

void TestRecentLogBuffer::aCopyReadsApartFromTheOriginal()
{
    using namespace tst_recent_log_buffer_cpp;
    RecentLogBuffer buffer;
    const LogEvent first = makeEvent(LogSeverity::Info, "void A::f()", 1, "first");
    buffer.append(first);
    // Taken between the two appends, so the second line may show up in the original only.
    const RecentLogBuffer copy = buffer;
    buffer.append(makeEvent(LogSeverity::Info, "void A::f()", 2, "second"));
    QCOMPARE(copy.text(-1), lineOf(first));
    QCOMPARE(copy.size(), lineOf(first).size());
}

OC_TEST_GUILESS_MAIN(TestRecentLogBuffer)
#include "tst_RecentLogBuffer.moc"
