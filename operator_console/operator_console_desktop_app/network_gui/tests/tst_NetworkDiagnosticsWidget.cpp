#include "network_gui/NetworkDiagnosticsWidget.h"
#include "network_gui/impl/ChatWebIdsView.h"
#include "network_gui/impl/InProgressNetworkRepliesView.h"
#include "network_gui/impl/NetworkDiagnosticsWidgetImpl.h"
#include "network_gui/impl/StateMachineView.h"
#include "network_gui/impl/StateWidget.h"
#include "network_gui/impl/TimeoutsView.h"

#include "application_config_core/Profile.h"
#include "network_core/NetworkDiagnostics.h"
#include "network_events/Network.h"
#include "network_events/NetworkNeeds.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"

#include "qtaux_gui/MPalette.h"
#include "MessageCapture.h"
#include "Screenshots.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace network_gui_impl;

namespace tst_network_diagnostics_widget_cpp {

// Fixed answers for one made-up login, the same in each test.
class Needs : public NetworkNeeds
{
public:
    QString accountName() override { return QStringLiteral("acme"); }
    bool hasValidLoginInfo() override { return true; }
    Version applicationVersion() override { return Version(1, 0, 0, 0); }
    QString platformName() override { return QStringLiteral("linux"); }
};

// A chat web id that would be markup if it were not escaped.
const QString kMarkupChatWebId = QStringLiteral("cw<i>1</i>&");

// The window's boxes are plain widget classes without a meta-object of their own.
template <typename T>
T* box(QWidget* window)
{
    // QGroupBox is the nearest type the meta-object search can tell apart, so it also yields the
    // other boxes; the dynamic_cast picks the one of type T.
    for (QGroupBox* child : window->findChildren<QGroupBox*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    // Null when the window holds no such box.
    return nullptr;
}

} // namespace tst_network_diagnostics_widget_cpp

// The window over a real connection of one login to the chat-server stand-in.
class TestNetworkDiagnosticsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshWindowShowsTheOfflineConnection();
    void followsTheConnectionLive();
    void requestsInFlightGrowTheBox();
    void clickedTileForcesTheState();
    void geometryComesBackPerProfile();
    void screenshots_data();
    void screenshots();

private:
    NetworkDiagnosticsWidgetImpl* createWindow();
    StateWidget* networkTile(NetworkDiagnosticsWidgetImpl* window, int value) const
    {
        // Picks by position from the top, so 0 is SteadyOffline, 2 GettingChatWebConfig and 4
        // Authenticating, in the order the window adds them.
        return window->networkStateView()->stateWidgets().at(value);
    }

    ChatServerStandIn* m_server = nullptr;
    std::unique_ptr<Profile> m_profile;
    std::unique_ptr<Network> m_network;
    // Becomes null when a test deletes the window itself, so that the delete in cleanup() then
    // does nothing.
    QPointer<NetworkDiagnosticsWidgetImpl> m_window;
};

void TestNetworkDiagnosticsWidget::initTestCase()
{
    rendering::useProgramStyle();
    // Has to be set before a window is built, because the constructor copies the name into the
    // title.
    QCoreApplication::setApplicationName(QStringLiteral("QuorvaneConsole"));
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    m_server = new ChatServerStandIn(this);
    QVERIFY(m_server->isListening());
    m_server->pointDispatchHere();
}

void TestNetworkDiagnosticsWidget::init()
{
    using namespace tst_network_diagnostics_widget_cpp;
    // The server outlives the single test, so what an earlier test left on it is cleared first.
    m_server->reset();
    m_server->setChatWebId(kMarkupChatWebId);
    // The profile's name is what the window hands to its geometry keeper.
    m_profile = std::make_unique<Profile>(QStringLiteral("Work"), ConfigSections());
    m_network.reset(Network::create(new Needs, nullptr));
}

void TestNetworkDiagnosticsWidget::cleanup()
{
    // The window goes before the network it reads from. This also removes a window left by a test
    // that stopped at a failed check.
    delete m_window;
    m_network.reset();
    m_server->dropStreams();
}

NetworkDiagnosticsWidgetImpl* TestNetworkDiagnosticsWidget::createWindow()
{
    // The cast holds because create() builds exactly this class.
    m_window = static_cast<NetworkDiagnosticsWidgetImpl*>(
        NetworkDiagnosticsWidget::create(m_profile.get(), m_network.get(), nullptr));
    return m_window;
}

