/*
 * Tracks the session lock state through logind on the system bus. The constructor starts a chain
 * of asynchronous calls: the session is looked up by process id, then if need be by the id in the
 * environment, and follow() subscribes to the path found. From then on property changes and the
 * Lock and Unlock signals all end in setLocked(). The answers and signals arrive through the event
 * loop, so nothing is tracked before it runs.
 */
#include "qtaux_core/misc/impl/UserSessionObserverLogindImpl.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace user_session_observer_logind_impl_cpp {
const QString Service = QStringLiteral("org.freedesktop.login1");
const QString ManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString SessionInterface = QStringLiteral("org.freedesktop.login1.Session");
// Applies to each call; if both lookups time out, about four seconds pass before the search ends.
constexpr int CallTimeoutMs = 2000;
} // namespace user_session_observer_logind_impl_cpp

// Defines the base class's factory, so linking this source is what selects the logind
// implementation.
UserSessionObserverImpl* UserSessionObserverImpl::instance()
{
    static UserSessionObserverImpl* const impl = new UserSessionObserverLogindImpl;
    return impl;
}

UserSessionObserverLogindImpl::UserSessionObserverLogindImpl()
{
    // As with the notifications it stands for, the state at creation is not
    // asked: a session locked before now counts as unlocked until it changes.
    if (!QDBusConnection::systemBus().isConnected())
        return;
    findSession();
}

void UserSessionObserverLogindImpl::askManager(const QDBusMessage& call,
                                               void (UserSessionObserverLogindImpl::*onAnswer)(const QString&))
{
    using namespace user_session_observer_logind_impl_cpp;
    // Owned by this object, so a pending call goes away with it and cannot answer to a destroyed
    // observer.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, onAnswer](QDBusPendingCallWatcher* answer) {
        // Deleted later because the watcher is still emitting its signal here; the reply can still
        // be read from it below.
        answer->deleteLater();
        // The typed reply is invalid for an error, a timeout or an answer that is not an object
        // path; each of these becomes an empty path.
        const QDBusPendingReply<QDBusObjectPath> reply = *answer;
        (this->*onAnswer)(reply.isValid() ? reply.value().path() : QString());
    });
}

void UserSessionObserverLogindImpl::findSession()
{
    using namespace user_session_observer_logind_impl_cpp;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ManagerPath, ManagerInterface,
                                                       QStringLiteral("GetSessionByPID"));
    // The method takes an unsigned 32-bit argument, and D-Bus matches types exactly, so the qint64
    // process id must be converted.
    call << quint32(QCoreApplication::applicationPid());
    askManager(call, &UserSessionObserverLogindImpl::onSessionByProcess);
}

void UserSessionObserverLogindImpl::onSessionByProcess(const QString& sessionPath)
{
    // A process can run outside a login session, for example as a user service, and then the
    // lookup by process id fails.
    if (sessionPath.isEmpty())
        findSessionById();
    else
        follow(sessionPath);
}

void UserSessionObserverLogindImpl::findSessionById()
{
    using namespace user_session_observer_logind_impl_cpp;
    const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
    // With no id left to try, the search ends and the state stays unlocked.
    if (sessionId.isEmpty())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ManagerPath, ManagerInterface, QStringLiteral("GetSession"));
    call << sessionId;
    askManager(call, &UserSessionObserverLogindImpl::follow);
}

void UserSessionObserverLogindImpl::follow(const QString& sessionPath)
{
    using namespace user_session_observer_logind_impl_cpp;
    if (sessionPath.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    // D-Bus connections take slots by name, so these signatures must match the slot declarations
    // in the header; the compiler does not check them.
    bus.connect(Service, sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    bus.connect(Service, sessionPath, SessionInterface, QStringLiteral("Lock"), this, SLOT(onLock()));
    bus.connect(Service, sessionPath, SessionInterface, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
}

// The state is stored before signalling, so slots that ask isLocked() see the new value. One lock
// may arrive both as a Lock signal and as a property change, so receivers must cope with repeated
// signals.
void UserSessionObserverLogindImpl::setLocked(bool locked)
{
    m_locked = locked;
    if (locked)
        emit sessionLocked();
    else
        emit sessionUnlocked();
}

void UserSessionObserverLogindImpl::onPropertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                                                        const QStringList&)
{
    using namespace user_session_observer_logind_impl_cpp;
    // The signal covers every interface of the session object, hence the filter on the interface
    // name.
    if (interfaceName != SessionInterface)
        return;
    // Only changed properties are listed; a change of something else must not touch the lock
    // state.
    const auto it = changed.constFind(QStringLiteral("LockedHint"));
    if (it != changed.constEnd())
        setLocked(it->toBool());
}
