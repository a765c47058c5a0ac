#include "MessageCapture.h"
#include "OcTest.h"

#include "network_core/impl/HttpPoller.h"
#include "network_core/impl/JsStream.h"
#include "network_core/impl/NetworkCoreLog.h"
#include "network_core/impl/ScriptChunkBuffer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace network_core_impl;

// The event stream's receive buffer: the calls do not depend on how the body
// is cut into pieces, a piece costs work for itself only, the largest chunk a
// chat server sends passes and leaves no room behind, and a chunk that never
// ends stops at a bound.
class TestScriptChunkBuffer : public QObject
{
    Q_OBJECT

private slots:
    void sameCallsHoweverTheBodyIsCut_data();
    void sameCallsHoweverTheBodyIsCut();
    void streamReadInOneBytePiecesStaysLinear();
    void characterSplitBetweenReadsArrivesWhole();
    void largestChunkPasses();
    void completeChunksAreNotCopied();
    void eachReadCountsItsCalls();
    void eachPollCountsItsCalls();
    void endlessChunkStopsAtTheBound();
};

namespace tst_script_chunk_buffer_cpp {

const QString kBody = QStringLiteral(
    "<script>top.ping(1);</script><br><script>top.frame(12-O<br>K-46775355)</script>text between"
    "<script> document.domain = \"x\";; </script><script></script><script>top.connect()</script><scr");

const QStringList kCalls{QStringLiteral("top.ping(1)"), QStringLiteral("top.frame(12-OK-46775355)"),
                         QStringLiteral("document.domain = \"x\""), QStringLiteral("top.connect()")};

} // namespace tst_script_chunk_buffer_cpp

void TestScriptChunkBuffer::sameCallsHoweverTheBodyIsCut_data()
{
    using namespace tst_script_chunk_buffer_cpp;
    QTest::addColumn<int>("pieceSize");
    QTest::newRow("one character") << 1;
    QTest::newRow("two characters") << 2;
    QTest::newRow("three characters") << 3;
    QTest::newRow("seven characters") << 7;
    QTest::newRow("sixty-four characters") << 64;
    QTest::newRow("whole body") << int(kBody.size());
}

void TestScriptChunkBuffer::sameCallsHoweverTheBodyIsCut()
{
    using namespace tst_script_chunk_buffer_cpp;
    QFETCH(int, pieceSize);
    MessageCapture log;
    ScriptChunkBuffer buffer;
    QStringList calls;
    for (qsizetype at = 0; at < kBody.size(); at += pieceSize)
        QVERIFY(buffer.append(QStringView(kBody).mid(at, pieceSize), calls));
    QCOMPARE(calls, kCalls);
    QCOMPARE(buffer.unparsedText(), QStringLiteral("<scr"));
    // The empty chunk is reported once, whatever the pieces.
    QCOMPARE(log.count(QtCriticalMsg), 1);
}

void TestScriptChunkBuffer::streamReadInOneBytePiecesStaysLinear()
{
    // Half a megabyte of one chunk, written one byte at a time: each read
    // used to search and clean the whole buffer again (minutes for this).
    JsStream stream(nullptr, nullptr);
    QSignalSpy calls(&stream, &JsStream::jsCommands);
    const QByteArray body = "<script>top.frame(" + QByteArray(512 * 1024, 'a') + ")</script>";
    QElapsedTimer timer;
    timer.start();
    for (qsizetype at = 0; at < body.size(); ++at)
        stream.takeBody(body.mid(at, 1));
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.at(0).at(0).toStringList().value(0).size(), 512 * 1024 + 11);
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed()) + " ms"));
}

void TestScriptChunkBuffer::characterSplitBetweenReadsArrivesWhole()
{
    // The reply hands over whatever bytes the socket had: a two-, three- or
    // four-byte character is often cut between two reads.
    JsStream stream(nullptr, nullptr);
    QSignalSpy calls(&stream, &JsStream::jsCommands);
    const QString text = QStringLiteral("top.frame('Привет 你好 \U0001F600 ü')");
    const QByteArray body = "<script>" + text.toUtf8() + "</script>";
    for (qsizetype at = 0; at < body.size(); ++at)
        stream.takeBody(body.mid(at, 1));
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.at(0).at(0).toStringList(), QStringList{text});
}

