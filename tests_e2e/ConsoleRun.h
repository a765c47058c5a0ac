#pragma once

#include "AutomationClient.h"
#include "ConsoleProcess.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ScriptedChatSession.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <memory>

// One run of the real program against the chat-server stand-in, for the
// tests that drive it until something may break: started with a home of its
// own under dir and its automation hook, logged in, a visitor's call
// accepted, ended by its Exit action. Every step waits on the state the
// program shows through its hook.
class ConsoleRun
{
public:
    static constexpr int kStateTimeout = 60000;

    // dir: a short path (the program's sockets live there).
    explicit ConsoleRun(const QString &dir);
    ~ConsoleRun();

    ChatServerStandIn *server() const { return m_server.get(); }
    ScriptedChatSession *session() const { return m_session.get(); }
    ConsoleProcess &console() { return *m_console; }
    AutomationClient &hook() { return m_hook; }
    QString home() const { return m_dir + "/home"; }

    // Starts the program and connects to its hook (again, after it ended).
    bool start();
    // Fills in the login dialog a first start opens and waits for Online.
    bool logIn();
    // Lets the visitor call and accepts the call from her room tab.
    bool acceptCall(const ScriptedChatSession::Visitor &visitor);
    // The first node of the tree that matches, waited for; empty when none
    // came in time or the program ended.
    QJsonObject waitForNode(const AutomationClient::NodePredicate &predicate, int timeoutMillis = kStateTimeout);
    // The first action with this text (and enabled, when asked).
    QJsonObject action(const QString &text, bool enabledOnly = true);
    // Triggers Exit and waits for the end, closing the boxes and dialogs
    // that stay open meanwhile.
    bool exitByAction();
    // Whether the program ended as Exit ends it: on its own, with 0.
    bool endedCleanly();

    // The part of the output that tells of a fault: a sanitizer's report, a
    // fatal signal, the C library's heap check, a crash report. Empty when
    // there is none.
    QString faultReport();
    // The output's last lines and the hook's log, for a failure message.
    QString state();

    // The chat server goes away: its listener closes and every connection
    // it holds is dropped, as when its host restarts.
    void takeChatServerAway();
    // The chat server listens again on its old port; false when it cannot.
    bool bringChatServerBack();
    bool isChatServerAway() const { return m_serverAway; }

    // Copies what a failing run leaves for study into a new folder under
    // the build folder (the temporary home goes with the test): every
    // regular file of the home (settings, logs, crash reports), the
    // program's output, the hook's log and the given files (name -> text).
    // Returns the folder, empty when none could be made.
    QString keepForStudy(const QString &name, const QMap<QString, QString> &files);

private:
    QString m_dir;
    std::unique_ptr<ChatServerStandIn> m_server;
    std::unique_ptr<ScriptedChatSession> m_session;
    std::unique_ptr<ConsoleProcess> m_console;
    AutomationClient m_hook;
    int m_starts = 0;
    quint16 m_serverPort = 0;
    bool m_serverAway = false;
};
