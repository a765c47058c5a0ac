/*
 * Tests the texts of the two offline pages and what happens when a link in them is clicked. Clicks
 * are simulated by emitting the browser's anchorClicked signal. A command link must trigger an
 * action or ask for the options dialog, while another web link must reach the desktop, where this
 * test object stands in as URL handler. The page texts are built by static buildHtml functions and
 * compared with the phrases they are made of.
 */
#include "IntroPageFixture.h"
#include "intro_page/impl/IntroPagePhrases.h"
#include "intro_page/impl/SteadyOfflinePage.h"
#include "intro_page/impl/TemporaryFailureOfflinePage.h"
#include "intro_page/impl/TextBrowser.h"

#include "qtaux_gui/MPalette.h"
#include "MessageCapture.h"
#include "application_config_core/Profile.h"
#include "qtaux_core/internationalization/Tr.h"

#include "OcTest.h"
#include <QApplication>
#include <QDesktopServices>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace intro_page_impl;
using namespace intro_page_test;

// Takes the links handed to the desktop in place of a web browser.
class TestIntroPageTexts : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name, given as a string in initTestCase, so it has to
    // stay a slot with this name and a single QUrl argument.
    void openUrl(const QUrl& url) { m_openedUrls.append(url); }

private slots:
    void initTestCase();
    // Runs before each test function and each data row, so links opened by one row are not counted
    // in the next.
    void init() { m_openedUrls.clear(); }
    void cleanupTestCase();
    void commandLinks_data();
    void commandLinks();
    void otherSchemesAreNotOpened();
    void bodyStyleCarriesTheLinkColour();
    void steadyOfflineText();
    void failureTextWithoutErrors();
    void failureTextShowsErrorsAsText();
    void missingLanguagesFallBackToEnglish();

private:
    QList<QUrl> m_openedUrls;
};

// URL handlers apply to the whole process. They are set once here for the schemes the tests may
// open, so no real browser or mail program starts, and are removed in cleanupTestCase while this
// object still exists.
void TestIntroPageTexts::initTestCase()
{
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

void TestIntroPageTexts::cleanupTestCase()
{
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestIntroPageTexts::commandLinks_data()
{
    QTest::addColumn<QString>("link");
    // "login", "live-update", "proxy" or the URL handed to the desktop.
    QTest::addColumn<QString>("effect");
    QTest::newRow("login") << "http://cmd/login"
                           << "login";
    QTest::newRow("capital scheme and host") << "HTTP://CMD/login"
                                             << "login";
    QTest::newRow("live update") << "http://cmd/live-update"
                                 << "live-update";
    QTest::newRow("proxy settings") << "http://cmd/check-proxy-settings"
                                    << "proxy";
    QTest::newRow("path in capitals") << "http://cmd/Login"
                                      << "http://cmd/Login";
    QTest::newRow("trailing slash") << "http://cmd/login/"
                                    << "http://cmd/login/";
    QTest::newRow("query") << "http://cmd/login?x=1"
                           << "http://cmd/login?x=1";
    QTest::newRow("fragment") << "http://cmd/login#top"
                              << "http://cmd/login#top";
    QTest::newRow("web page") << "https://www.chat-service.example/signup"
                              << "https://www.chat-service.example/signup";
}

void TestIntroPageTexts::commandLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, effect);
    Window window;
    TextBrowser browser(window.context.get(), nullptr);
    // With openLinks on, QTextBrowser would try to load the target itself as a new document.
    QVERIFY(!browser.openLinks());
    // All three spies are checked for every row, so a link that sets off its own effect and a
    // second one also fails.
    QSignalSpy login(window.coreActions->loginLogoutAction(), &QAction::triggered);
    QSignalSpy liveUpdate(window.coreActions->checkForNewVersionAction(), &QAction::triggered);
    QSignalSpy options(window.context->profile(), &Profile::showOptionsWidgetRequested);
    emit browser.anchorClicked(QUrl(link));
    QCOMPARE(login.size(), effect == "login" ? 1 : 0);
    QCOMPARE(liveUpdate.size(), effect == "live-update" ? 1 : 0);
    QCOMPARE(options.size(), effect == "proxy" ? 1 : 0);
    // The second signal argument names the options page to show, here the one with the proxy
    // settings.
    if (effect == "proxy")
        QCOMPARE(options.first().at(1).toString(), QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));
    // Only effects written as URLs contain "://". For "login" the expected list is therefore
    // empty, which proves that a command is not also handed to the desktop.
    const bool external = effect.contains("://");
    QCOMPARE(m_openedUrls, external ? QList<QUrl>{QUrl(effect)} : QList<QUrl>{});
}

void TestIntroPageTexts::otherSchemesAreNotOpened()
{
    Window window;
    TextBrowser browser(window.context.get(), nullptr);
    MessageCapture log;
    // No handler is set for the file scheme, so the empty list alone would not prove much; the
    // warning shows that the browser itself turned the link down.
    emit browser.anchorClicked(QUrl("file:///etc/passwd"));
    QVERIFY(m_openedUrls.isEmpty());
    QVERIFY(log.contains(QtWarningMsg, "A link of this scheme is not opened:"));
}