// The stream's usual piece, whole chunks without break tags, is read where
// it lies: the buffer takes none of it, and an unfinished rest is kept.
void TestScriptChunkBuffer::completeChunksAreNotCopied()
{
    const QString chunk = QStringLiteral("<script>top.frame(%1)</script>").arg(QString(2000, QLatin1Char('x')));
    ScriptChunkBuffer buffer;
    QStringList calls;
    QVERIFY(buffer.append(chunk.repeated(5), calls));
    QCOMPARE(calls.size(), 5);
    QCOMPARE(buffer.unparsedSize(), 0);
    QCOMPARE(buffer.heldCapacity(), 0);

    QVERIFY(buffer.append(chunk + QStringLiteral("<script>top.ping(7"), calls));
    QCOMPARE(calls.size(), 6);
    QCOMPARE(buffer.unparsedText(), QStringLiteral("<script>top.ping(7"));
    QVERIFY(buffer.append(QStringLiteral(");</script>"), calls));
    QCOMPARE(calls.last(), QStringLiteral("top.ping(7)"));
    QCOMPARE(buffer.unparsedSize(), 0);
}

// The debug line of a read: its calls counted, in the network core's category.
void TestScriptChunkBuffer::eachReadCountsItsCalls()
{
    JsStream stream(nullptr, nullptr);
    MessageCapture log;
    stream.takeBody("<script>top.a(1)</script><script>top.b(2)</script><script>top.c(3)</script>");
    QCOMPARE(log.lines(), QStringList{QStringLiteral("debug Received: 3 jsCommands")});
    QCOMPARE(log.recent().at(0).category, QString::fromLatin1(networkCoreLog().categoryName()));
}

// The debug line of a poll's answer: the same text, in the default category.
void TestScriptChunkBuffer::eachPollCountsItsCalls()
{
    HttpPoller poller(nullptr, nullptr);
    MessageCapture log;
    QVERIFY(QMetaObject::invokeMethod(&poller, "onFinished",
                                      Q_ARG(QByteArray, "<script>top.a(1)</script><script>top.b(2)</script>"),
                                      Q_ARG(QNetworkReply::NetworkError, QNetworkReply::NoError)));
    QCOMPARE(log.lines(), QStringList{QStringLiteral("debug Received: 2 jsCommands")});
    QCOMPARE(log.recent().at(0).category, QStringLiteral("default"));
}

void TestScriptChunkBuffer::largestChunkPasses()
{
    // A console-state event of 100 000 operators is about 10 Mi characters
    // on the wire; it arrives in pieces of 16 KiB.
    const QString call = QStringLiteral("top.frame(") + QString(12 * 1024 * 1024, QLatin1Char('a')) + QLatin1Char(')');
    const QString body = QStringLiteral("<script>") + call + QStringLiteral("</script><script>top.ping(2)</script>");
    ScriptChunkBuffer buffer;
    QStringList calls;
    for (qsizetype at = 0; at < body.size(); at += 16384)
        QVERIFY(buffer.append(QStringView(body).mid(at, 16384), calls));
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.first().size(), call.size());
    QCOMPARE(calls.last(), QStringLiteral("top.ping(2)"));
    QCOMPARE(buffer.unparsedSize(), 0);
    // The chunk's room goes with it.
    QVERIFY2(buffer.heldCapacity() <= ScriptChunkBuffer::keptCapacityChars,
             qPrintable(QString::number(buffer.heldCapacity())));
}

void TestScriptChunkBuffer::endlessChunkStopsAtTheBound()
{
    MessageCapture log;
    ScriptChunkBuffer buffer;
    QStringList calls;
    QVERIFY(buffer.append(u"<script>top.ping(1)</script><script>top.frame(", calls));
    const QString megabyte(1024 * 1024, QLatin1Char('a'));
    for (;;) {
        const qsizetype unparsed = buffer.unparsedSize() + megabyte.size();
        if (!buffer.append(megabyte, calls)) {
            QVERIFY(unparsed > ScriptChunkBuffer::maxUnparsedChars);
            break;
        }
        QVERIFY(unparsed <= ScriptChunkBuffer::maxUnparsedChars);
    }
    QCOMPARE(calls, QStringList{QStringLiteral("top.ping(1)")});
    QCOMPARE(buffer.unparsedSize(), 0);
    QCOMPARE(log.count(QtCriticalMsg), 1);

    // The buffer starts afresh.
    QVERIFY(buffer.append(u"<script>top.ping(3)</script>", calls));
    QCOMPARE(calls.last(), QStringLiteral("top.ping(3)"));
}

OC_TEST_GUILESS_MAIN(TestScriptChunkBuffer)
#include "tst_ScriptChunkBuffer.moc"
