#include "ConsoleEndToEnd.h"

#include "stand_in/AccessRestrictionsStandIn.h"

namespace story_address_blocked {

// Shared by both tests: typed into the confirmation in the first, and expected as part of the list
// row in the second.
const QString kBlockComment = QStringLiteral("Sends spam links");

bool isBlockConfirmation(const QJsonObject &node)
{
    return node.value("cppClass") == "room_actions_impl::BlockVisitorByIPConfirmationMessageBox";
}

bool isBlockProgress(const QJsonObject &node)
{
    return node.value("cppClass") == "room_actions_impl::BlockVisitorByIPProcessWidget";
}

// Both the title and the class have to match.
bool isBlockedIpList(const QJsonObject &node)
{
    return node.value("title") == "Blocked IPs" && node.value("cppClass") == "AccessRestrictionsDialog";
}

// The rows of the blocked-IP list, one text per row.
QStringList blockedIpRows(const QJsonObject &list)
{
    // Simplifying collapses line breaks and runs of spaces, so a row reads as the address, one
    // space and the comment, whatever the layout between them.
    QStringList rows;
    for (const QJsonObject &row : AutomationClient::findAll({list}, [](const QJsonObject &node) {
             return node.value("cppClass") == "access_restrictions_view_impl::AccessRestrictionIpAddressView";
         }))
        rows.append(AutomationClient::allText(row).simplified());
    return rows;
}

} // namespace story_address_blocked

using namespace story_address_blocked;

void tst_ConsoleEndToEnd::operatorBlocksTheVisitorsAddressFromHerRoom()
{
    auto *webApi = new AccessRestrictionsStandIn(m_session, kAccount, kOperator);
    // Counted before the click, because the session's command list may already hold departures
    // from earlier rooms. With 1 here, the test later waits for 2.
    const qsizetype roomsLeftBefore = m_session->commands().filter(QRegularExpression("^LEAVEROOM\\(")).size();

    // The button of the room's tool bar; the server gave the operator the
    // right to block visitors.
    const QJsonObject block = waitForNode(
        [](const QJsonObject &node) {
            // Waiting for the enabled state matters: a button that is shown but still disabled
            // does not match.
            return node.value("action") == "Block this visitor by IP" && node.value("enabled").toBool();
        },
        "the room's enabled block button");
    QVERIFY(!block.isEmpty());
    QVERIFY(m_hook.act("click", block));

    // The confirmation names the visitor's address and takes a comment.
    const QJsonObject box = waitForNode(isBlockConfirmation, "the block confirmation");
    QVERIFY(!box.isEmpty());
    const QList<QJsonObject> address = AutomationClient::findAll(
        {box}, [](const QJsonObject &node) { return node.value("objectName") == "ipAddressLabel"; });
    // Exactly one label has to match before first() is used, as first() on an empty list is not
    // allowed.
    QCOMPARE(address.size(), 1);
    QCOMPARE(address.first().value("text").toString(), m_visitor.ipAddress);
    const QList<QJsonObject> comment =
        AutomationClient::findAll({box}, [](const QJsonObject &node) { return isClass(node, "QLineEdit"); });
    QCOMPARE(comment.size(), 1);
    QVERIFY(m_hook.act("type", comment.first(), {{"text", kBlockComment}}));
    // The field is found again by its id in a fresh tree, since the node held in comment is a
    // snapshot from before the typing.
    const QJsonObject filled = waitForNode(
        [&](const QJsonObject &node) {
            return node.value("id") == comment.first().value("id") && node.value("text") == kBlockComment;
        },
        "the comment in the block confirmation");
    QVERIFY(!filled.isEmpty());
    shoot("11-block-confirmation");
    QCOMPARE(buttonsIn(box, "Block").size(), 1);
    QVERIFY(m_hook.act("click", buttonsIn(box, "Block").first()));

    // The web API took the address with the comment.
    QTRY_COMPARE_WITH_TIMEOUT(webApi->changes().size(), 1, kStateTimeout);
    // The wait above guarantees that one change exists, so first() is valid in these three
    // comparisons.
    QCOMPARE(webApi->changes().first().method, QString("post"));
    QCOMPARE(webApi->changes().first().ipAddress, m_visitor.ipAddress);
    QCOMPARE(webApi->changes().first().description, kBlockComment);
    // Only the first two form items are compared, so their order counts as well. value() gives an
    // empty pair if an item is absent, and the comparison then fails instead of reading past the
    // end.
    const QList<QPair<QString, QString>> credentials = webApi->requests().first().formItems().mid(0, 2);
    QCOMPARE(credentials.value(0), (QPair<QString, QString>("companyLogin", kAccount)));
    QCOMPARE(credentials.value(1), (QPair<QString, QString>("operatorLogin", kOperator)));

    // The operator left the blocked visitor's room: its tab, the confirmation
    // and the progress box are gone.
    QTRY_COMPARE_WITH_TIMEOUT(m_session->commands().filter(QRegularExpression("^LEAVEROOM\\(")).size(),
                              roomsLeftBefore + 1, kStateTimeout);
    // The count only shows that some room was left; this line ties it to the visitor's room.
    QVERIFY(m_session->commands().contains("LEAVEROOM(" + QString::number(m_visitor.roomId) + ")"));
    QVERIFY(QTest::qWaitFor(
        [&] {
            // One snapshot serves the three checks, so the confirmation, the progress box and the
            // tab have to be absent at the same moment.
            const QJsonArray tree = m_hook.tree();
            const bool settled =
                AutomationClient::findAll(tree, isBlockConfirmation).isEmpty()
                && AutomationClient::findAll(tree, isBlockProgress).isEmpty()
                && AutomationClient::findAll(tree, [&](const QJsonObject &node) {
                       return isClass(node, "room_tab_pane_impl::RoomTab")
                           && AutomationClient::allText(node).contains(m_visitor.nickName);
                   }).isEmpty();
            if (!settled)
                QTest::qWait(100);
            return settled;
        },
        kStateTimeout));
    QVERIFY(statusBarShows({"My Chats: 0"}));
    shoot("11a-ip-blocked");
}

void tst_ConsoleEndToEnd::blockedIpListShowsTheAddress()
{
    // Tools > Blocked IPs.
    const QJsonObject show = actionWithText("Blocked IPs");
    QVERIFY(show.value("enabled").toBool());
    QVERIFY(m_hook.act("trigger", show));
    // Has the same form as a text from blockedIpRows: address, space, comment.
    const QString blocked = m_visitor.ipAddress + " " + kBlockComment;
    // The row is part of the condition, so a dialog that is open but not yet filled keeps the wait
    // going, and the node returned already contains the row.
    const QJsonObject list = waitForNode(
        [&](const QJsonObject &node) { return isBlockedIpList(node) && blockedIpRows(node).contains(blocked); },
        "the visitor's address in the blocked-IP list");
    QVERIFY(!list.isEmpty());
    // The whole list as the server sent it after the change: the address
    // blocked before the login stays, the new one follows.
    QStringList sent;
    for (const auto &[address, description] : m_session->blockedIpAddresses())
        sent.append(address + " " + description);
    // One address from before and the new one; without this check, two equally wrong lists could
    // still compare equal.
    QCOMPARE(sent.size(), 2);
    // Compares the order too, not just which addresses are present.
    QCOMPARE(blockedIpRows(list), sent);
    shoot("11b-blocked-ip-list");
    QVERIFY(m_hook.act("close", list));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isBlockedIpList).isEmpty(), kStateTimeout);
}
