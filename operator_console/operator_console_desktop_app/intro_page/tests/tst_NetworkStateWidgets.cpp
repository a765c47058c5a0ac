/*
 * Drives the login button, the phase picture and the phase label through the network states and
 * checks what each one shows. Most tests build a Window, create the widget on its network or
 * context, and then call setNetworkState, which tells the widgets of the change through a network
 * event. The data tables give states as plain numbers that are cast to NetworkState, so they
 * depend on the order of that enum. Further tests cover the countdown, focus, painting, unrelated
 * events and a network that offers no diagnostics.
 */
#include "intro_page/IntroPage.h"
#include "IntroPageFixture.h"
#include "intro_page/impl/IntroPageImpl.h"
#include "intro_page/impl/IntroPageResources.h"
#include "intro_page/impl/LoginButton.h"
#include "intro_page/impl/NetworkStateIndicatorWidget.h"
#include "intro_page/impl/NetworkStateLabel.h"

#include "qtaux_gui/MPalette.h"
#include "MessageCapture.h"
#include "network_events/ChannelStateChangedNetworkEvent.h"

#include "OcTest.h"
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace intro_page_impl;
using namespace intro_page_test;

// The login button, the phase picture and the phase label of the intro page.
class TestNetworkStateWidgets : public QObject
{
    Q_OBJECT

private slots:
    void buttonTextFollowsTheState_data();
    void buttonTextFollowsTheState();
    void countdownRunsOnlyAfterAFailure();
    void buttonFollowsTheActionButNotItsText();
    void buttonTakesTheFocus();
    void indicatorPicture_data();
    void indicatorPicture();
    void indicatorPaintsInOnePaletteShade();
    void labelNamesThePhase_data();
    void labelNamesThePhase();
    void otherEventsChangeNothing();
    void networkWithoutDiagnostics();
};

// The 42 in the failure row is the number of remaining seconds that the test sets on the network's
// diagnostics. It shows only in that state, although the value is set for every row.
void TestNetworkStateWidgets::buttonTextFollowsTheState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("SteadyOffline") << 0 << "Login";
    QTest::newRow("TemporaryFailureOffline") << 1 << "Login 42";
    QTest::newRow("GettingChatWebConfig") << 2 << "Cancel Login";
    QTest::newRow("Connecting") << 3 << "Cancel Login";
    QTest::newRow("Authenticating") << 4 << "Cancel Login";
    QTest::newRow("LoggedIn") << 5 << "Logout";
    QTest::newRow("Reconnecting") << 6 << "Cancel Login";
}

void TestNetworkStateWidgets::buttonTextFollowsTheState()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    Window window;
    // Set before the state changes, because the button reads the seconds when it learns of the
    // failure.
    window.network()->quietDiagnostics()->remainingSeconds = 42;
    LoginButton button(window.context.get(), nullptr);
    QCOMPARE(button.text(), QStringLiteral("Login"));
    window.network()->setNetworkState(NetworkState(state));
    QCOMPARE(button.text(), text);
    // Built in that state.
    LoginButton later(window.context.get(), nullptr);
    QCOMPARE(later.text(), text);
    QCOMPARE(later.countdownTimer() != nullptr, state == 1);

    MessageCapture log;
    // The value 9 lies outside the tabled states 0 to 6. The button must keep its last text and
    // log the problem instead of going blank.
    window.network()->setNetworkState(NetworkState(9));
    QCOMPARE(button.text(), text);
    QVERIFY(log.contains(QtCriticalMsg, "Unhandled NetworkState:"));
}

