// The chat-server stand-in on its own, for trying the console by hand
// without the service: it listens on 127.0.0.1 over TLS with a throw-away
// certificate, serves as dispatch server, chat server, error-report
// endpoint and the web API's blocked-IP list at once, prints the
// environment that points the console at it, and plays a short session
// after the first login: a visitor arrives, calls, writes, and answers
// whatever the operator writes; presence changes (Away, Online) are
// confirmed. The session and its chat last: renewed event streams go on,
// and a later login loads the chat as it stands. It runs until it is
// interrupted.
//
//   chat_server_stand_in [--port N] [--account NAME] [--password TEXT] [--quiet-visitor]

#include "stand_in/AccessRestrictionsStandIn.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/LiveUpdateStandIn.h"
#include "stand_in/ScriptedChatSession.h"
#include "stand_in/TlsStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace main_cpp {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

// SIGINT and SIGTERM end the event loop, so that the certificates' folder is removed.
void quitOnSignals(QCoreApplication *app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] { QCoreApplication::quit(); });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void say(const QString &line)
{
    out() << line << Qt::endl;
}

// The visitor's side of the scripted session: what happens after a login,
// paced so that a person can follow it. A logout stops the script; a later
// login goes on with the visitor's chat, or starts the script again when
// the visitor had not called yet.
class VisitorScript : public QObject
{
public:
    explicit VisitorScript(ScriptedChatSession *session)
        : QObject(session)
        , m_session(session)
    {
        connect(session, &ScriptedChatSession::operatorLoggedIn, this, &VisitorScript::start);
        connect(session, &ScriptedChatSession::operatorLoggedOut, this, [this] {
            ++m_run;
            say(QStringLiteral("The operator logged out."));
        });
        connect(session, &ScriptedChatSession::callAccepted, this, [this](qint64 roomId) {
            say(QStringLiteral("The operator accepted the call in room %1.").arg(roomId));
            later(1500, [this] { write(QStringLiteral("Thank you for answering!")); });
        });
        connect(session, &ScriptedChatSession::operatorWrote, this, [this](qint64 roomId, const QString &) {
            if (roomId != m_visitor.roomId || m_answers.isEmpty())
                return;
            const QString answer = m_answers.takeFirst();
            later(1000, [this] { m_session->visitorTypes(m_visitor); });
            later(3000, [this, answer] { write(answer); });
        });
    }

private:
    void start()
    {
        if (m_session->hasRoom(m_visitor.roomId)) {
            say(QStringLiteral("The operator logged in again; the chat with %1 goes on.").arg(m_visitor.nickName));
            return;
        }
        ++m_run;
        m_answers = QStringList{QStringLiteral("Great, that helps."), QStringLiteral("How long does delivery take?"),
                                QStringLiteral("Perfect, thank you. Bye!")};
        say(QStringLiteral("The operator logged in; the visitor's script starts."));
        later(1000, [this] {
            say(QStringLiteral("Three more visitors browse the web site."));
            for (const QStringList &args : browsingVisitors())
                m_session->visitorBrowses(args);
        });
        later(2000, [this] {
            say(QStringLiteral("%1 arrives on the web site.").arg(m_visitor.nickName));
            m_session->visitorArrives(m_visitor);
        });
        later(4000, [this] {
            say(QStringLiteral("%1 calls (room %2).").arg(m_visitor.nickName).arg(m_visitor.roomId));
            m_session->visitorCalls(m_visitor);
        });
        later(5000, [this] { m_session->visitorTypes(m_visitor); });
        later(6500, [this] { write(QStringLiteral("Hello! Is anyone there?")); });
        later(12000, [this] { write(QStringLiteral("I'd like to know whether you ship to Austria.")); });
    }

    void write(const QString &text)
    {
        say(QStringLiteral("%1 writes: %2").arg(m_visitor.nickName, text));
        m_session->visitorWrites(m_visitor, text);
    }

