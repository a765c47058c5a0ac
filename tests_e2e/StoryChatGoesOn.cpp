#include "ConsoleEndToEnd.h"

namespace story_chat_goes_on {

// A shown text that starts with text.
bool showsTextStartingWith(const QJsonArray &tree, const QString &text)
{
    return !AutomationClient::findAll(tree, [&](const QJsonObject &node) {
                return node.value("text").toString().startsWith(text);
            }).isEmpty();
}

// The login commands the stand-in received.
qsizetype loginCount(const ScriptedChatSession &session)
{
    return session.commands().filter(QRegularExpression("^OPLOGIN\\(")).size();
}

} // namespace story_chat_goes_on

using namespace story_chat_goes_on;

void tst_ConsoleEndToEnd::typingEndsWithTheVisitorsMessage()
{
    const QString typing = m_visitor.nickName + " is typing...";
    m_session->visitorTypes(m_visitor);
    QVERIFY(!waitForNode([&](const QJsonObject &node) { return node.value("text") == typing; }, "\"" + typing + "\"")
                 .isEmpty());
    shoot("04g-visitor-typing");

    const QString text = QStringLiteral("Does it come in green, too?");
    m_session->visitorWrites(m_visitor, text);
    QTRY_VERIFY_WITH_TIMEOUT(transcript().contains(text), kStateTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!showsTextStartingWith(m_hook.tree(), m_visitor.nickName + " is typing"), kStateTimeout);
    shoot("04h-typing-ended");
}

void tst_ConsoleEndToEnd::openChatSurvivesTwoStreamRenewals()
{
    const QStringList before = transcript();
    QVERIFY2(before.size() >= 4, qPrintable(before.join(" | ")));
    const qsizetype logins = loginCount(*m_session);
    const qsizetype logBefore = m_hook.log().size();
    for (int renewal = 1; renewal <= 2; ++renewal) {
        const int streams = m_server->streamRequestCount();
        // The server's answer to the next command asks for a new event
        // stream: the console opens one, as it does every 300 s by itself.
        m_server->setNextCommandReplyWidth(2);
        QTRY_VERIFY_WITH_TIMEOUT(m_server->streamRequestCount() > streams, kStateTimeout);
        // The new stream carries on: the console answers its ping.
        const qint64 ping = m_server->sendPing();
        QTRY_VERIFY_WITH_TIMEOUT(m_server->pingAcks().contains(ping), kStateTimeout);
        QCOMPARE(m_server->streamRequestCount(), streams + 1);
    }

    // No new login: the console stayed online and kept its room as it was.
    QCOMPARE(loginCount(*m_session), logins);
    const QStringList titles = m_hook.log().mid(logBefore).filter(QRegularExpression("^title main_window_impl::"));
    QVERIFY2(titles.isEmpty(), qPrintable(titles.join(" | ")));
    QCOMPARE(transcript(), before);
    QVERIFY(!waitForRoomTab(m_visitor.nickName).isEmpty());
    QVERIFY(statusBarShows({"Status: Online", "My Chats: 1"}));

    // The chat goes on over the renewed stream.
    const QString text = QStringLiteral("Sorry, my connection was slow.");
    const qint64 frame = m_session->visitorWrites(m_visitor, text);
    QTRY_COMPARE_WITH_TIMEOUT(transcript(), before + QStringList{text}, kStateTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_server->frameAcks().contains(frame), kStateTimeout);
    shoot("04i-chat-after-stream-renewals");
}
