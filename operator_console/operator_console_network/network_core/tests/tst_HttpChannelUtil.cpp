/*
 * Checks how script calls are cut out of a response that arrives in pieces, and how their
 * arguments are read. takeJavaScriptCommands() appends the calls of complete script chunks to a
 * list and leaves the unfinished rest in the caller's buffer, to which the next piece is added
 * before the next call. The calls found this way have the form that extractJSCommandArgs() and
 * extractPingId() take apart. Malformed input shows in return values and critical log lines, so
 * the tests check both.
 */
#include "MessageCapture.h"

#include "network_core/impl/HttpChannelUtil.h"
#include "network_core/impl/ScriptChunkBuffer.h"

#include "OcTest.h"
#include <QTest>

using namespace network_core_impl;

class tst_HttpChannelUtil : public QObject
{
    Q_OBJECT

private slots:
    void chunkSplitAcrossReads();
    void extractCalls_data();
    void extractCalls();
    void malformedChunkStopsExtraction();
    void unclosedChunkIsBounded();
    void commandArgs_data();
    void commandArgs();
    void pingId_data();
    void pingId();
};

void tst_HttpChannelUtil::chunkSplitAcrossReads()
{
    QString buffer = QStringLiteral("<script>top.ping(1);</script><br><scr");
    QStringList calls;
    QVERIFY(HttpChannelUtil::takeJavaScriptCommands(buffer, calls));
    QCOMPARE(calls, QStringList{QStringLiteral("top.ping(1)")});
    // The start of a tag has to stay in the buffer, or the next piece could not complete it. The
    // line break between the chunks is dropped.
    QCOMPARE(buffer, QStringLiteral("<scr"));

    // The tag that breaks lines may itself arrive in two pieces.
    buffer += QStringLiteral("ipt>top.frame(12-O<b");
    // An unfinished chunk is no failure: the result is true, and the list keeps just the call
    // found earlier.
    QVERIFY(HttpChannelUtil::takeJavaScriptCommands(buffer, calls));
    QCOMPARE(calls.size(), 1);
    buffer += QStringLiteral("r>K-46775355)</script>tail");
    QVERIFY(HttpChannelUtil::takeJavaScriptCommands(buffer, calls));
    // New calls are appended after the old one, and the split line-break tag is gone from the
    // middle of the argument.
    QCOMPARE(calls, (QStringList{QStringLiteral("top.ping(1)"), QStringLiteral("top.frame(12-OK-46775355)")}));
    QCOMPARE(buffer, QStringLiteral("tail"));
}

void tst_HttpChannelUtil::extractCalls_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("text outside tags ignored")
        << "document stuff <script> document.domain = \"x\" </script>between<script>top.connect()</script>"
        << QStringList{"document.domain = \"x\"", "top.connect()"};
    // Semicolons and white space at the end of a chunk are not part of the call.
    QTest::newRow("semicolons and space") << "<script>top.ping(17);; </script>" << QStringList{"top.ping(17)"};
    QTest::newRow("br inside a call") << "<script>top.po<br>llComplete()</script>"
                                      << QStringList{"top.pollComplete()"};
    QTest::newRow("tags are case-sensitive") << "<SCRIPT>x</SCRIPT><script>y</script>" << QStringList{"y"};
}

void tst_HttpChannelUtil::extractCalls()
{
    QFETCH(QString, body);
    QFETCH(QStringList, calls);
    QStringList result;
    QVERIFY(HttpChannelUtil::takeJavaScriptCommands(body, result));
    QCOMPARE(result, calls);
    // The bodies end with a closing tag, so nothing may stay behind, not even the text before or
    // between the chunks.
    QVERIFY(body.isEmpty());
}

void tst_HttpChannelUtil::malformedChunkStopsExtraction()
{
    MessageCapture log;
    QStringList calls;
    // Given the whole text at once, extraction stops at the empty chunk: a() was already added and
    // stays, b() is never reached.
    HttpChannelUtil::extractJavaScriptCommands(
        QStringLiteral("<script>a()</script><script></script><script>b()</script>"), calls);
    QCOMPARE(calls, QStringList{QStringLiteral("a()")});
    QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("Cannot extract JavaScript code from:")));

    // Through the buffer each chunk is read on its own, so only the empty one is lost.
    log.clear();
    QString buffer = QStringLiteral("<script>a()</script><script></script><script>b()</script>");
    calls.clear();
    // An empty chunk does not make this fail. False is kept for a buffer that has grown too long,
    // as in the next test.
    QVERIFY(HttpChannelUtil::takeJavaScriptCommands(buffer, calls));
    QCOMPARE(calls, (QStringList{QStringLiteral("a()"), QStringLiteral("b()")}));
    QCOMPARE(log.count(QtCriticalMsg), 1);
}