// Covers the state before any connection: titles, tile names in order, first tiles current and the
// empty form of each text box.
void TestNetworkDiagnosticsWidget::freshWindowShowsTheOfflineConnection()
{
    using namespace tst_network_diagnostics_widget_cpp;
    NetworkDiagnosticsWidgetImpl* window = createWindow();
    // create() only builds the window; showing it is left to the caller.
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Network Diagnostics - QuorvaneConsole"));
    QCOMPARE(window->networkStateView()->title(), QStringLiteral(" NetworkState "));
    QCOMPARE(window->httpChannelStateView()->title(), QStringLiteral(" HttpChannelState "));

    QStringList networkNames, channelNames;
    for (StateWidget* tile : window->networkStateView()->stateWidgets())
        networkNames.append(tile->stateName());
    for (StateWidget* tile : window->httpChannelStateView()->stateWidgets())
        channelNames.append(tile->stateName());
    // Compares the whole lists, so a state that is missing, added or out of order fails here.
    QCOMPARE(networkNames, (QStringList{"SteadyOffline", "TemporaryFailureOffline", "GettingChatWebConfig", "Connecting", "Authenticating", "LoggedIn", "Reconnecting"}));
    QCOMPARE(channelNames, (QStringList{"Idle", "StreamStart", "Stream", "StreamAndPoll", "Poll", "Fail"}));
    QVERIFY(networkTile(window, 0)->isCurrent());
    QVERIFY(window->httpChannelStateView()->stateWidgets().at(0)->isCurrent());

    // No chat-web selector yet, no timers, nothing in flight.
    auto* chatWebs = box<ChatWebIdsView>(window);
    QCOMPARE(chatWebs->title(), QStringLiteral(" ChatWebIds "));
    // Empty id lists join to empty strings, which leaves just the two wrapping blocks.
    QCOMPARE(chatWebs->label()->text(), QStringLiteral("<div style=\"color: green;\"></div><div style=\"color: red;\"></div>"));
    auto* timeouts = box<TimeoutsView>(window);
    QCOMPARE(timeouts->title(), QStringLiteral(" Time Until "));
    QCOMPARE(timeouts->label()->text(),
             QStringLiteral("Dispatch Poll: -1<br/>Bad ChatWebs Check: -1<br/>Select ChatWeb: -1"));
    auto* replies = box<InProgressNetworkRepliesView>(window);
    QCOMPARE(replies->title(), QStringLiteral(" In Progress Network Replies "));
    QVERIFY(replies->textBrowser()->toPlainText().isEmpty());
}

void TestNetworkDiagnosticsWidget::followsTheConnectionLive()
{
    using namespace tst_network_diagnostics_widget_cpp;
    NetworkDiagnosticsWidgetImpl* window = createWindow();
    window->show();
    auto* chatWebs = box<ChatWebIdsView>(window);
    m_network->connectToChatServer();
    // Checked without waiting: the tile must already be current when connectToChatServer()
    // returns.
    QVERIFY(networkTile(window, 2)->isCurrent());

    // The dispatch answer names a chat web whose id holds markup: shown as
    // text, bold and dark green as the selected good one.
    QTRY_VERIFY(networkTile(window, 4)->isCurrent());
    // The history now ends in GettingChatWebConfig, Connecting, Authenticating, so counted back
    // from the end they stand at 2, 1 and 0.
    QCOMPARE(networkTile(window, 3)->historyIndex(), 1);
    QCOMPARE(networkTile(window, 2)->historyIndex(), 2);
    const QString escaped = kMarkupChatWebId.toHtmlEscaped();
    // Waits on its own, since the label is refreshed by a signal and may lag behind the state
    // tile.
    QTRY_COMPARE(chatWebs->label()->text(),
                 "<div style=\"color: green;\"><b style=\"color: #006000;\">" + escaped
                     + "</b></div><div style=\"color: red;\"></div>");

    m_network->disconnectFromChatServer();
    QVERIFY(networkTile(window, 0)->isCurrent());
}

// Checks that the box's height follows the number of requests up and back down, and that addresses
// are shown as plain text.
void TestNetworkDiagnosticsWidget::requestsInFlightGrowTheBox()
{
    using namespace tst_network_diagnostics_widget_cpp;
    // A server apart from the shared one, so its held requests do not mix with the connection's
    // own traffic.
    StandInHttpServer* holding = startTlsStandIn(this);
    QVERIFY(holding);
    // The requests have to stay unfinished while the box is measured.
    holding->setDefaultResponse(StandInResponse::hold());
    NetworkDiagnosticsWidgetImpl* window = createWindow();
    window->show();
    auto* replies = box<InProgressNetworkRepliesView>(window);
    QTextBrowser* browser = replies->textBrowser();
    // Rounds as toSize() does in updateContent(), so the two heights can be compared exactly.
    const auto followsItsDocument = [browser] {
        return browser->maximumHeight() == qRound(browser->document()->size().height());
    };
    // The once-a-second refresh measures the laid-out document.
    QSignalSpy changed(m_network->networkDiagnostics(), &NetworkDiagnostics::changed);
    // The wait of three seconds leaves ample room for a refresh that comes once a second.
    QVERIFY(changed.wait(3000));
    QVERIFY(followsItsDocument());
    // Even an empty document has the height of one line, so this is the smallest the box gets.
    const int oneLineHeight = browser->maximumHeight();

    // Requests of the connection's access manager, one with markup in its path.
    QList<QNetworkReply*> requests;
    for (const QString& path : {QStringLiteral("/first"), QStringLiteral("/<b>second</b>"), QStringLiteral("/third")})
        requests.append(m_network->networkAccessManager()->get(QNetworkRequest(QUrl(holding->baseUrl() + path))));
    QTRY_COMPARE(browser->toPlainText().split(QLatin1Char('\n')).size(), 3);
    // QUrl percent-encodes the angle brackets, while the slash in the closing tag stays a path
    // separator.
    QVERIFY(browser->toPlainText().contains(QStringLiteral("/%3Cb%3Esecond%3C/b%3E")));
    QVERIFY(browser->toHtml().contains(QStringLiteral("&lt;b&gt;")) || !browser->toHtml().contains(QStringLiteral("<b>second")));
    QVERIFY(followsItsDocument());
    QVERIFY(browser->maximumHeight() > oneLineHeight);
    // Guards against the height limit narrowing the box as well.
    QCOMPARE(browser->maximumWidth(), QWIDGETSIZE_MAX);

    // A reply is in flight until it is gone.
    qDeleteAll(requests);
    // Deleting the replies takes them out of the list, but the browser empties only at a later
    // refresh.
    QTRY_VERIFY(browser->toPlainText().isEmpty());
    QVERIFY(followsItsDocument());
    // Back at exactly the starting height, so the box does not keep the size of its fullest
    // moment.
    QCOMPARE(browser->maximumHeight(), oneLineHeight);
    // Its parent is the test object, so without this it would live on through the remaining tests.
    delete holding;
}

