/*
 * Tests the intro page as a whole against a network, a presence and a palette that each test sets
 * itself. Shown puts the page into a host window; a test changes the state and then checks which
 * page is current, whether it is the same widget as before, or which colour a pixel of the grabbed
 * window has. Replaced pages are followed with QPointer, because they are deleted only when the
 * event loop runs. The screenshots test saves pictures and compares nothing.
 */
#include "intro_page/IntroPage.h"
#include "IntroPageFixture.h"
#include "intro_page/impl/ConnectingPage.h"
#include "intro_page/impl/IntroPageImpl.h"
#include "intro_page/impl/LoginButton.h"
#include "intro_page/impl/OnlinePage.h"
#include "intro_page/impl/SteadyOfflinePage.h"
#include "intro_page/impl/TemporaryFailureOfflinePage.h"
#include "intro_page/impl/TextBrowser.h"

#include "qtaux_gui/MPalette.h"
#include "MessageCapture.h"
#include "Screenshots.h"
#include "model_core/Model.h"
#include "network_events/ChannelStateChangedNetworkEvent.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include <QApplication>
#include <QLayout>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTest>

using namespace intro_page_impl;
using namespace intro_page_test;

namespace tst_intro_page_cpp {

// An intro page inside a window that carries its own palette.
struct Shown
{
    explicit Shown(bool dark = false)
    {
        // The palette is settled before the page is created, so that its first build already uses
        // the right colours.
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        rendering::fillWithPalette(&palette, &host);
        host.resize(640, 520);
        // The host owns the page, and the cast gives the tests access to currentPage().
        page = static_cast<IntroPageImpl*>(IntroPage::create(window.context.get(), &host));
        page->resize(host.size());
    }

    QWidget* current() const { return page->currentPage(); }

    // The order of the members matters: they are destroyed from last to first, so the host deletes
    // the page while the palette and the window's context still exist.
    Window window;
    MPalette palette;
    QWidget host;
    IntroPageImpl* page;
};

// Gives an empty string for a missing page, so a comparison fails with a message instead of
// crashing. The name comes from the meta-object: a page class without Q_OBJECT would report its
// base class.
QString className(QWidget* widget)
{
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QString();
}

// Lightness runs from 0 to 255. The logo's #202020 has 32, which at the page's opacity of 0.8 over
// white gives about 32 * 0.8 + 255 * 0.2 = 77, still below 100; the light #f0f0f0 has 240.
bool isDarkPixel(const QColor& color)
{
    return color.lightness() < 100;
}

} // namespace tst_intro_page_cpp

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the test
// of the same name, which runs once per row.
class TestIntroPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageFollowsTheNetworkState_data();
    void pageFollowsTheNetworkState();
    void pagesAreKeptWithinOneGroup();
    void otherEventsAndUnknownStatesChangeNothing();
    void pageReplacedByItsOwnButtonGoesLater();
    void paletteChangeRebuildsThePage();
    void logoTurnsLightInTheDark();
    void awayClockFollowsThePresence();
    void screenshots_data();
    void screenshots();
};

void TestIntroPage::initTestCase()
{
    rendering::useProgramStyle();
}

// The numbers are raw NetworkState values. Reconnecting expects the online page and not the
// connecting one, so a short loss of connection keeps the operator where they were.
void TestIntroPage::pageFollowsTheNetworkState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("page");
    QTest::newRow("SteadyOffline") << 0 << "intro_page_impl::SteadyOfflinePage";
    QTest::newRow("TemporaryFailureOffline") << 1 << "intro_page_impl::TemporaryFailureOfflinePage";
    QTest::newRow("GettingChatWebConfig") << 2 << "intro_page_impl::ConnectingPage";
    QTest::newRow("Connecting") << 3 << "intro_page_impl::ConnectingPage";
    QTest::newRow("Authenticating") << 4 << "intro_page_impl::ConnectingPage";
    QTest::newRow("LoggedIn") << 5 << "intro_page_impl::OnlinePage";
    QTest::newRow("Reconnecting") << 6 << "intro_page_impl::OnlinePage";
}

