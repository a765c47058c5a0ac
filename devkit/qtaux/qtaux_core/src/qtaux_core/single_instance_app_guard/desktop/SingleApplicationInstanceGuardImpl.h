#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "qtaux_core/single_instance_app_guard/desktop/InstanceLock.h"

class QLocalServer;
class QLocalSocket;

// Decides primary or secondary on construction: whoever takes the lock of
// the instance key is primary and listens on a local socket of the same
// name; a start that finds the lock held by another process is secondary
// and connects to it. A lock that cannot be tried at all makes neither.
class SingleApplicationInstanceGuardImpl : public QObject
{
    Q_OBJECT

public:
    // The longest message line, its line end included, that a secondary
    // may send; a connection that sends a longer one is closed.
    static constexpr qint64 maxMessageBytes = 64 * 1024;

    explicit SingleApplicationInstanceGuardImpl(QObject* parent);

    bool isPrimary() const { return m_server != nullptr; }
    // See SingleApplicationInstanceGuard::hasFailed.
    bool hasFailed() const { return m_hasFailed; }
    void sendMessage(const QByteArray& message);

    // Hex digits of a hash of the application identity and the user name.
    static QString instanceKey();

    // Where the lock file and the socket live: the user's own runtime
    // folder.
    static QString lockFilePath();
    static QString socketPath();

signals:
    void messageFromSecondary(const QByteArray& message);

private slots:
    void onServerNewConnection();
    void onSocketReadyRead();

private:
    void becomePrimary();
    void becomeSecondary();
    // Marks the guard failed and asks the application to end with exit
    // code 1 once its event loop runs.
    void fail();

    InstanceLock m_lock;
    QLocalServer* m_server = nullptr;
    QLocalSocket* m_socket = nullptr;
    bool m_hasFailed = false;
};
