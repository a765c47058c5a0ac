/*
 * Checks how a log event is made from a Qt message and how it is rendered. One group of tests
 * calls fromMessage with a QMessageLogContext and looks at what was copied, unescaped or
 * shortened; some of them rewrite or share the character buffers, since an event must not show
 * names left from an earlier message. The rendering tests mainly build events through makeEvent
 * with a fixed timestamp and compare text() and html() with expected lines. The last tests cover
 * the severity values, their names and the mapping from Qt's message types.
 */
#include "application_logger/LogEvent.h"
#include "MessageCapture.h"

#include "OcTest.h"
#include <QDateTime>
#include <QTest>

#include <cstring>
#include <thread>

class TestLogEvent : public QObject
{
    Q_OBJECT

private slots:
    void defaultEventIsNullAndFatal();
    void fromMessageUnescapes_data();
    void fromMessageUnescapes();
    void fromMessageTakesContext();
    void contextTextsFollowTheirBytes();
    void eachContextKeepsItsOwnTexts_data();
    void eachContextKeepsItsOwnTexts();
    void manyContextsKeepTheirTexts();
    void shortMethodName_data();
    void shortMethodName();
    void textLine();
    void textOnceTheThreadsOwnObjectsAreGone();
    void lineBreaksInAMessageCannotForgeAnEntry_data();
    void lineBreaksInAMessageCannotForgeAnEntry();
    void htmlLine();
    void unknownSeverityRendersNumber();
    void severityFromInt();
    void severityFromQtMsgType();
};

namespace tst_log_event_cpp {

const qint64 kTimestamp = 1700000000123;

// Log lines show local time, so the expected time is computed in the machine's own time zone
// instead of being written as a literal. The format has to stay equal to the one the log line
// uses.
QString localTime(qint64 timestamp)
{
    return QDateTime::fromMSecsSinceEpoch(timestamp).toLocalTime().toString("hh:mm:ss:zzz");
}

// Takes the severity as a plain int, so that a test can also pass a value such as 7 that lies
// outside 0 to 4.
LogEvent makeEvent(int severity, const QString& function, int line, const QString& message)
{
    return LogEvent(LogSeverity(severity), "cat", "file.cpp", function, line, 2, message,
                    kTimestamp);
}

} // namespace tst_log_event_cpp

void TestLogEvent::defaultEventIsNullAndFatal()
{
    using namespace tst_log_event_cpp;
    const LogEvent event;
    QVERIFY(event.isNull());
    // 0 is also the value of Fatal, so the severity can't tell a null event from a fatal one;
    // isNull() can.
    QCOMPARE(event.severity().value(), 0);
    QCOMPARE(event.timestamp(), 0);
    QVERIFY(event.message().isEmpty());
    QVERIFY(!makeEvent(4, "f()", 1, "m").isNull());
}

void TestLogEvent::fromMessageUnescapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The raw literals hold a backslash followed by a letter, not a control character. An escaped
    // \n, \r\n or lone \r becomes one CR LF, so the pair in the second row must not give two
    // breaks.
    QTest::newRow("newline") << R"(a\nb)"
                             << "a\r\nb";
    QTest::newRow("cr-lf once") << R"(a\r\nb)"
                                << "a\r\nb";
    QTest::newRow("lone cr") << R"(a\rb)"
                             << "a\r\nb";
    QTest::newRow("tab") << R"(a\tb)"
                         << "a\tb";
    QTest::newRow("quote") << R"(say \"hi\")"
                           << "say \"hi\"";
    // An escape is replaced whatever surrounds it: in this path \n gives CR LF and \t a tab, which
    // leaves C:, CR LF, ew, tab, able.
    QTest::newRow("unquoted windows path") << R"(C:\new\table)"
                                           << "C:\r\new\table";
    // A real line feed stays as it is in message(); it gets its CR only when text() renders the
    // line.
    QTest::newRow("raw line feed kept") << "a\nb"
                                        << "a\nb";
    QTest::newRow("other escapes kept") << R"(a\\b\x)"
                                        << R"(a\\b\x)";
}

void TestLogEvent::fromMessageUnescapes()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const QMessageLogContext context;
    QCOMPARE(LogEvent::fromMessage(QtInfoMsg, context, text).message(), message);
}

