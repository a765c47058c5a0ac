/*
 * Tests the status bar's labels one at a time, and the helper that cleans the markup of billing
 * messages. Each test gets a new model, network and parent widget, builds a label on them, changes
 * the state and reads the label's text and whether it is hidden. Several checks pin down when a
 * label refreshes and not just what it shows: some changes have no effect until a certain event or
 * signal follows. The tables at the end of the billing part list the markup and links that are let
 * through.
 */
#include "status_bar/impl/BillingMessageHtml.h"
#include "status_bar/impl/BillingMessageLabel.h"
#include "status_bar/impl/CountLabels.h"
#include "status_bar/impl/NetworkLabels.h"
#include "status_bar/impl/StatusBarPhrases.h"

#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/VisitorPool.h"

#include "ModelFixture.h"
#include "OcTest.h"
#include "SteerableNetwork.h"
#include "ViewTestNetwork.h"

#include <QObject>
#include <QTest>
#include <QUrl>
#include <QWidget>

using namespace status_bar_impl;

namespace tst_status_bar_labels {

// Diagnostics whose one-line summary the test writes.
class WrittenDiagnostics : public QuietNetworkDiagnostics
{
public:
    using QuietNetworkDiagnostics::QuietNetworkDiagnostics;
    QString toText() override { return m_text; }
    // Read afresh by each toText() call; assigning it emits nothing, so a test decides itself when
    // changed() is sent.
    QString m_text;
};

// A steerable network with the writable diagnostics in place of its own. The member is public, so
// that a test can both set the text and emit the signal.
class DiagnosedNetwork : public SteerableNetwork
{
public:
    using SteerableNetwork::SteerableNetwork;
    NetworkDiagnostics* networkDiagnostics() override { return m_diagnostics; }
    WrittenDiagnostics* m_diagnostics = new WrittenDiagnostics(this);
};

} // namespace tst_status_bar_labels

class TestStatusBarLabels : public QObject
{
    Q_OBJECT

private:
    Model* m_model = nullptr;
    SteerableNetwork* m_network = nullptr;
    QWidget* m_parent = nullptr;

    // Builds a label of the kind that takes model, network and parent. Showing the parent also
    // shows a child that was not hidden explicitly, so a label found hidden afterwards has hidden
    // itself.
    template <typename Label>
    Label* makeLabel()
    {
        auto* label = new Label(m_model, m_network, m_parent);
        m_parent->show();
        return label;
    }

private slots:
    void init()
    {
        // init() runs before each test and each data row, so no rooms, visitors or states carry
        // over.
        m_model = new Model(this);
        m_network = new SteerableNetwork(this);
        m_parent = new QWidget;
    }

    void cleanup()
    {
        // Deleted first, since it takes the labels with it while the model and network they point
        // to still exist.
        delete m_parent;
        delete m_network;
        delete m_model;
    }

    void countsShowOnlyWhileLoggedIn()
    {
        auto* myChats = makeLabel<MyChatsLabel>();
        auto* operators = makeLabel<OnlineOperatorsLabel>();
        // Nobody has logged in yet, so there is no count to show; the text is empty too, not
        // merely out of sight.
        QVERIFY(myChats->isHidden());
        QVERIFY(operators->isHidden());
        QVERIFY(myChats->text().isEmpty());

        m_network->setNetworkState(NetworkState::Connecting);
        QVERIFY(myChats->isHidden());
        m_network->setNetworkState(NetworkState::LoggedIn);
        QVERIFY(!myChats->isHidden());
        QCOMPARE(myChats->text(), QString("My Chats: 0"));
        QCOMPARE(operators->text(), QString("Online Operators: 0"));

        // Losing the connection clears the text again, so an outdated count cannot reappear.
        m_network->setNetworkState(NetworkState::Reconnecting);
        QVERIFY(myChats->isHidden());
        QVERIFY(myChats->text().isEmpty());
        QVERIFY(operators->isHidden());
    }