void TestIntroPage::pageFollowsTheNetworkState()
{
    using namespace tst_intro_page_cpp;
    QFETCH(int, state);
    QFETCH(QString, page);
    {
        // From the start.
        Window window;
        window.network()->setNetworkState(NetworkState(state));
        // Declared after the window, the page is destroyed first, while its context is still
        // there.
        std::unique_ptr<IntroPage> intro(IntroPage::create(window.context.get(), nullptr));
        QCOMPARE(className(static_cast<IntroPageImpl*>(intro.get())->currentPage()), page);
        QCOMPARE(static_cast<IntroPageImpl*>(intro.get())->currentPage()->parentWidget(), intro.get());
    }
    // After a change.
    Shown shown;
    QCOMPARE(className(shown.current()), QStringLiteral("intro_page_impl::SteadyOfflinePage"));
    // A new page already starts in state 0, so that row goes through 5 first to make the second
    // call a real change. In the other rows both calls set the same state.
    shown.window.network()->setNetworkState(NetworkState(state == 0 ? 5 : state));
    shown.window.network()->setNetworkState(NetworkState(state));
    QCOMPARE(className(shown.current()), page);
    // The replaced page has to leave the layout at once, even if its deletion is still pending.
    QCOMPARE(shown.page->layout()->count(), 1);
    QCOMPARE(shown.page->layout()->itemAt(0)->widget(), shown.current());
}

// Compares widget addresses: a move between states of one group must keep the very same page,
// while a move between the two offline states must bring another kind of page.
void TestIntroPage::pagesAreKeptWithinOneGroup()
{
    using namespace tst_intro_page_cpp;
    Shown shown;
    TestNetwork* network = shown.window.network();
    network->setNetworkState(NetworkState::Connecting);
    QWidget* connecting = shown.current();
    network->setNetworkState(NetworkState::Authenticating);
    QCOMPARE(shown.current(), connecting);
    network->setNetworkState(NetworkState::LoggedIn);
    QWidget* online = shown.current();
    network->setNetworkState(NetworkState::Reconnecting);
    QCOMPARE(shown.current(), online);

    network->setNetworkState(NetworkState::TemporaryFailureOffline);
    QWidget* failure = shown.current();
    QVERIFY(qobject_cast<TemporaryFailureOfflinePage*>(failure));
    network->setNetworkState(NetworkState::SteadyOffline);
    QVERIFY(qobject_cast<SteadyOfflinePage*>(shown.current()));
    // The page it replaced is gone once the event loop turns.
    QPointer<QWidget> replaced(failure);
    // QTRY_VERIFY runs the event loop while it waits, which a deferred deletion needs; the
    // QPointer turns null once the page is destroyed.
    QTRY_VERIFY(replaced.isNull());
    network->setNetworkState(NetworkState::TemporaryFailureOffline);
    QVERIFY(qobject_cast<TemporaryFailureOfflinePage*>(shown.current()));
}

void TestIntroPage::otherEventsAndUnknownStatesChangeNothing()
{
    using namespace tst_intro_page_cpp;
    Shown shown;
    QWidget* steady = shown.current();
    emit shown.window.network()->networkEvent(ChannelStateChangedNetworkEvent());
    QCOMPARE(shown.current(), steady);
    // Capturing starts before state 9, which is none of the values 0 to 6 used above: the page's
    // LoginButton logs a critical message for a state it does not know.
    MessageCapture log;
    shown.window.network()->setNetworkState(NetworkState(9));
    QCOMPARE(shown.current(), steady);
}

// Covers a page that is replaced from inside its own button's click. The old page must be hidden
// at once but live on until the click has been handled, since deleting it there would destroy the
// button in the middle of its own code.
void TestIntroPage::pageReplacedByItsOwnButtonGoesLater()
{
    using namespace tst_intro_page_cpp;
    Shown shown;
    // The host must be visible, or the later check that the old page is hidden would hold without
    // proving anything.
    shown.host.show();
    TestNetwork* network = shown.window.network();
    // The login action connects at once, which replaces the page whose
    // button is still handling its click.
    connect(shown.window.coreActions->loginLogoutAction(), &QAction::triggered, network,
            [network] { network->connectToChatServer(); });
    QPointer<QWidget> steady(shown.current());
    auto* button = steady->findChild<LoginButton*>();
    QVERIFY(button);
    // The click runs synchronously, so when it returns the network has been asked to connect and
    // the page has already changed.
    button->click();
    QCOMPARE(network->connectCalls(), 1);
    QVERIFY(qobject_cast<ConnectingPage*>(shown.current()));
    // No event loop has run since the click, so the old page must still exist here; only the wait
    // at the end lets it go.
    QVERIFY(steady);
    QVERIFY(!steady->isVisible());
    QTRY_VERIFY(steady.isNull());
}

void TestIntroPage::paletteChangeRebuildsThePage()
{
    using namespace tst_intro_page_cpp;
    Shown shown;
    QWidget* before = shown.current();
    auto* browser = before->findChild<TextBrowser*>();
    QCOMPARE(browser->palette().color(QPalette::Base), shown.palette.bg(1));
    shown.palette.buildDark(QColor(0x80, 0x80, 0x80));
    // From here on the old page is only compared by address and not used, since it may be on its
    // way to deletion.
    QVERIFY(shown.current() != before);
    QVERIFY(qobject_cast<SteadyOfflinePage*>(shown.current()));
    // Looked up again because the earlier browser belongs to the replaced page.
    browser = shown.current()->findChild<TextBrowser*>();
    QCOMPARE(browser->palette().color(QPalette::Base), shown.palette.bg(1));
    QCOMPARE(browser->palette().color(QPalette::Text), shown.palette.text1());
}

