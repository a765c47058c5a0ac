/*
 * Each text is logged twice, once through a debug stream and once through the macro, and the
 * captured messages are compared in pairs. A second test turns off one category at a time and
 * counts how often the text is built, because a disabled category should cost nothing. Both tests
 * use a category of their own as well as the default one.
 */
#include "MessageCapture.h"
#include "OcTest.h"

#include "qtaux_core/prime/DebugText.h"

#include <QTest>

Q_LOGGING_CATEGORY(debugTextTestLog, "debug.text.test")

// A ready-made debug text is written as the line a debug stream writes for
// it, and is made only while its category takes debug lines.
class TestDebugText : public QObject
{
    Q_OBJECT

private slots:
    void isTheLineAStreamWrites_data();
    void isTheLineAStreamWrites();
    void isMadeOnlyWhenTaken_data();
    void isMadeOnlyWhenTaken();
};

namespace tst_debug_text_cpp {

struct CountedText
{
    // Goes up by one for each evaluation of the macro's text argument.
    int made = 0;
    QString operator()(const QString& text)
    {
        ++made;
        return text;
    }
};

} // namespace tst_debug_text_cpp

void TestDebugText::isTheLineAStreamWrites_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("DataFrame[12, Synchronized, MessageCreated 7 .3.a b]");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank at the end") << QStringLiteral("onJsCommand(top.x() ) ");
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("quotes and backslashes") << QStringLiteral("Ignored: jsCommand=\"document.domain = \\\"x\\\"\"");
    QTest::newRow("non-ASCII") << QStringLiteral("Привет 你好 \U0001F600 ü");
    // A text handed on as a zero-terminated string would end after "before".
    QTest::newRow("zero character inside") << QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    // These would be changed if the text were taken as a printf format.
    QTest::newRow("percent signs") << QStringLiteral("100 %s %d %%");
}

void TestDebugText::isTheLineAStreamWrites()
{
    QFETCH(QString, text);
    MessageCapture log;
    qCDebug(debugTextTestLog).noquote() << text;
    QTAUX_DEBUG_TEXT(debugTextTestLog(), text);
    qDebug().noquote() << text;
    QTAUX_DEBUG_TEXT(*QLoggingCategory::defaultCategory(), text);
    const QList<MessageCapture::Message> messages = log.recent();
    QCOMPARE(messages.size(), 4);
    // Messages 0 and 2 come from the streams, 1 and 3 from the macro, so i + 1 is the macro's
    // counterpart of i.
    for (int i : {0, 2}) {
        QCOMPARE(messages.at(i + 1).type, messages.at(i).type);
        QCOMPARE(messages.at(i + 1).category, messages.at(i).category);
        QCOMPARE(messages.at(i + 1).text, messages.at(i).text);
        QCOMPARE(messages.at(i + 1).text.size(), messages.at(i).text.size());
    }
}

void TestDebugText::isMadeOnlyWhenTaken_data()
{
    QTest::addColumn<QString>("rules");
    QTest::newRow("own category") << QStringLiteral("debug.text.test.debug=false");
    QTest::newRow("default category") << QStringLiteral("default.debug=false");
}

void TestDebugText::isMadeOnlyWhenTaken()
{
    using namespace tst_debug_text_cpp;
    QFETCH(QString, rules);
    MessageCapture log;
    CountedText text;
    QLoggingCategory::setFilterRules(rules);
    QTAUX_DEBUG_TEXT(debugTextTestLog(), text(QStringLiteral("own")));
    QTAUX_DEBUG_TEXT(*QLoggingCategory::defaultCategory(), text(QStringLiteral("default")));
    // The rules are global to the process. They are reset before the comparisons, since a failing
    // QCOMPARE leaves the function at once.
    QLoggingCategory::setFilterRules(QString());
    // One of the two categories is off in each row, so one text is made and one logged.
    QCOMPARE(text.made, 1);
    QCOMPARE(log.texts().size(), 1);
}

OC_TEST_GUILESS_MAIN(TestDebugText)
#include "tst_DebugText.moc"