    void chatCountsFollowRoomsAndRelations()
    {
        // Permission and login come before the labels here, so the first text checked is the one
        // set on construction.
        m_model->myOperatorPermissions()->setMonitorChats(true);
        m_network->setNetworkState(NetworkState::LoggedIn);
        auto* myChats = makeLabel<MyChatsLabel>();
        auto* monitored = makeLabel<MonitoredChatsLabel>();
        QCOMPARE(monitored->text(), QString("Monitored chats: 0"));

        model_fixture::addRoom(m_model, 1, RoomRelationType::Talker);
        Room* watched = model_fixture::addRoom(m_model, 2, RoomRelationType::Monitor);
        QCOMPARE(myChats->text(), QString("My Chats: 1"));
        QCOMPARE(monitored->text(), QString("Monitored chats: 1"));

        // One change of relation must move both counts: the room leaves the monitored chats, 1 to
        // 0, and joins the own ones, 1 to 2.
        watched->setRelationType(RoomRelationType::Talker);
        QCOMPARE(myChats->text(), QString("My Chats: 2"));
        QCOMPARE(monitored->text(), QString("Monitored chats: 0"));

        m_model->roomPool()->deleteRoom(1);
        QCOMPARE(myChats->text(), QString("My Chats: 1"));
    }

    void monitoredChatsNeedThePermission()
    {
        m_network->setNetworkState(NetworkState::LoggedIn);
        auto* monitored = makeLabel<MonitoredChatsLabel>();
        QVERIFY(monitored->isHidden());
        // The permission alone shows and hides the label, with no network change in between, so
        // the label has to follow the permission's own event.
        m_model->myOperatorPermissions()->setMonitorChats(true);
        QVERIFY(!monitored->isHidden());
        m_model->myOperatorPermissions()->setMonitorChats(false);
        QVERIFY(monitored->isHidden());
    }

    void onlineOperatorsCountOnlineOnly()
    {
        m_network->setNetworkState(NetworkState::LoggedIn);
        auto* operators = makeLabel<OnlineOperatorsLabel>();
        model_fixture::setOperators(m_model, {OperatorPresenceStatus::Online, OperatorPresenceStatus::Away, OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline});
        QCOMPARE(operators->text(), QString("Online Operators: 2"));
        // Just the first operator differs from the list before, Online to Away, which takes the
        // count from 2 to 1.
        model_fixture::setOperators(m_model, {OperatorPresenceStatus::Away, OperatorPresenceStatus::Away, OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline});
        QCOMPARE(operators->text(), QString("Online Operators: 1"));
    }

    void visitorsFollowMonitoringLoadingAndPresence()
    {
        m_network->setNetworkState(NetworkState::LoggedIn);
        auto* visitors = makeLabel<VisitorsLabel>();
        QVERIFY(visitors->isHidden());

        // A change of monitoring alone is no refresh.
        m_model->visitorPool()->setVisitorMonitoringOn();
        QVERIFY(visitors->isHidden());

        // Announces 8 visitors to come, the number the percentage is measured against; the start
        // of loading is also the event that makes the label appear.
        m_model->visitorPool()->onStartVisitorPoolLoading(8);
        QVERIFY(!visitors->isHidden());
        QCOMPARE(visitors->text(), QString("Visitors: Loading 0%..."));
        model_fixture::addVisitor(m_model, 1);
        model_fixture::addVisitor(m_model, 2);
        // The third visitor is added with false: it counts towards the loading progress but not
        // towards the number of visitors shown later.
        model_fixture::addVisitor(m_model, 3, false);
        // Three of 8 are 37.5 percent, and the fraction is cut off.
        QCOMPARE(visitors->text(), QString("Visitors: Loading 37%..."));

        // The end of the loading shows the count at once, short of the
        // announced number as it is (the last update came before the end).
        m_model->visitorPool()->onEndVisitorPoolLoading();
        QCOMPARE(visitors->text(), QString("Visitors: 2"));
        model_fixture::addVisitor(m_model, 4);
        QCOMPARE(visitors->text(), QString("Visitors: 3"));

        m_network->setNetworkState(NetworkState::SteadyOffline);
        QVERIFY(visitors->isHidden());
    }