    // Visitors for the Visitors page: real user agents, custom fields and
    // page histories (arguments of a visitor update).
    static QList<QStringList> browsingVisitors()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const auto at = [now](int minutesAgo) { return QString::number(now - minutesAgo * 60000LL); };
        return {
            {"21", "1", "301",
             "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 "
             "Safari/537.36",
             "198.51.100.23", "dsl-23.example.net", "https://www.search.example/search?q=winter+boots", "2", "Order:",
             "A-1042", "Plan", "Gold", "3", "0", "https://shop.example/", at(9), at(7), "1",
             "https://shop.example/boots", at(7), at(3), "2", "https://shop.example/boots/alpine?size=42", at(3),
             at(0), "FR", "Normandy", "Rouen", "49.44", "1.1", "76000", "60", "0", "Example Telecom", "telecom.example",
             at(9)},
            {"22", "1", "302",
             "Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
             "Version/17.1 Mobile/15E148 Safari/604.1",
             "2001:db8::17", "", "Unknown", "0", "1", "0", "https://shop.example/help/shipping", at(2), at(0), "US",
             "Texas", "Austin", "30.27", "-97.74", "78701", "-360", "60", "Lone Star Cable", "lonestar.example",
             at(2)},
            {"23", "1", "303", "Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0",
             "203.0.113.44", "host-44.example.org", "https://news.example/article/42", "1", "Customer:", "yes", "2",
             "0", "https://shop.example/", at(30), at(20), "1", "https://shop.example/cart", at(20), at(0), "JP",
             "Tokyo", "Tokyo", "35.68", "139.69", "100-0001", "540", "0", "Sakura Net", "sakura.example", at(30)},
        };
    }

    // Runs step after delayMillis unless the operator logged out or in again meanwhile.
    void later(int delayMillis, const std::function<void()> &step)
    {
        const int run = m_run;
        QTimer::singleShot(delayMillis, this, [this, run, step] {
            if (run == m_run && m_session->isLoggedIn())
                step();
        });
    }

    ScriptedChatSession *m_session;
    ScriptedChatSession::Visitor m_visitor;
    QStringList m_answers;
    int m_run = 0;
};

} // namespace main_cpp