// Follows one countdown from start to end: no timer at first, a timer of one second after the
// failure, and none again once the next attempt begins.
void TestNetworkStateWidgets::countdownRunsOnlyAfterAFailure()
{
    Window window;
    TestNetwork* network = window.network();
    LoginButton button(window.context.get(), nullptr);
    QVERIFY(!button.countdownTimer());

    network->quietDiagnostics()->remainingSeconds = 59;
    network->setNetworkState(NetworkState::TemporaryFailureOffline);
    QCOMPARE(button.text(), QStringLiteral("Login 59"));
    QTimer* timer = button.countdownTimer();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    // The timer re-reads the seconds left.
    network->quietDiagnostics()->remainingSeconds = 58;
    // At an interval of 1000 ms, the limit of 2500 ms leaves room for two ticks, so one late tick
    // does not fail the test.
    QTRY_COMPARE_WITH_TIMEOUT(button.text(), QStringLiteral("Login 58"), 2500);

    // The next attempt: the timer goes at once.
    QSignalSpy destroyed(timer, &QObject::destroyed);
    network->setNetworkState(NetworkState::GettingChatWebConfig);
    // No event loop runs between the state change and this check, so the timer has to be deleted
    // directly; a deleteLater() would still be pending and give 0.
    QCOMPARE(destroyed.size(), 1);
    QVERIFY(!button.countdownTimer());
    QCOMPARE(button.text(), QStringLiteral("Cancel Login"));
}

// The button takes over the action's tool tip and triggers it on a click, but its text comes from
// the network state. A new action text must therefore not reach the button.
void TestNetworkStateWidgets::buttonFollowsTheActionButNotItsText()
{
    Window window;
    QAction* action = window.coreActions->loginLogoutAction();
    LoginButton button(window.context.get(), nullptr);
    QCOMPARE(button.action(), action);
    QSignalSpy triggered(action, &QAction::triggered);
    button.click();
    QCOMPARE(triggered.size(), 1);

    action->setText(QStringLiteral("Logout"));
    action->setToolTip(QStringLiteral("Log in (Ctrl+Shift+L)"));
    QCOMPARE(button.text(), QStringLiteral("Login"));
    QCOMPARE(button.toolTip(), QStringLiteral("Log in (Ctrl+Shift+L)"));
    QCOMPARE(button.svgIcon(), IntroPageResources::instance().loginButtonIcon);
}

void TestNetworkStateWidgets::buttonTakesTheFocus()
{
    Window window;
    QWidget page;
    auto* other = new QPushButton(QStringLiteral("other"), &page);
    // Another widget asks for the focus first, so the login button has to take it over rather than
    // get it as the only candidate.
    other->setFocus();
    auto* button = new LoginButton(window.context.get(), &page);
    button->move(0, 40);
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QTRY_VERIFY(button->hasFocus());
}

// An empty name means that no picture is expected. Reconnecting shares the picture of Connecting.
void TestNetworkStateWidgets::indicatorPicture_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");
    QTest::newRow("SteadyOffline") << 0 << QString();
    QTest::newRow("TemporaryFailureOffline") << 1 << QString();
    QTest::newRow("GettingChatWebConfig") << 2 << "choosing-server-icon.svg";
    QTest::newRow("Connecting") << 3 << "connecting-icon.svg";
    QTest::newRow("Authenticating") << 4 << "authenticating-icon.svg";
    QTest::newRow("LoggedIn") << 5 << QString();
    QTest::newRow("Reconnecting") << 6 << "connecting-icon.svg";
}

void TestNetworkStateWidgets::indicatorPicture()
{
    QFETCH(int, state);
    QFETCH(QString, picture);
    Window window;
    NetworkStateIndicatorWidget indicator(window.network(), nullptr);
    QCOMPARE(indicator.size(), QSize(256, 256));
    window.network()->setNetworkState(NetworkState(state));
    QCOMPARE(indicator.iconByNetworkState(),
             picture.isEmpty() ? SvgIcon() : SvgIcon::fromFile(":/intro_page/" + picture));
}