    void billingMessagePrefersTheCustomOne()
    {
        // Built directly, because this label takes no network and does not fit makeLabel().
        auto* label = new BillingMessageLabel(m_model, m_parent);
        m_parent->show();
        QVERIFY(label->isHidden());

        BillingMessageList messages;
        messages.append(BillingMessage(BillingMessageType::Default, "Trial ends soon"));
        m_model->setBillingMessages(messages);
        QVERIFY(!label->isHidden());
        // Compared by its end, since the label puts a style sheet in front of the message.
        QVERIFY(label->text().endsWith("</style>Trial ends soon"));

        messages.append(BillingMessage(BillingMessageType::Custom, "<b>Paid</b> until May"));
        // The default message is still first in the list, so it is the type that decides and not
        // the position.
        m_model->setBillingMessages(messages);
        QVERIFY(label->text().endsWith("</style><b>Paid</b> until May"));

        m_model->setBillingMessages(BillingMessageList());
        QVERIFY(label->isHidden());
    }

    // A message of a megabyte is not rendered whole on every refresh: the
    // label shows its start, and a tag the cut leaves open is dropped.
    void longBillingMessageIsCutForDisplay()
    {
        auto* label = new BillingMessageLabel(m_model, m_parent);
        BillingMessageList messages;
        // The closing link lies a megabyte behind the start, far beyond the cut, while the bold
        // word at the front must survive with its tags.
        messages.append(BillingMessage(BillingMessageType::Default,
                                       QStringLiteral("<b>Trial</b> ") + QString(1024 * 1024, QLatin1Char('x'))
                                           + QStringLiteral("<a href=\"https://x.example/\">upgrade</a>")));
        m_model->setBillingMessages(messages);
        const QString shown = label->text();
        // The bound covers the style sheet as well as the message.
        QVERIFY(shown.size() < 4096);
        QVERIFY(shown.contains(QStringLiteral("<b>Trial</b> xxx")));
        // U+2026 is the ellipsis, the sign that something was left out.
        QVERIFY(shown.endsWith(QChar(0x2026)));
    }

    void billingMarkupIsCutToHarmlessTags_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");

