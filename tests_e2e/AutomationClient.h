#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QString>

#include <functional>

// The test's end of the program's automation hook: one request, one JSON
// answer, with the test's event loop running while it waits (the stand-in
// servers of the test live on that loop).
class AutomationClient
{
public:
    using NodePredicate = std::function<bool(const QJsonObject &node)>;

    // Connects to the hook's socket, trying again until timeoutMillis pass
    // or keepTrying says no.
    bool connectTo(const QString &socketPath, int timeoutMillis, const std::function<bool()> &keepTrying);
    bool isConnected() const { return m_socket.state() == QLocalSocket::ConnectedState; }
    void disconnect() { m_socket.abort(); }

    // The answer, or {"ok":false,"error":...} when none came.
    QJsonObject request(const QJsonObject &request);
    bool act(const QString &command, const QJsonObject &node, const QJsonObject &extra = {});
    QString lastError() const { return m_lastError; }

    // Visible top-level windows with their visible descendants.
    QJsonArray tree();
    QJsonArray actions();
    QJsonArray trayIcons();
    QStringList log();
    bool screenshot(const QString &path);

    // Every node of the tree (windows and widgets) that matches, depth first.
    static QList<QJsonObject> findAll(const QJsonArray &nodes, const NodePredicate &predicate);
    static bool inherits(const QJsonObject &node, const QString &className);
    // All texts shown in the node and its descendants, one per line.
    static QString allText(const QJsonObject &node);

private:
    QLocalSocket m_socket;
    QString m_lastError;
};
