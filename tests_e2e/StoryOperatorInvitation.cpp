#include "ConsoleEndToEnd.h"

namespace story_operator_invitation {

bool isInvitationList(const QJsonObject &node)
{
    return isClass(node, "OperatorInvitationWidget");
}

} // namespace story_operator_invitation

using namespace story_operator_invitation;

void tst_ConsoleEndToEnd::secondOperatorIsInvitedToTheRoom()
{
    const QString secondOperator = ScriptedChatSession::kSecondOperatorNickName;
    const QString inviteItem = QStringLiteral("Invite operator to current room");
    // The room's menu offers the invitation: someone besides the operator is online.
    QVERIFY(statusBarShows({"Online Operators: 2"}));
    QVERIFY(chooseRoomMenuItem(inviteItem));

    // The list shows the other online operator, and only them, with an
    // enabled invite button.
    const QJsonObject invitation = waitForNode(
        [](const QJsonObject &node) { return isInvitationList(node) && !buttonsIn(node, "Invite").isEmpty(); },
        "the operator invitation list");
    QVERIFY(!invitation.isEmpty());
    const QList<QJsonObject> lists =
        AutomationClient::findAll({invitation}, [](const QJsonObject &node) { return isClass(node, "QTableView"); });
    QCOMPARE(lists.size(), 1);
    const QJsonArray rows = m_hook.request({{"cmd", "rows"}, {"id", lists.first().value("id")}}).value("rows").toArray();
    QCOMPARE(rows.size(), 1);
    const QJsonArray texts = rows.first().toObject().value("texts").toArray();
    QVERIFY2(texts.contains("Online") && texts.contains(secondOperator), QJsonDocument(texts).toJson().constData());
    const QList<QJsonObject> invite = buttonsIn(invitation, "Invite");
    QCOMPARE(invite.size(), 1);
    QVERIFY(invite.first().value("enabled").toBool());
    shoot("10a-invitation");

    QVERIFY(m_hook.act("click", invite.first()));
    // The stand-in received the invitation of that operator's session to the room.
    QTRY_VERIFY_WITH_TIMEOUT(m_session->hasCommand("INVOP"), kStateTimeout);
    const QString invitationCommand =
        QString("INVOP(%1,%2)").arg(ScriptedChatSession::kSecondOperatorSessionId).arg(m_visitor.roomId);
    QCOMPARE(m_session->commands().filter(QRegularExpression("^INVOP\\(")), QStringList{invitationCommand});
    // The list has closed; the room stays open.
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isInvitationList).isEmpty(), kStateTimeout);
    QVERIFY(!waitForRoomTab(m_visitor.nickName).isEmpty());
    shoot("10b-invited");

    // Until the invited operator answers, the room shows nothing new and
    // its menu still offers the invitation; once they have joined, no one is
    // left to invite.
    const QJsonObject roomMenu = openRoomMenuOffering(inviteItem);
    QVERIFY(!roomMenu.isEmpty());
    m_session->secondOperatorJoins(m_visitor);
    QVERIFY(!waitForMenuItem(roomMenu.value("id").toString(), inviteItem, false).isEmpty());
    QVERIFY(m_hook.act("key", roomMenu, {{"key", "Escape"}}));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), [](const QJsonObject &node) {
                                 return isClass(node, "QMenu");
                             }).isEmpty(),
                             kStateTimeout);
}