        QTest::newRow("plain") << "Trial ends in 3 days"
                               << "Trial ends in 3 days";
        // Tags on the list keep their place but lose attributes, as the style of the span shows;
        // the self-closing break comes out in its plain form.
        QTest::newRow("allowed tags") << "<b>a</b><i>b</i><u>c</u><br/><p>d</p><span style=\"x\">e</span>"
                                      << "<b>a</b><i>b</i><u>c</u><br><p>d</p><span>e</span>";
        // Of the link's attributes just the address remains, and its bare ampersand is escaped,
        // since the result is HTML again.
        QTest::newRow("web link") << "<a href=\"https://example.com/buy?a=1&b=2\" onclick=\"x()\">Buy</a>"
                                  << "<a href=\"https://example.com/buy?a=1&amp;b=2\">Buy</a>";
        // With another scheme than http or https the address is dropped but the anchor and its
        // text stay.
        QTest::newRow("script link") << "<a href='javascript:alert(1)'>Buy</a>"
                                     << "<a>Buy</a>";
        // Covers upper-case names and an unquoted value; the tag is written back in lower case.
        QTest::newRow("file link") << "<A HREF=file:///etc/passwd>x</A>"
                                   << "<a>x</a>";
        // Just the tags are removed, so what stood between them becomes ordinary text.
        QTest::newRow("script dropped, text kept") << "<script>alert(1)</script>ok"
                                                   << "alert(1)ok";
        QTest::newRow("image dropped") << "<img src=\"http://t/x.png\">pay"
                                       << "pay";
        QTest::newRow("font keeps colour only") << "<font color=\"#ff0000\" face=\"x\">red</font>"
                                                << "<font color=\"#ff0000\">red</font>";
        // The quoted value contains a quote and a tag of its own. It is no colour, so the whole
        // attribute goes instead of being escaped.
        QTest::newRow("font colour with markup") << "<font color='\"><script>'>x</font>"
                                                 << "<font>x</font>";
        // A bracket that opens no tag is text and is escaped, not dropped along with what follows.
        QTest::newRow("unclosed tag") << "a < b"
                                      << "a &lt; b";
    }

    void billingMarkupIsCutToHarmlessTags()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QCOMPARE(BillingMessageHtml::sanitized(html), shown);
    }

    void onlyWebLinksOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.com/prices" << true;
        QTest::newRow("http") << "http://example.com" << true;
        QTest::newRow("mailto") << "mailto:a@example.com" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // A relative link has no scheme, so it is refused like the foreign schemes above.
        QTest::newRow("relative") << "/prices" << false;
    }

    void onlyWebLinksOpen()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        QCOMPARE(BillingMessageHtml::isOpenableLink(QUrl(link, QUrl::TolerantMode)), opens);
    }

    void diagnosticsLineFollowsTheDiagnostics()
    {
        tst_status_bar_labels::DiagnosedNetwork network;
        network.m_diagnostics->m_text = "SteadyOffline, Idle, Null[0:0]:0, 0";
        // The text must be written before this line, because the label takes its first summary on
        // construction.
        auto* line = new NetworkDiagnosticsLabel(&network, m_parent);
        QCOMPARE(line->text(), QString("SteadyOffline, Idle, Null[0:0]:0, 0"));
        network.m_diagnostics->m_text = "LoggedIn, Stream:287, 12[3:0]:151, 1";
        // Still the old text: the label does not notice the new one until the signal below is
        // sent.
        QCOMPARE(line->text(), QString("SteadyOffline, Idle, Null[0:0]:0, 0"));
        emit network.m_diagnostics->changed();
        QCOMPARE(line->text(), QString("LoggedIn, Stream:287, 12[3:0]:151, 1"));
        // The label belongs to m_parent, which outlives the local network, so it is deleted here
        // before the network it points to goes.
        delete line;
    }

    void lockFollowsTheSecureFlagWithItsToolTip()
    {
        auto* lock = new SslSecuredLabel(m_network, m_parent);
        m_parent->show();
        QCOMPARE(lock->toolTip(), StatusBarPhrases::secure());
        QVERIFY(!lock->pixmap().isNull());
        // On the https URL set, but no secure session yet.
        QVERIFY(m_network->useHttpsUrls());
        QVERIFY(lock->isHidden());

        // The flag is read at network state changes only.
        m_network->setSslSecured(true);
        QVERIFY(lock->isHidden());
        // A state before the login is enough; the lock waits for a state change, not for LoggedIn.
        m_network->setNetworkState(NetworkState::Authenticating);
        QVERIFY(!lock->isHidden());
        m_network->setNetworkState(NetworkState::LoggedIn);
        QVERIFY(!lock->isHidden());

        // Offline after a secured login: the lock stays.
        m_network->setNetworkState(NetworkState::SteadyOffline);
        QVERIFY(!lock->isHidden());

        // In the network's order: the next attempt announces the lookup of
        // the chat servers, then clears the flag; the lock goes with the
        // next state, connecting to the chat server chosen.
        m_network->setNetworkState(NetworkState::GettingChatWebConfig);
        m_network->setSslSecured(false);
        // The cleared flag has not been read yet, so the lock still shows what the last state
        // change found.
        QVERIFY(!lock->isHidden());
        m_network->setNetworkState(NetworkState::Connecting);
        QVERIFY(lock->isHidden());

        // A lookup that finds no chat server with secure addresses clears
        // the flag before going offline: no lock is left.
        m_network->setSslSecured(true);
        m_network->setNetworkState(NetworkState::LoggedIn);
        QVERIFY(!lock->isHidden());
        // Cleared first, so that the state change on the next line reads false; the other way
        // round the lock would stay, as it does after the earlier offline step.
        m_network->setSslSecured(false);
        m_network->setNetworkState(NetworkState::SteadyOffline);
        QVERIFY(lock->isHidden());
    }
};

OC_TEST_MAIN(TestStatusBarLabels)

#include "tst_StatusBarLabels.moc"