int main(int argc, char **argv)
{
    using namespace main_cpp;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("chat_server_stand_in"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The chat-server stand-in on 127.0.0.1, for trying the console."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TLS port (default 18443)."),
                                        QStringLiteral("N"), QStringLiteral("18443"));
    const QCommandLineOption accountOption(QStringLiteral("account"),
                                           QStringLiteral("Serve only this account name (default: any)."),
                                           QStringLiteral("NAME"));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
                                            QStringLiteral("Refuse logins with another password (default: any)."),
                                            QStringLiteral("TEXT"));
    const QCommandLineOption quietOption(QStringLiteral("quiet-visitor"),
                                         QStringLiteral("Play no visitor after a login; only answer the console."));
    parser.addOptions({portOption, accountOption, passwordOption, quietOption});
    parser.process(app);
    quitOnSignals(&app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port == 0 || port > 65535) {
        say(QStringLiteral("Not a port: ") + parser.value(portOption));
        return 2;
    }
    const TestCertificates &certificates = sharedTestCertificates();
    if (!certificates.isValid()) {
        say(QStringLiteral("Cannot make the throw-away certificates: ") + certificates.errorText());
        return 1;
    }

    ChatServerStandIn server;
    // The stand-in starts on a free port; move it to the fixed one.
    server.server()->close();
    if (!server.server()->listenOnLoopback(quint16(port))) {
        say(QStringLiteral("Cannot listen on 127.0.0.1:%1: %2").arg(port).arg(server.server()->errorString()));
        return 1;
    }
    server.setAutoPingIntervalMillis(3000);
    ScriptedChatSession session(&server);
    session.setAccountName(parser.value(accountOption));
    session.setExpectedPassword(parser.value(passwordOption));
    if (!parser.isSet(quietOption))
        new VisitorScript(&session);
    // An update offer whose "installer" is a harmless script that only says so.
    LiveUpdateStandIn liveUpdate(&server);
    liveUpdate.setSetupFile("#!/bin/sh\n# The stand-in's installer: it installs nothing.\n"
                            "echo 'The stand-in installer ran; nothing was installed.'\n");
    QObject::connect(&liveUpdate, &LiveUpdateStandIn::downloadRequested, &app,
                     [] { say(QStringLiteral("The console downloads the offered update.")); });
    QObject::connect(&session, &ScriptedChatSession::operatorPresenceConfirmed, &app, [](int presence) {
        say(presence == 3 ? QStringLiteral("The operator is Away.") : QStringLiteral("The operator is Online."));
    });
    QObject::connect(&server, &ChatServerStandIn::streamOpened, &app, [&server] {
        const QList<QPair<QString, QString>> query = server.streamRequests().last().queryItems();
        const auto connectionId = std::find_if(query.cbegin(), query.cend(), [](const auto &item) {
            return item.first == QLatin1String("connection-id");
        });
        if (connectionId != query.cend()
            && server.hasSession(QUrl::fromPercentEncoding(connectionId->second.toUtf8())))
            say(QStringLiteral("The console renewed its event stream; its session goes on."));
    });
    QObject::connect(&server, &ChatServerStandIn::errorReportReceived, &app, [&server] {
        say(QStringLiteral("Error report received (%1 bytes).").arg(server.errorReportRequests().last().body.size()));
    });
    QObject::connect(&session, &ScriptedChatSession::commandReceived, &app,
                     [](const QString &name, const QStringList &) {
                         if (name != QLatin1String("TYPING"))
                             say(QStringLiteral("The console sent %1.").arg(name));
                     });

    // The web API's blocked-IP route of each account and operator that logs in.
    QSet<QString> blockedIpRoutes;
    QObject::connect(&session, &ScriptedChatSession::commandReceived, &app,
                     [&session, &blockedIpRoutes](const QString &name, const QStringList &args) {
                         const QString key = args.value(0) + QLatin1Char('/') + args.value(1).toLower();
                         if (name != QLatin1String("OPLOGIN") || blockedIpRoutes.contains(key))
                             return;
                         blockedIpRoutes.insert(key);
                         auto *webApi = new AccessRestrictionsStandIn(&session, args.value(0), args.value(1));
                         QObject::connect(webApi, &AccessRestrictionsStandIn::changed, webApi, [webApi] {
                             const AccessRestrictionsStandIn::Change change = webApi->changes().last();
                             say(QStringLiteral("The IP address %1 was %2.")
                                     .arg(change.ipAddress, change.method == QLatin1String("post") ? QStringLiteral("blocked") : QStringLiteral("unblocked")));
                         });
                     });

    say(QStringLiteral("Chat-server stand-in listening at ") + server.baseUrl());
    say(QStringLiteral("CA bundle: ") + certificates.caBundlePath());
    say(QStringLiteral("Point the console here with:"));
    for (const char *name : {"OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_2", "OC_DISPATCH_HOST_3", "OC_DISPATCH_HOST_4",
                             "OC_DISPATCH_FALLBACK_ADDRESS"})
        say(QStringLiteral("export %1=%2").arg(QLatin1String(name), server.authority()));
    for (const char *name : {"OC_WEB_API_BASE_URL", "OC_LIVE_UPDATE_BASE_URL", "OC_ERROR_REPORT_BASE_URL"})
        say(QStringLiteral("export %1=%2").arg(QLatin1String(name), server.baseUrl()));
    say(QStringLiteral("export OC_EXTRA_CA_BUNDLE=") + certificates.caBundlePath());
    say(QStringLiteral("Ready."));
    return app.exec();
}