// Paints the Connecting picture under a light and a dark palette and checks that its solid pixels
// all have the shade bg(5). The palette is declared before the host, so it outlives the widgets
// that use it.
void TestNetworkStateWidgets::indicatorPaintsInOnePaletteShade()
{
    for (bool dark : {false, true}) {
        Window window;
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        QWidget host;
        // Attached before the indicator is created, so the indicator can find this palette through
        // its parent from the start.
        MPalette::attach(&palette, &host);
        auto* indicator = new NetworkStateIndicatorWidget(window.network(), &host);
        indicator->setFixedSize(128, 96);
        window.network()->setNetworkState(NetworkState::Connecting);
        QImage image(indicator->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the widget's background, so pixels the picture does not
        // cover stay transparent.
        indicator->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The shape's inner pixels carry the shade's colour (the tint scales
        // alpha by the shade's alpha / 256, so they are not fully opaque).
        const QColor shade = palette.bg(5);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor color = image.pixelColor(x, y);
                // Soft edge pixels are skipped, since premultiplied storage rounds their colour
                // and they would not match the shade exactly.
                if (color.alpha() < 250)
                    continue;
                ++opaque;
                QCOMPARE(color.rgb(), shade.rgb());
            }
        }
        // Of the 128 x 96 = 12288 pixels more than 500 must be solid. Without this check an empty
        // image would pass, as the loop would compare nothing.
        QVERIFY(opaque > 500);

        // Nothing at all while logged in.
        window.network()->setNetworkState(NetworkState::LoggedIn);
        image.fill(Qt::transparent);
        indicator->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The point (64, 48) is the middle of the 128 x 96 widget.
        QCOMPARE(image.pixelColor(64, 48).alpha(), 0);
    }
}

void TestNetworkStateWidgets::labelNamesThePhase_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("GettingChatWebConfig") << 2 << "Choosing server...";
    QTest::newRow("Connecting") << 3 << "Connecting...";
    QTest::newRow("Authenticating") << 4 << "Authenticating...";
    QTest::newRow("Reconnecting") << 6 << "Reconnecting...";
    QTest::newRow("LoggedIn") << 5 << "LoggedIn...";
    QTest::newRow("SteadyOffline") << 0 << "SteadyOffline...";
}

void TestNetworkStateWidgets::labelNamesThePhase()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    Window window;
    // The label is built while connecting, so the rows for other states prove that it follows a
    // change and does not just read the state once.
    window.network()->setNetworkState(NetworkState::Connecting);
    NetworkStateLabel label(window.network(), nullptr);
    window.network()->setNetworkState(NetworkState(state));
    QCOMPARE(label.text(), text);
    QCOMPARE(label.textColor(), MPalette::fromObject(&label)->baseColor());
    QVERIFY(label.font().pointSizeF() > QApplication::font().pointSizeF());
}

void TestNetworkStateWidgets::otherEventsChangeNothing()
{
    Window window;
    TestNetwork* network = window.network();
    network->setNetworkState(NetworkState::Connecting);
    LoginButton button(window.context.get(), nullptr);
    NetworkStateLabel label(network, nullptr);
    // The state moves without its event: only a state-change event is read.
    network->blockSignals(true);
    network->setNetworkState(NetworkState::LoggedIn);
    network->blockSignals(false);
    emit network->networkEvent(ChannelStateChangedNetworkEvent());
    QCOMPARE(button.text(), QStringLiteral("Cancel Login"));
    QCOMPARE(label.text(), QStringLiteral("Connecting..."));
}

// The intro page over a test's stand-in network that has neither
// diagnostics nor an access manager.
void TestNetworkStateWidgets::networkWithoutDiagnostics()
{
    TemporarySettingsStore store;
    ViewContext context(
        Config::instance()->profiles().first(), [](NetworkNeeds* needs, QObject* parent) {
            auto* network = new SteerableNetwork(parent);
            // The needs object is handed to the network as its child, so it lives exactly as long
            // as the network that uses it.
            needs->setParent(network);
            return network;
        },
        nullptr);
    context.setCoreActions(new FakeCoreActions(&context));
    // Declared after the context, so the page is destroyed before the context it refers to.
    std::unique_ptr<IntroPage> page(IntroPage::create(&context, nullptr));
    static_cast<SteerableNetwork*>(context.network())->setNetworkState(NetworkState::TemporaryFailureOffline);
    auto* button = static_cast<IntroPageImpl*>(page.get())->currentPage()->findChild<LoginButton*>();
    QVERIFY(button);
    // With no diagnostics there are no seconds to show, so the text stays without a number even
    // after a failure.
    QCOMPARE(button->text(), QStringLiteral("Login"));
}

OC_TEST_MAIN(TestNetworkStateWidgets)
#include "tst_NetworkStateWidgets.moc"