void TestNetworkDiagnosticsWidget::clickedTileForcesTheState()
{
    NetworkDiagnosticsWidgetImpl* window = createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Installed before the click, because the message about the invalid step is logged while the
    // click is handled.
    MessageCapture log;
    // Not a valid step from SteadyOffline; made all the same, and the tile
    // turns current at once.
    StateWidget* tile = networkTile(window, 1);
    // Press and release both hit the centre of the tile; the clicked signal comes with the
    // release.
    QTest::mousePress(tile, Qt::LeftButton, {}, tile->rect().center());
    QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->rect().center());
    QCOMPARE(m_network->networkState(), NetworkState(NetworkState::TemporaryFailureOffline));
    QVERIFY(tile->isCurrent());
    QVERIFY(log.contains(QtCriticalMsg, "Invalid network state transition from"));
    // Its 60-second timer runs: the seconds left show on the tile.
    QVERIFY(QRegularExpression("^TemporaryFailureOffline (59|60)$").match(tile->label()->text()).hasMatch());

    // Tile 5 is Fail, the last of the six channel states.
    StateWidget* fail = window->httpChannelStateView()->stateWidgets().at(5);
    QTest::mousePress(fail, Qt::LeftButton, {}, fail->rect().center());
    QTest::mouseRelease(fail, Qt::LeftButton, {}, fail->rect().center());
    // The channel may move on at once as it acts on the forced state; the
    // tile shows it was reached.
    QVERIFY(m_network->networkDiagnostics()->httpChannelStateHistory().contains(HttpChannelState(HttpChannelState::Fail)));
    QVERIFY(fail->historyIndex() >= 0);

    m_network->networkDiagnostics()->setNetworkState(NetworkState(NetworkState::SteadyOffline));
    QVERIFY(networkTile(window, 0)->isCurrent());
    // One transition has followed TemporaryFailureOffline, so its tile now counts 1.
    QCOMPARE(tile->historyIndex(), 1);
}

// Resizes, closes and deletes one window, then expects a second one for the same profile to open
// at that size.
void TestNetworkDiagnosticsWidget::geometryComesBackPerProfile()
{
    NetworkDiagnosticsWidgetImpl* window = createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->resize(640, 460);
    window->close();
    // Gone before the next one is built, so the size can come only from what was remembered.
    delete window;

    window = createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(640, 460));
}

void TestNetworkDiagnosticsWidget::screenshots_data()
{
    // The rows provide the dark column that screenshots() fetches.
    rendering::addPaletteRows();
}

void TestNetworkDiagnosticsWidget::screenshots()
{
    QFETCH(bool, dark);
    // Declared before mainWindow, so it is destroyed after the widget it is attached to.
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget mainWindow;
    MPalette::attach(&palette, &mainWindow);
    // Not made by createWindow(), which passes no parent: here the window needs mainWindow, which
    // carries the palette.
    m_window = static_cast<NetworkDiagnosticsWidgetImpl*>(
        NetworkDiagnosticsWidget::create(m_profile.get(), m_network.get(), &mainWindow));
    // A widget with a parent would otherwise be embedded in it; this flag makes it a window of its
    // own.
    m_window->setWindowFlag(Qt::Dialog);
    m_window->show();
    m_network->connectToChatServer();
    // By now there are tiles that are current, passed and never reached, so the picture holds all
    // three colours.
    QTRY_VERIFY(networkTile(m_window, 4)->isCurrent());
    m_window->resize(760, 480);
    // Lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage image = m_window->grab().toImage();
    QVERIFY(image.save(Screenshots::pngPath(dark ? QStringLiteral("network_gui_diagnostics_dark")
                                                 : QStringLiteral("network_gui_diagnostics_light"))));
    // Deleted while mainWindow and the palette still exist; m_window turns null, so cleanup() has
    // nothing left to delete.
    delete m_window;
}

OC_TEST_MAIN(TestNetworkDiagnosticsWidget)
#include "tst_NetworkDiagnosticsWidget.moc"