void tst_HttpChannelUtil::unclosedChunkIsBounded()
{
    QString buffer = QStringLiteral("<script>top.ping(1)</script><script>");
    // The opening tag has 8 characters, so the unfinished chunk is exactly at the limit. The
    // complete chunk before it adds 28 more, which do not count because the limit applies to what
    // is left after extraction.
    buffer += QString(ScriptChunkBuffer::maxUnparsedChars - 8, QLatin1Char('x'));
    QStringList calls;
    QVERIFY(HttpChannelUtil::takeJavaScriptCommands(buffer, calls));
    QCOMPARE(buffer.size(), ScriptChunkBuffer::maxUnparsedChars);

    MessageCapture log;
    // One character over the limit: the call fails, the buffer is emptied and one critical line is
    // logged, but the call extracted earlier stays in the list.
    buffer += QLatin1Char('x');
    QVERIFY(!HttpChannelUtil::takeJavaScriptCommands(buffer, calls));
    QVERIFY(buffer.isEmpty());
    QCOMPARE(calls.size(), 1);
    QCOMPARE(log.count(QtCriticalMsg), 1);
}

void tst_HttpChannelUtil::commandArgs_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unit") << "top.frame( 12-OK-345 )" << true << QStringList{"12-OK-345"};
    QTest::newRow("empty pieces dropped") << "f(,a,,b,)" << true << QStringList{"a", "b"};
    QTest::newRow("no arguments") << "f()" << true << QStringList{};
    // Quotes have no meaning here: the comma inside them separates, and the quote marks stay in
    // the pieces. The list ends at the first closing bracket, so "d" is not read.
    QTest::newRow("no quoting") << "f(\"a,b\", c) d)" << true << QStringList{"\"a", "b\"", "c"};
    QTest::newRow("no opening bracket") << "f" << false << QStringList{};
    QTest::newRow("closing before opening") << "f)(" << false << QStringList{};
}

void tst_HttpChannelUtil::commandArgs()
{
    QFETCH(QString, call);
    QFETCH(bool, ok);
    QFETCH(QStringList, args);
    MessageCapture log;
    // Filled beforehand to show both outcomes: success replaces the old content, even with an
    // empty list, and failure leaves it as it was.
    QStringList result{QStringLiteral("untouched")};
    QCOMPARE(HttpChannelUtil::extractJSCommandArgs(call, &result), ok);
    QCOMPARE(result, ok ? args : QStringList{QStringLiteral("untouched")});
    QCOMPARE(log.contains(QtCriticalMsg, QStringLiteral("Cannot extract command arguments from jsCommand=")), !ok);
}

void tst_HttpChannelUtil::pingId_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("pingId");
    QTest::addColumn<QString>("log");
    QTest::newRow("id") << "top.ping(42)" << true << qint64(42) << "";
    QTest::newRow("no argument") << "top.ping()" << false << qint64(-1) << ". The pingId argument expected.";
    // A text that is not a number is refused without a critical line, so a caller has to look at
    // the return value.
    QTest::newRow("not a number") << "top.ping(x)" << false << qint64(-1) << "";
    QTest::newRow("other call") << "top.frame(1)" << false << qint64(-1) << "top.ping(...) expected.";
    QTest::newRow("unclosed") << "top.ping(4" << false << qint64(-1)
                              << "Error happen while ChannelUtil::ExtractJSCommandArgs(";
}

void tst_HttpChannelUtil::pingId()
{
    QFETCH(QString, call);
    QFETCH(bool, ok);
    QFETCH(qint64, pingId);
    QFETCH(QString, log);
    MessageCapture capture;
    qint64 result = -1;
    QCOMPARE(HttpChannelUtil::extractPingId(call, &result), ok);
    QCOMPARE(result, pingId);
    // An empty column means that no critical line at all may appear, not that the text is left
    // unchecked.
    if (log.isEmpty())
        QCOMPARE(capture.count(QtCriticalMsg), 0);
    else
        QVERIFY(capture.contains(QtCriticalMsg, log));
}

OC_TEST_GUILESS_MAIN(tst_HttpChannelUtil)
#include "tst_HttpChannelUtil.moc"