// A context's names are nearly always literals, but one may lie in a buffer
// that later holds other text: the event takes the text it holds now.
void TestLogEvent::contextTextsFollowTheirBytes()
{
    char function[] = "void Ns::A::f(int)";
    char category[] = "net";
    const QMessageLogContext context("src/a.cpp", 1, function, category);
    const LogEvent first = LogEvent::fromMessage(QtInfoMsg, context, "one");
    QCOMPARE(first.function(), "void Ns::A::f(int)");
    QCOMPARE(first.category(), "net");
    // The addresses in the context stay the same while the bytes change, so names remembered by
    // address alone would come back stale. Both new texts are shorter than the old ones and fit
    // the arrays.
    std::strcpy(function, "void Ns::B::g()");
    std::strcpy(category, "ui");
    const LogEvent second = LogEvent::fromMessage(QtInfoMsg, context, "two");
    QCOMPARE(second.function(), "void Ns::B::g()");
    QCOMPARE(second.shortMethodName(), "B::g");
    QCOMPARE(second.category(), "ui");
    QCOMPARE(second.file(), "src/a.cpp");
    QCOMPARE(LogEvent::fromMessage(QtInfoMsg, QMessageLogContext(), "three").function(), QString());
}

void TestLogEvent::eachContextKeepsItsOwnTexts_data()
{
    // What the second message's context has of its own; the rest it shares,
    // at the same place, with the first one's.
    QTest::addColumn<bool>("ownFile");
    QTest::addColumn<bool>("ownFunction");
    QTest::addColumn<bool>("ownCategory");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("another file") << true << false << false << false;
    QTest::newRow("another function") << false << true << false << false;
    QTest::newRow("another category") << false << false << true << false;
    QTest::newRow("file rewritten in place") << true << false << false << true;
    QTest::newRow("all rewritten in place") << true << true << true << true;
}

// Messages whose contexts share some of their names (the same file, the
// same category) each get their own file, function, category and short
// method name, and in a text line the sizes of their own.
void TestLogEvent::eachContextKeepsItsOwnTexts()
{
    QFETCH(bool, ownFile);
    QFETCH(bool, ownFunction);
    QFETCH(bool, ownCategory);
    QFETCH(bool, rewritten);
    char file[] = "src/first.cpp";
    char function[] = "void Ns::First::f(int)";
    char category[] = "first";
    // The other file and function hold a two-byte UTF-8 letter, so sizes counted in characters
    // would be wrong: the short name of otherFunction has 10 characters but 11 bytes.
    char otherFile[] = "src/\xc3\xa4nother.cpp";
    char otherFunction[] = "void Ns::\xc3\x84nother::g()";
    char otherCategory[] = "other";
    const LogEvent first = LogEvent::fromMessage(QtInfoMsg, QMessageLogContext(file, 1, function, category), "one");
    if (rewritten) {
        // Same lengths at most, so that the rewritten text fits.
        if (ownFile)
            qstrcpy(file, "src/b.cpp");
        if (ownFunction)
            qstrcpy(function, "void B::g()");
        if (ownCategory)
            qstrcpy(category, "b");
    }
    // A rewritten name is passed under its old address and a merely different one under a new
    // address; a name that is not the second message's own shares address and bytes with the
    // first.
    const char* secondFile = ownFile && !rewritten ? otherFile : file;
    const char* secondFunction = ownFunction && !rewritten ? otherFunction : function;
    const char* secondCategory = ownCategory && !rewritten ? otherCategory : category;
    const LogEvent second = LogEvent::fromMessage(QtInfoMsg, QMessageLogContext(secondFile, 2, secondFunction, secondCategory), "two");
    // Built from plain strings without a context, so its names can't come from anything remembered
    // for the first message. It borrows the second event's timestamp because the time is part of
    // text().
    const LogEvent expected(LogSeverity(LogSeverity::Info), QString::fromUtf8(secondCategory),
                            QString::fromUtf8(secondFile), QString::fromUtf8(secondFunction), 2, 0, "two",
                            second.timestamp());
    QCOMPARE(second.file(), expected.file());
    QCOMPARE(second.function(), expected.function());
    QCOMPARE(second.category(), expected.category());
    QCOMPARE(second.shortMethodName(), expected.shortMethodName());
    QCOMPARE(LogEvent::textSize(second.textParts()), expected.text().size());
    // Asked only now, when the buffers may have been overwritten: the first event has to hold its
    // own copy of the names.
    QCOMPARE(first.function(), QStringLiteral("void Ns::First::f(int)"));
    QCOMPARE(first.shortMethodName(), QStringLiteral("First::f"));
}

