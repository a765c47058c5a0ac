#include "qtaux_core/misc/impl/UserSessionObserverLogindImpl.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace user_session_observer_logind_impl_cpp {
const QString Service = QStringLiteral("org.freedesktop.login1");
const QString ManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString SessionInterface = QStringLiteral("org.freedesktop.login1.Session");
constexpr int CallTimeoutMs = 2000;
} // namespace user_session_observer_logind_impl_cpp

UserSessionObserverImpl* UserSessionObserverImpl::instance()
{
    static UserSessionObserverImpl* const impl = new UserSessionObserverLogindImpl;
    return impl;
}

UserSessionObserverLogindImpl::UserSessionObserverLogindImpl()
{
    using namespace user_session_observer_logind_impl_cpp;
    // As with the notifications it stands for, the state at creation is not
    // asked: a session locked before now counts as unlocked until it changes.
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    const QString sessionPath = findSessionPath();
    if (sessionPath.isEmpty())
        return;
    bus.connect(Service, sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    bus.connect(Service, sessionPath, SessionInterface, QStringLiteral("Lock"), this, SLOT(onLock()));
    bus.connect(Service, sessionPath, SessionInterface, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
}

QString UserSessionObserverLogindImpl::findSessionPath()
{
    using namespace user_session_observer_logind_impl_cpp;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ManagerPath, ManagerInterface,
                                                       QStringLiteral("GetSessionByPID"));
    call << quint32(QCoreApplication::applicationPid());
    QDBusReply<QDBusObjectPath> reply = QDBusConnection::systemBus().call(call, QDBus::Block, CallTimeoutMs);
    if (reply.isValid())
        return reply.value().path();
    const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
    if (sessionId.isEmpty())
        return QString();
    call = QDBusMessage::createMethodCall(Service, ManagerPath, ManagerInterface, QStringLiteral("GetSession"));
    call << sessionId;
    reply = QDBusConnection::systemBus().call(call, QDBus::Block, CallTimeoutMs);
    return reply.isValid() ? reply.value().path() : QString();
}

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
    if (interfaceName != SessionInterface)
        return;
    const auto it = changed.constFind(QStringLiteral("LockedHint"));
    if (it != changed.constEnd())
        setLocked(it->toBool());
}