void TestIntroPage::logoTurnsLightInTheDark()
{
    using namespace tst_intro_page_cpp;
    // A point on the stroke of the wordmark's first letter, 20 px in.
    const QPoint onTheLetter(20 + 66, 20 + 43);
    // The point is (86, 63) in the window, that is (66, 43) inside the logo, which starts at (20,
    // 20). It must be dark under the light palette and light under the dark one.
    for (bool dark : {false, true}) {
        Shown shown(dark);
        shown.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
        const QImage image = shown.host.grab().toImage();
        QCOMPARE(isDarkPixel(image.pixelColor(onTheLetter)), !dark);
    }
}

// Switches the presence from Online to Away and back while the network state stays LoggedIn, and
// looks for the clock in grabbed images of the window.
void TestIntroPage::awayClockFollowsThePresence()
{
    using namespace tst_intro_page_cpp;
    Shown shown;
    shown.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
    shown.window.network()->setNetworkState(NetworkState::LoggedIn);
    Model* model = shown.window.context->model();
    model->setMyPresenceStatus(OperatorPresenceStatus::Online);
    auto* online = qobject_cast<OnlinePage*>(shown.current());
    QVERIFY(online);
    // Waits until the layout has given the page the host's full size. At 96 DPI the clock then
    // lies at (502, 382), 128 pixels wide and high.
    QTRY_COMPARE(online->awayClockRect(), QRect(640 - 10 - 128, 520 - 10 - 128, 128, 128));
    const QRect clock = online->awayClockRect();
    // The pixel at (5, 5) is far from the clock's corner and serves as the plain background.
    const QColor background = shown.host.grab().toImage().pixelColor(5, 5);
    QCOMPARE(shown.host.grab().toImage().pixelColor(clock.center()), background);

    // No network event: the presence alone brings the clock.
    model->setMyPresenceStatus(OperatorPresenceStatus::Away);
    // Samples a point 40 pixels left of the clock's centre. Each try grabs the window anew, so the
    // check also passes when the change of presence arrives a little later.
    QTRY_VERIFY(shown.host.grab().toImage().pixelColor(clock.center() + QPoint(-40, 0)) != background);
    model->setMyPresenceStatus(OperatorPresenceStatus::Online);
    QTRY_COMPARE(shown.host.grab().toImage().pixelColor(clock.center() + QPoint(-40, 0)), background);
}

void TestIntroPage::screenshots_data()
{
    rendering::addPaletteRows();
}

// Saves one picture per listed state and palette. It fails only if the window is not exposed, the
// prepared error does not arrive or a file cannot be written.
void TestIntroPage::screenshots()
{
    using namespace tst_intro_page_cpp;
    QFETCH(bool, dark);
    const QList<QPair<int, QString>> states{{0, "steady_offline"}, {1, "temporary_failure"}, {2, "choosing_server"}, {3, "connecting"}, {4, "authenticating"}, {5, "online_away"}};
    for (const auto& [state, name] : states) {
        // A new window for each state, so that no page, presence or recorded error carries over to
        // the next picture.
        Shown shown(dark);
        if (state == 1) {
            // One recorded network error, as after a refused connection.
            QNetworkReply* reply = shown.window.network()->networkAccessManager()->get(
                QNetworkRequest(QUrl("https://127.0.0.1:1/refer/acme/operator/cweb.xml")));
            // The error must be recorded before the state changes below, because the failure page
            // reads the list only once, when it is built.
            QTRY_VERIFY(reply->isFinished());
            // The caller of get() has to delete the reply.
            delete reply;
            // Makes the login button read 47 after the login phrase.
            shown.window.network()->quietDiagnostics()->remainingSeconds = 47;
        }
        if (state == 5)
            shown.window.context->model()->setMyPresenceStatus(OperatorPresenceStatus::Away);
        // Comes after the preparations above, so the page is built with the error, the seconds and
        // the presence already in place.
        shown.window.network()->setNetworkState(NetworkState(state));
        shown.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
        // Lets pending layout and paint events finish before the window is grabbed.
        QCoreApplication::processEvents();
        QVERIFY(shown.host.grab().toImage().save(
            Screenshots::pngPath("intro_page_" + name + (dark ? "_dark" : "_light"))));
    }
}

OC_TEST_MAIN(TestIntroPage)
#include "tst_IntroPage.moc"