// More contexts than a thread keeps at once, each met several times, many
// sharing their function but not their file or category: every message gets
// its own context's texts.
void TestLogEvent::manyContextsKeepTheirTexts()
{
    // These lists own the bytes the contexts point to and are not changed once filled, so each
    // name keeps its address through all the rounds.
    QList<QByteArray> functions;
    QList<QByteArray> files;
    QList<QByteArray> categories;
    for (int i = 0; i < 500; ++i)
        functions.append("void Ns::C" + QByteArray::number(i) + "::f()");
    for (int i = 0; i < 6; ++i)
        files.append("src/c" + QByteArray::number(i) + ".cpp");
    for (int i = 0; i < 5; ++i)
        categories.append("cat" + QByteArray::number(i));
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3000; ++i) {
            // i / 6 and i % 6 together give each i its own pair of function and file, while six
            // neighbours share a function. For i = 20 the names are those of C3, c2.cpp and cat0,
            // and the short name must be C3::f.
            const QByteArray& function = functions.at(i / 6);
            const QByteArray& file = files.at(i % 6);
            const QByteArray& category = categories.at(i % 5);
            const QMessageLogContext context(file.constData(), i, function.constData(), category.constData());
            const LogEvent event = LogEvent::fromMessage(QtDebugMsg, context, "m");
            if (event.function() != QString::fromLatin1(function) || event.file() != QString::fromLatin1(file)
                || event.category() != QString::fromLatin1(category)
                || event.shortMethodName() != QStringLiteral("C%1::f").arg(i / 6))
                QFAIL(qPrintable(QStringLiteral("round %1, context %2: %3 %4 %5")
                                     .arg(round)
                                     .arg(i)
                                     .arg(event.file(), event.category(), event.shortMethodName())));
        }
    }
}

void TestLogEvent::fromMessageTakesContext()
{
    const QMessageLogContext context("src/a.cpp", 42, "void Ns::A::f(int)", "net");
    // The event is stamped inside fromMessage, so its time can only be bracketed between a clock
    // reading before the call and one after it.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const LogEvent event = LogEvent::fromMessage(QtWarningMsg, context, "hello");
    QVERIFY(!event.isNull());
    QCOMPARE(event.severity().value(), int(LogSeverity::Warning));
    QCOMPARE(event.category(), "net");
    QCOMPARE(event.file(), "src/a.cpp");
    QCOMPARE(event.function(), "void Ns::A::f(int)");
    QCOMPARE(event.line(), 42);
    QVERIFY(event.timestamp() >= before);
    QVERIFY(event.timestamp() <= QDateTime::currentMSecsSinceEpoch());

    const LogEvent bare = LogEvent::fromMessage(QtDebugMsg, QMessageLogContext(), "x");
    QVERIFY(bare.category().isEmpty());
    QVERIFY(bare.function().isEmpty());
    QVERIFY(bare.shortMethodName().isEmpty());
}

void TestLogEvent::shortMethodName_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("namespaced void")
        << "void __cdecl ns::Logger::setConfig(const class Config &)"
        << "Logger::setConfig";
    // A single :: leaves just two parts, so the return type and calling convention stay in front
    // of the class. A leading void goes together with its convention, as the thiscall row shows.
    QTest::newRow("return type kept without namespace")
        << "class QString __cdecl Severity::name(void) const"
        << "class QString __cdecl Severity::name";
    QTest::newRow("free function") << "int __cdecl main(int,char **)"
                                   << "int __cdecl main";
    QTest::newRow("thiscall") << "void __thiscall A::f(int)"
                              << "A::f";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("gcc member") << "void app::MainWindow::show(bool)"
                                << "MainWindow::show";
    // The cut is at the last opening parenthesis, not the first: this signature shrinks to
    // app::Network::start()::<lambda, whose last two parts are kept. In the next row a cut at the
    // first one would lose the () of the operator's name.
    QTest::newRow("gcc lambda")
        << "app::Network::start()::<lambda(int)>"
        << "start()::<lambda";
    QTest::newRow("msvc lambda")
        << "auto __cdecl ns::Net::start::<lambda_1>::operator ()(int) const"
        << "<lambda_1>::operator ()";
    QTest::newRow("no parenthesis") << "a::b::c"
                                    << "b::c";
    QTest::newRow("only separators") << "::"
                                     << "";
}

void TestLogEvent::shortMethodName()
{
    using namespace tst_log_event_cpp;
    QFETCH(QString, signature);
    QFETCH(QString, shortName);
    QCOMPARE(LogEvent::shortMethodNameFromSignature(signature), shortName);
    QCOMPARE(makeEvent(4, signature, 1, "m").shortMethodName(), shortName);
}

