/*
 * Checks that NETWORK_CORE_DEBUG_TEXT logs exactly what a qCDebug stream logs, and that its
 * argument is evaluated only while the category takes debug lines. The first test logs each sample
 * text both ways and compares the two captured messages. The second passes a counting functor to
 * the macro with the category off, then on. The last feeds a JsStream one body and expects a
 * single summary line for it.
 */
#include "MessageCapture.h"
#include "OcTest.h"

#include "network_core/impl/JsStream.h"
#include "network_core/impl/NetworkCoreLog.h"

#include <QTest>

using namespace network_core_impl;

// The network core's debug lines per received call and unit are written
// without a debug stream: they must be the lines a debug stream writes, and
// cost no text while the category takes no debug lines.
class TestDebugLines : public QObject
{
    Q_OBJECT

private slots:
    void readyTextIsTheLineAStreamWrites_data();
    void readyTextIsTheLineAStreamWrites();
    void textIsMadeOnlyWhenTaken();
    void streamCountsItsCalls();
};

namespace tst_debug_lines_cpp {

// Stands in for a costly text expression: made rises by one each time the macro evaluates its
// argument.
struct CountedText
{
    int made = 0;
    QString operator()(const QString& text)
    {
        ++made;
        return text;
    }
};

// Turns the category's debug lines off for the lifetime of the object.
class DebugOff
{
public:
    DebugOff()
    {
        QLoggingCategory::setFilterRules(QString::fromLatin1(networkCoreLog().categoryName())
                                         + QStringLiteral(".debug=false"));
    }
    // Empty rules replace whatever setFilterRules set before, so these objects must not be nested:
    // the inner one's end would turn debug lines on again for the outer.
    ~DebugOff() { QLoggingCategory::setFilterRules(QString()); }
};

} // namespace tst_debug_lines_cpp

void TestDebugLines::readyTextIsTheLineAStreamWrites_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("DataFrame[12, Synchronized, MessageCreated 7 .3.a b]");
    QTest::newRow("empty") << QString();
    // QDebug puts a blank after each item and drops the last one at the end, so a text's own
    // trailing blank must survive.
    QTest::newRow("blank at the end") << QStringLiteral("onJsCommand(top.x() ) ");
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("quotes and backslashes") << QStringLiteral("Ignored: jsCommand=\"document.domain = \\\"x\\\"\"");
    QTest::newRow("non-ASCII") << QStringLiteral("Привет 你好 \U0001F600 ü");
    // 12 characters; handling it as a zero-terminated string would leave 6.
    QTest::newRow("zero character inside") << QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    QTest::newRow("percent signs") << QStringLiteral("100 %s %d %%");
}

void TestDebugLines::readyTextIsTheLineAStreamWrites()
{
    QFETCH(QString, text);
    MessageCapture log;
    // Without noquote() the stream would put the text in quotes and escape it. This message is at
    // index 0, the macro's at 1.
    qCDebug(networkCoreLog).noquote() << text;
    NETWORK_CORE_DEBUG_TEXT(text);
    const QList<MessageCapture::Message> messages = log.recent();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(1).type, messages.at(0).type);
    QCOMPARE(messages.at(1).category, messages.at(0).category);
    QCOMPARE(messages.at(1).text, messages.at(0).text);
    QCOMPARE(messages.at(1).text.size(), messages.at(0).text.size());
}

void TestDebugLines::textIsMadeOnlyWhenTaken()
{
    using namespace tst_debug_lines_cpp;
    MessageCapture log;
    CountedText text;
    {
        const DebugOff off;
        NETWORK_CORE_DEBUG_TEXT(text(QStringLiteral("not taken")));
    }
    QCOMPARE(text.made, 0);
    QVERIFY(log.texts().isEmpty());
    NETWORK_CORE_DEBUG_TEXT(text(QStringLiteral("taken")));
    // Exactly 1 also rules out a macro that evaluates its argument twice, once to test and once to
    // log.
    QCOMPARE(text.made, 1);
    QCOMPARE(log.texts(), QStringList{QStringLiteral("taken")});
}

void TestDebugLines::streamCountsItsCalls()
{
    JsStream stream(nullptr, nullptr);
    MessageCapture log;
    // Three script elements in one body give one line with their count, not three lines.
    stream.takeBody("<script>top.a(1)</script><script>top.b(2)</script><script>top.c(3)</script>");
    QCOMPARE(log.lines(), QStringList{QStringLiteral("debug Received: 3 jsCommands")});
    QCOMPARE(log.recent().at(0).category, QString::fromLatin1(networkCoreLog().categoryName()));
}

OC_TEST_GUILESS_MAIN(TestDebugLines)
#include "tst_DebugLines.moc"
