/*
 * The rows list which URLs may be opened outside the program: web addresses with a host, and mail
 * addresses unless only the web is asked for. Each URL is parsed once and checked in both modes.
 * Everything else in the table is refused, whether by scheme or for lack of one.
 */
#include "qtaux_core/misc/ExternalLinks.h"

#include "OcTest.h"
#include <QTest>
#include <QUrl>

class TestExternalLinks : public QObject
{
    Q_OBJECT

private slots:
    void isOpenable_data();
    void isOpenable();
};

void TestExternalLinks::isOpenable_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("webAndMail");
    QTest::addColumn<bool>("webOnly");

    QTest::newRow("http") << "http://example.com/a?b=1&c=2" << true << true;
    // QUrl turns the scheme into lower case while parsing, so the spelling does not matter.
    QTest::newRow("https upper-case scheme") << "HTTPS://example.com" << true << true;
    QTest::newRow("mailto") << "mailto:someone@example.com" << true << false;
    QTest::newRow("mailto without address") << "mailto:" << false << false;
    // Three slashes leave the host empty; the scheme alone is not enough.
    QTest::newRow("http without host") << "http:///path" << false << false;
    QTest::newRow("file") << "file:///etc/passwd" << false << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false << false;
    QTest::newRow("custom scheme") << "smb://host/share" << false << false;
    QTest::newRow("relative") << "/file-transfer/download/x.png" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestExternalLinks::isOpenable()
{
    QFETCH(QString, url);
    QFETCH(bool, webAndMail);
    QFETCH(bool, webOnly);
    const QUrl parsed(url, QUrl::TolerantMode);
    QCOMPARE(ExternalLinks::isOpenable(parsed), webAndMail);
    QCOMPARE(ExternalLinks::isOpenable(parsed, ExternalLinks::WebOnly), webOnly);
}

OC_TEST_GUILESS_MAIN(TestExternalLinks)
#include "tst_ExternalLinks.moc"