void TestIntroPageTexts::bodyStyleCarriesTheLinkColour()
{
    Window window;
    TextBrowser browser(window.context.get(), nullptr);
    const MPalette* palette = MPalette::fromObject(&browser);
    QCOMPARE(browser.palette().color(QPalette::Base), palette->bg(1));
    QCOMPARE(browser.palette().color(QPalette::Highlight), palette->accent());
    browser.setBodyHtml(QStringLiteral("<a href='https://x.example'>x</a>"));
    // The link carries the palette's link colour.
    QTextCursor cursor(browser.document());
    // charFormat() describes the character before the cursor, so the cursor first steps over the
    // "x" of the link.
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().foreground().color(), palette->link());
    QCOMPARE(palette->link().name(QColor::HexArgb), QStringLiteral("#ff168acd"));
}

void TestIntroPageTexts::steadyOfflineText()
{
    const QString html = SteadyOfflinePage::buildHtml();
    // The whole text is compared, so a changed order of the three items or any extra markup fails
    // here.
    QCOMPARE(html, "<ul><li>" + IntroPagePhrases::serviceIntroduction() + "</li><li>" + IntroPagePhrases::alreadyRegisteredClickLogin() + "</li><li>" + IntroPagePhrases::signupForTrialWithLink() + "</li></ul>");
    QVERIFY(IntroPagePhrases::signupForTrialWithLink().contains(
        "<a href='https://www.chat-service.example/signup'>signup for a free 10-day trial</a>"));
    QVERIFY(IntroPagePhrases::serviceIntroduction().endsWith(
        "<a href='https://www.chat-service.example'>Learn more...</a>"));
}

void TestIntroPageTexts::failureTextWithoutErrors()
{
    Window window;
    const QString html = TemporaryFailureOfflinePage::buildHtml(window.network());
    QVERIFY(html.startsWith("<h3>Cannot connect to the Quorvane Chat Server</h3><code>"));
    // No empty list: straight from the time to the hints.
    QVERIFY(html.contains(QRegularExpression("</code><p>To resolve connection problem try following:</p><ul><li>")));
    // The first ten characters of the text date hold weekday, month and day, as in "Wed May 20".
    // The time of day is left out because it may move on between the two calls.
    QVERIFY(html.contains(QDateTime::currentDateTime().toString(Qt::TextDate).left(10)));
    // Without an error list each item is a hint, so this counts the hints.
    QCOMPARE(html.count("<li>"), 6);
    QVERIFY(html.contains("<a href='http://cmd/live-update'>Operator Console Updates</a>"));
    QVERIFY(html.contains("<a href='http://cmd/check-proxy-settings'>check the Operator Console proxy settings</a>"));
    QVERIFY(html.contains("<a href='http://console.chat-service.example'>http://console.chat-service.example</a>"));
}

void TestIntroPageTexts::failureTextShowsErrorsAsText()
{
    Window window;
    LoggedNetworkAccessManager* manager = window.network()->networkAccessManager();
    // A request to port 1 of the local machine is expected to fail without any outside server. The
    // "<b>" and "&" in its query are there to show whether the error text gets escaped.
    QNetworkReply* reply = manager->get(QNetworkRequest(QUrl("https://127.0.0.1:1/a?x=<b>&y=2")));
    QTRY_VERIFY(reply->isFinished());
    // The manager keeps its own list of errors, which is read after the reply is gone.
    delete reply;
    QVERIFY(!manager->errors().isEmpty());
    const QString html = TemporaryFailureOfflinePage::buildHtml(window.network());
    QVERIFY(html.contains("</code><ul><li>"));
    for (const NetworkAccessError& error : manager->errors())
        QVERIFY(html.contains("<li>" + error.toString().toHtmlEscaped() + "</li>"));
    // Together with the escaped items above, this rules out that the address also appears
    // somewhere as live markup.
    QVERIFY(!html.contains("<b>"));
}

void TestIntroPageTexts::missingLanguagesFallBackToEnglish()
{
    // The language is shared by the whole process, so it is remembered here and put back at the
    // end for the other tests.
    const Tr::LanguageId language = Tr::language();
    // This phrase has no Spanish text, so the English one is expected.
    Tr::setLanguage(Tr::Spanish);
    QCOMPARE(IntroPagePhrases::toResolveConnectionProblem(), QStringLiteral("To resolve connection problem try following:"));
    Tr::setLanguage(Tr::German);
    QVERIFY(IntroPagePhrases::cannotConnectToChatServer().startsWith("Keine Verbindung"));
    QVERIFY(IntroPagePhrases::checkForUpdates().contains("<a href='http://cmd/live-update'>"));
    Tr::setLanguage(language);
}

OC_TEST_MAIN(TestIntroPageTexts)
#include "tst_IntroPageTexts.moc"