void TestLogEvent::textLine()
{
    using namespace tst_log_event_cpp;
    // In plain text the [pre] tags vanish, the line break is followed by four blanks, and the
    // letter outside ASCII is written as UTF-8.
    const LogEvent event = makeEvent(LogSeverity::Warning, "void ns::A::f(int)", 17,
                                     "before [pre]raw\r\nbody[/pre] after \xc3\xa4");
    const QByteArray expected = (localTime(kTimestamp) + " WARNING A::f:17 - before raw\r\n    body after "
                                 + QString::fromUtf8("\xc3\xa4"))
                                    .toUtf8();
    QCOMPARE(event.text(), expected);

    // Without a function the colon and the line number still stand, so the layout of the line does
    // not change.
    const LogEvent noFunction = makeEvent(LogSeverity::Debug, "", 5, "m");
    QCOMPARE(noFunction.text(), (localTime(kTimestamp) + " DEBUG :5 - m").toUtf8());

    // A copy carries the rendered caches with it.
    const LogEvent copy = event;
    QCOMPARE(copy.text(), expected);
}

namespace tst_log_event_cpp {

// Logs when its thread's objects are destroyed, after those made later (a
// static object's destructor at exit logs so, after the main thread's own).
struct LogsAtThreadEnd
{
    // Not owned: the array it points to has to live until the thread has been joined.
    QByteArray* text;
    ~LogsAtThreadEnd() { *text = makeEvent(LogSeverity::Warning, "void ns::B::g()", 9, "late").text(); }
};

} // namespace tst_log_event_cpp

void TestLogEvent::textOnceTheThreadsOwnObjectsAreGone()
{
    using namespace tst_log_event_cpp;
    QByteArray early;
    QByteArray late;
    std::thread thread([&] {
        // Has to be made before text() runs on this thread. Thread-local objects are destroyed in
        // reverse order of construction, so those that rendering may create come later and are
        // gone when this destructor renders its own line.
        thread_local LogsAtThreadEnd logsAtEnd{&late};
        Q_UNUSED(logsAtEnd);
        early = makeEvent(LogSeverity::Warning, "void ns::B::g()", 9, "early").text();
    });
    // The thread-local destructors have run when join() returns, so late is filled by now and both
    // arrays can be read without a lock.
    thread.join();
    QCOMPARE(early, (localTime(kTimestamp) + " WARNING B::g:9 - early").toUtf8());
    QCOMPARE(late, (localTime(kTimestamp) + " WARNING B::g:9 - late").toUtf8());
}

void TestLogEvent::lineBreaksInAMessageCannotForgeAnEntry_data()
{
    QTest::addColumn<QString>("text");
    // Laid out like a complete entry with the time first, so it would pass for one if it ever
    // began a line.
    const QString forged = QStringLiteral("12:00:00:000 CRITICAL Login::check:1 - forged");
    QTest::newRow("escaped cr lf") << QString("bad\\r\\n" + forged);
    QTest::newRow("escaped lf") << QString("bad\\n" + forged);
    QTest::newRow("raw cr lf") << QString("bad\r\n" + forged);
    QTest::newRow("raw lf") << QString("bad\n" + forged);
    QTest::newRow("raw cr") << QString("bad\r" + forged);
    // The text holds two backslashes before the n, and it still has to come out as at least two
    // lines.
    QTest::newRow("escaped backslash before n") << QString("bad\\\\n" + forged);
}

// Outside text quoted in a message (a visitor's name, a server's answer) may
// hold line breaks; each continuation line starts with a blank, so no line
// of the log but an entry's first starts with a time.
void TestLogEvent::lineBreaksInAMessageCannotForgeAnEntry()
{
    using namespace tst_log_event_cpp;
    QFETCH(QString, text);
    const QMessageLogContext context("src/a.cpp", 42, "void Ns::A::f(int)", "default");
    const LogEvent event = LogEvent::fromMessage(QtWarningMsg, context, "\"" + text + "\"");
    const QList<QByteArray> lines = event.text().split('\n');
    // Without this check the loop over the continuation lines could pass by having none to look
    // at.
    QVERIFY2(lines.size() >= 2, event.text().constData());
    QVERIFY(lines.first().startsWith(localTime(event.timestamp()).toUtf8()));
    for (const QByteArray& line : lines.mid(1))
        QVERIFY2(line.startsWith("    "), line.constData());
    // Every line break is CR LF; no CR stands anywhere else.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Splitting at LF leaves each CR at the end of its line; the last line has no break after
        // it and so no CR.
        const bool last = i + 1 == lines.size();
        QCOMPARE(lines.at(i).count('\r'), last ? 0 : 1);
        QVERIFY(last || lines.at(i).endsWith('\r'));
    }
    QVERIFY(event.text().contains("forged"));
}

