/*
 * Settles the role of this process with a file lock, then links the instances through a local
 * socket. The lock holder listens and turns each received line into a messageFromSecondary signal;
 * any other start connects and writes its message to that socket. The order matters: the lock
 * comes first, and only its holder may replace the socket. Errors on either side end in fail,
 * which sets the flag and queues the exit.
 */
#include "qtaux_core/single_instance_app_guard/desktop/SingleApplicationInstanceGuardImpl.h"

#include "qtaux_core/prime/BoundedLines.h"
#include "qtaux_core/misc/DistributionChannel.h"
#include "qtaux_core/prime/PlatformUtil.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaObject>
#include <QStandardPaths>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace single_application_instance_guard_impl_cpp {

// Bounds the whole connection attempt in becomeSecondary, but each single wait in sendMessage.
constexpr int WaitMs = 30000;
constexpr int ConnectRetryMs = 20;

QString currentUserName()
{
    // The user id decides, not $USER, which anyone can set.
    if (const passwd* entry = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    // Without a user entry the key rests on the application identity alone.
    return QString();
}

} // namespace single_application_instance_guard_impl_cpp

SingleApplicationInstanceGuardImpl::SingleApplicationInstanceGuardImpl(QObject* parent)
    : QObject(parent)
{
    // Leaves both server and socket null, so isPrimary and hasFailed return false and sendMessage
    // returns at once.
    if (isMobilePlatform() || DistributionChannel::isAppStore()) {
        qWarning() << "SingleApplicationInstanceGuard is not supported on Mobile devices and sandboxed macOS apps.";
        return;
    }
    const QString lockPath = lockFilePath();
    if (m_lock.tryLock(lockPath)) {
        becomePrimary();
        return;
    }
    // Only a lock that another process holds means a first instance runs.
    if (!m_lock.errorString().isEmpty()) {
        qCritical().noquote() << QStringLiteral("Failed to take the instance lock \"%1\": %2. Without it the program "
                                                "cannot tell whether it runs already, so it ends.")
                                     .arg(lockPath, m_lock.errorString());
        fail();
        return;
    }
    becomeSecondary();
}

QString SingleApplicationInstanceGuardImpl::instanceKey()
{
    using namespace single_application_instance_guard_impl_cpp;
    // Computed once, so the application and organization names must be set before the first guard
    // is made. SHA-1 gives 40 hex digits, which makes a file name of fixed length without
    // separators, whatever the names hold.
    static const QString key = [] {
        QByteArray identity;
        identity += QCoreApplication::applicationName().toUtf8();
        identity += QCoreApplication::organizationName().toUtf8();
        identity += QCoreApplication::organizationDomain().toUtf8();
        identity += currentUserName().toUtf8();
        return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex());
    }();
    return key;
}

QString SingleApplicationInstanceGuardImpl::lockFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/")
        + instanceKey() + QStringLiteral(".instance");
}

QString SingleApplicationInstanceGuardImpl::socketPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/")
        + instanceKey();
}

void SingleApplicationInstanceGuardImpl::becomePrimary()
{
    const QString name = socketPath();
    // A primary that crashed leaves its socket file behind, and listen would fail on it. This must
    // come after taking the lock: a start without it would remove the socket of a living primary.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // m_server stays set when listen fails, so isPrimary is still true then and only hasFailed
    // tells the difference.
    if (!m_server->listen(name)) {
        qCritical() << "Failed to start QLocalServer:" << m_server->errorString();
        fail();
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplicationInstanceGuardImpl::onServerNewConnection);
}

void SingleApplicationInstanceGuardImpl::becomeSecondary()
{
    using namespace single_application_instance_guard_impl_cpp;
    m_socket = new QLocalSocket(this);
    m_socket->setServerName(socketPath());
    // The primary may hold the lock but not be listening yet: keep
    // trying until the deadline instead of giving up on the first refusal.
    const QDeadlineTimer deadline(WaitMs);
    for (;;) {
        m_socket->connectToServer(QIODevice::WriteOnly);
        // Each attempt gets only the time left, so all attempts together stay within WaitMs.
        if (m_socket->waitForConnected(int(deadline.remainingTime())))
            return;
        const auto error = m_socket->error();
        const bool notListeningYet = error == QLocalSocket::ServerNotFoundError
            || error == QLocalSocket::ConnectionRefusedError;
        // Other errors would not go away by waiting. With 20 ms or less left, the pause before the
        // next attempt would use up the deadline.
        if (!notListeningYet || deadline.remainingTime() <= ConnectRetryMs)
            break;
        // Resets the socket to unconnected, the state connectToServer needs for another attempt.
        m_socket->abort();
        QThread::msleep(ConnectRetryMs);
    }
    qCritical() << "Failed to connect to QLocalServer:" << m_socket->errorString();
    fail();
}

void SingleApplicationInstanceGuardImpl::sendMessage(const QByteArray& message)
{
    using namespace single_application_instance_guard_impl_cpp;
    if (!m_socket || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    m_socket->write(message);
    // The line end is what onSocketReadyRead chops off again. It counts toward maxMessageBytes, so
    // 65536 leaves 65534 bytes for the message.
    m_socket->write("\r\n", 2);
    // write only fills a buffer. A secondary quits soon after this call, so the data must have
    // left the process before it returns.
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(WaitMs)) {
            qCritical() << "Failed to send message to QLocalServer:" << m_socket->errorString();
            fail();
            return;
        }
    }
}

void SingleApplicationInstanceGuardImpl::onServerNewConnection()
{
    if (!m_server || !m_server->hasPendingConnections())
        return;
    QLocalSocket* socket = m_server->nextPendingConnection();
    connect(socket, &QLocalSocket::readyRead, this, &SingleApplicationInstanceGuardImpl::onSocketReadyRead);
    // Ties the socket's life to its connection; otherwise each finished secondary would leave one
    // behind until the server goes.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

void SingleApplicationInstanceGuardImpl::onSocketReadyRead()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket)
        return;
    QByteArray line;
    BoundedLines::Next next;
    // One readyRead may stand for several lines, so it takes them until none is ready. Any result
    // but Line or Overlong leaves the connection open for the next readyRead.
    while ((next = BoundedLines::take(socket, maxMessageBytes, &line)) == BoundedLines::Next::Line) {
        line.chop(2);
        emit messageFromSecondary(line);
    }
    if (next == BoundedLines::Next::Overlong) {
        qCritical() << "A message from a second instance is longer than" << maxMessageBytes
                    << "bytes, its connection is closed";
        // abort closes at once and drops what is still buffered, so the rest of the overlong line
        // is never read as a message.
        socket->abort();
        socket->deleteLater();
    }
}

// Often called while the guard is being constructed, possibly before exec(), when a direct exit
// would have no effect. The queued call waits for the event loop. Without an application object
// only the flag is set.
void SingleApplicationInstanceGuardImpl::fail()
{
    m_hasFailed = true;
    if (!QCoreApplication::instance())
        return;
    // The program ends, and says so.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}
