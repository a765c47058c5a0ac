/*
 * Runs the parser over a large text corpus and over generated texts of a mebibyte or more. The
 * corpus is read from beside the program and split into lines; each line is parsed, enough of them
 * must yield a system and a browser name, and no warning or critical message may be captured
 * meanwhile. The generated texts repeat one token behind a fixed head and must give the same
 * display texts as their first maxParsedLength characters.
 */
#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"

#include "MessageCapture.h"

#include "OcTest.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace user_agent_http_header_parser;

// The 30 366 distinct real user agents of the committed corpus, and texts far
// past the length cap.
class TestUserAgentCorpus : public QObject
{
    Q_OBJECT

private slots:
    void wholeCorpusParses();
    void mebibyteTextParsesAsItsHead_data();
    void mebibyteTextParsesAsItsHead();
};

void TestUserAgentCorpus::wholeCorpusParses()
{
    // The build copies the corpus beside the test program.
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("corpus.txt")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QStringList userAgents = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Empty lines are skipped, so a newline at the end of the file does not count. The number has
    // to change together with the corpus.
    QCOMPARE(userAgents.size(), 30366);

    MessageCapture capture;
    int withSystem = 0;
    int withBrowser = 0;
    for (const QString& userAgent : userAgents) {
        const UserAgentInfo info = parse(userAgent);
        if (!info.osName().isEmpty())
            ++withSystem;
        if (!info.browserName().isEmpty())
            ++withBrowser;
    }
    qInfo("%d of %lld with a system, %d with a browser or robot", withSystem, qlonglong(userAgents.size()),
          withBrowser);
    // Most real texts name a system and a browser.
    QVERIFY(withSystem > userAgents.size() * 7 / 10);
    // The limit is integer arithmetic: 30366 * 7 / 10 is 21256, so at least 21257 texts need a
    // browser name. Robots count too, since they fill the browser part.
    QVERIFY(withBrowser > userAgents.size() * 7 / 10);
    QCOMPARE(capture.count(QtWarningMsg) + capture.count(QtCriticalMsg), 0);
}

void TestUserAgentCorpus::mebibyteTextParsesAsItsHead_data()
{
    QTest::addColumn<QString>("run");
    for (const char* token : {"Mobile ", "Safari ", "android ", "Windows NT ", "(", "a"})
        QTest::newRow(token) << QString::fromLatin1(token);
}

void TestUserAgentCorpus::mebibyteTextParsesAsItsHead()
{
    QFETCH(QString, run);
    const QString head = QStringLiteral("Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) ");
    QString text = head;
    while (text.size() < 1024 * 1024)
        text += run;
    const UserAgentInfo whole = parse(text);
    const UserAgentInfo first = parse(text.left(maxParsedLength));
    QCOMPARE(whole.osDisplayText(), first.osDisplayText());
    QCOMPARE(whole.browserDisplayText(), first.browserDisplayText());
    // Two empty results would also compare equal, so the head must really be recognised.
    QVERIFY(!whole.osDisplayText().isEmpty());
}

OC_TEST_GUI_MAIN(TestUserAgentCorpus)
#include "tst_UserAgentCorpus.moc"