void TestLogEvent::htmlLine()
{
    using namespace tst_log_event_cpp;
    // The message is escaped, yet [pre] has to become a real element and the leading
    // NETWORK_ERROR: a coloured span, so escaping must not reach the tags that are put in.
    const LogEvent event = makeEvent(LogSeverity::Info,
                                     "auto __cdecl ns::Net::start::<lambda_1>::operator ()(int) const",
                                     3, "NETWORK_ERROR: <b> & \"x\" [pre]raw[/pre]");
    const QString expected = "<font style=\"color: #204080;\">" + localTime(kTimestamp)
        + "</font> <span style=\"color: blue;\">&#160;INFO&#160;</span>  "
          "<b><lambda_1>::operator ():3</b> - "
          "<span style=\"color:#800060; font-weight: bold;\">NETWORK_ERROR:</span>"
          " &lt;b&gt; &amp; &quot;x&quot; "
          "<pre style=\"color: #700000; font-family: courier, serif; font-size: 9pt;\">raw</pre>";
    QCOMPARE(event.html(), expected);

    // The prefix is highlighted only at the start of the message.
    const LogEvent later = makeEvent(LogSeverity::Info, "f()", 3, "x NETWORK_ERROR: y");
    QVERIFY(later.html().endsWith("</b> - x NETWORK_ERROR: y"));

    QCOMPARE(LogEvent::severityStyle(LogSeverity(LogSeverity::Fatal)),
             "color: yellow; background-color: red");
    QCOMPARE(LogEvent::severityStyle(LogSeverity(LogSeverity::Critical)),
             "color: yellow; background-color: red");
    QCOMPARE(LogEvent::severityStyle(LogSeverity(LogSeverity::Warning)),
             "color: red; background-color: yellow;");
    QCOMPARE(LogEvent::severityStyle(LogSeverity(LogSeverity::Debug)), "color: green;");
}

void TestLogEvent::unknownSeverityRendersNumber()
{
    using namespace tst_log_event_cpp;
    MessageCapture capture;
    // The constructor keeps 7 as it is, whereas fromInt(-1) falls back to Debug. The number then
    // stands where the name would, html() shows it in plain red, and a critical message reports
    // it. Only the first message is compared; how many are written is left open.
    const LogEvent event = makeEvent(7, "A::f()", 9, "m");
    QCOMPARE(event.text(), (localTime(kTimestamp) + " 7 A::f:9 - m").toUtf8());
    QVERIFY(event.html().contains("<span style=\"color: red;\">&#160;7&#160;</span>"));
    QVERIFY(!capture.messages().isEmpty());
    QCOMPARE(capture.messages().first().type, QtCriticalMsg);
    QCOMPARE(capture.messages().first().text, "Unexpected m_value: \"7\"");
}

void TestLogEvent::severityFromInt()
{
    MessageCapture capture;
    for (int i = 0; i <= 4; ++i)
        QCOMPARE(LogSeverity::fromInt(i).value(), i);
    QVERIFY(capture.messages().isEmpty());
    QCOMPARE(LogSeverity::fromInt(-1).value(), int(LogSeverity::Debug));
    QCOMPARE(capture.texts(), QStringList{"Unexpected value: -1"});

    QStringList names;
    // The order matters: from most to least severe, in step with the values 0 to 4.
    for (const LogSeverity& s : LogSeverity::allValues())
        names << s.name();
    QCOMPARE(names, (QStringList{"Fatal", "Critical", "Warning", "Info", "Debug"}));
}

void TestLogEvent::severityFromQtMsgType()
{
    // Qt numbers its types differently: QtInfoMsg is 4, which means Debug here, so a plain cast
    // would mix them up. An unknown type such as 99 becomes Debug.
    QCOMPARE(LogSeverity::fromQtMsgType(QtDebugMsg).value(), 4);
    QCOMPARE(LogSeverity::fromQtMsgType(QtInfoMsg).value(), 3);
    QCOMPARE(LogSeverity::fromQtMsgType(QtWarningMsg).value(), 2);
    QCOMPARE(LogSeverity::fromQtMsgType(QtCriticalMsg).value(), 1);
    QCOMPARE(LogSeverity::fromQtMsgType(QtFatalMsg).value(), 0);
    QCOMPARE(LogSeverity::fromQtMsgType(QtMsgType(99)).value(), 4);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so moc's output for
// it has to be included below, after the class.
OC_TEST_GUILESS_MAIN(TestLogEvent)
#include "tst_LogEvent.moc"
