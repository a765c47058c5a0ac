/*
 * Talks to a program over a local socket, with one line of JSON for each request and each answer.
 * Every command goes through request(), which turns a missing answer into an error object, so
 * callers get empty lists or false instead of a hang. act() and screenshot() also keep the
 * answer's error for lastError(). The static helpers work on nodes already fetched and need no
 * connection.
 */
#include "AutomationClient.h"

#include <QJsonDocument>
#include <QTest>

bool AutomationClient::connectTo(const QString &socketPath, int timeoutMillis,
                                 const std::function<bool()> &keepTrying)
{
    return QTest::qWaitFor(
               [&] {
                   // Returning true also ends the wait early when keepTrying says no, which is why
                   // the connection is checked once more after the wait.
                   if (isConnected() || !keepTrying())
                       return true;
                   // Clears what a failed attempt left behind, as a socket must be unconnected
                   // before it can connect again.
                   m_socket.abort();
                   m_socket.connectToServer(socketPath);
                   return m_socket.waitForConnected(200);
               },
               timeoutMillis)
        && isConnected();
}

QJsonObject AutomationClient::request(const QJsonObject &request)
{
    if (!isConnected())
        return {{"ok", false}, {"error", "not connected"}};
    // Compact JSON contains no raw line break, so the newline marks the end of the request.
    m_socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    m_socket.flush();
    // Generous: a loaded machine may hold the program's event loop for a while.
    if (!QTest::qWaitFor([this] { return m_socket.canReadLine() || !isConnected(); }, 30000)
        || !m_socket.canReadLine())
        return {{"ok", false}, {"error", "no answer to " + request.value("cmd").toString()}};
    return QJsonDocument::fromJson(m_socket.readLine()).object();
}

bool AutomationClient::act(const QString &command, const QJsonObject &node, const QJsonObject &extra)
{
    // The command and id are inserted last, so they replace entries of the same name in extra.
    QJsonObject message = extra;
    message.insert("cmd", command);
    message.insert("id", node.value("id"));
    const QJsonObject answer = request(message);
    m_lastError = answer.value("error").toString();
    return answer.value("ok").toBool();
}

QJsonArray AutomationClient::tree()
{
    // The error object has no "windows" entry, so a failed request gives an empty array, just like
    // a program without windows.
    return request({{"cmd", "tree"}}).value("windows").toArray();
}

QJsonArray AutomationClient::actions()
{
    return request({{"cmd", "actions"}}).value("actions").toArray();
}

QJsonArray AutomationClient::trayIcons()
{
    return request({{"cmd", "trayIcons"}}).value("trayIcons").toArray();
}

QStringList AutomationClient::log()
{
    QStringList lines;
    for (const QJsonValue &line : request({{"cmd", "log"}}).value("log").toArray())
        lines.append(line.toString());
    return lines;
}

bool AutomationClient::screenshot(const QString &path)
{
    const QJsonObject answer = request({{"cmd", "screenshot"}, {"path", path}});
    m_lastError = answer.value("error").toString();
    return answer.value("ok").toBool();
}

// A node comes before its descendants, and children are searched even when their parent does not
// match: for A holding B and C, a predicate true for all gives A, B, C.
QList<QJsonObject> AutomationClient::findAll(const QJsonArray &nodes, const NodePredicate &predicate)
{
    QList<QJsonObject> found;
    for (const QJsonValue &value : nodes) {
        const QJsonObject node = value.toObject();
        if (predicate(node))
            found.append(node);
        found += findAll(node.value("children").toArray(), predicate);
    }
    return found;
}

bool AutomationClient::inherits(const QJsonObject &node, const QString &className)
{
    return node.value("inherits").toArray().contains(className);
}

QString AutomationClient::allText(const QJsonObject &node)
{
    QStringList texts;
    // Wrapping the node in an array makes the search include the node itself.
    for (const QJsonObject &each : findAll(QJsonArray{node}, [](const QJsonObject &) { return true; })) {
        if (!each.value("text").toString().isEmpty())
            texts.append(each.value("text").toString());
    }
    return texts.join('\n');
}
