#pragma once

#include "qtaux_core/misc/impl/UserSessionObserverImpl.h"

#include <QDBusMessage>
#include <QString>
#include <QVariantMap>

// Follows the lock state of this process's login session as the login
// manager publishes it over the system bus ("LockedHint"). Without a bus or
// login manager no change arrives and the session counts as unlocked. The
// login manager is a process of its own: its session is asked for without
// waiting for the answer.
class UserSessionObserverLogindImpl : public UserSessionObserverImpl
{
    Q_OBJECT

public:
    UserSessionObserverLogindImpl();

    bool isLocked() const override { return m_locked; }

    // Stores the state and always signals it, also when it did not change.
    void setLocked(bool locked);

private slots:
    void onPropertiesChanged(const QString& interfaceName, const QVariantMap& changed, const QStringList& invalidated);
    void onLock() { setLocked(true); }
    void onUnlock() { setLocked(false); }

private:
    // Asks the login manager for the session, by process id first, then by
    // the session id of the environment; follows the one it names.
    void findSession();
    void findSessionById();
    // Nothing for an empty path.
    void follow(const QString& sessionPath);
    // Sends a call to the login manager; answered calls go to onAnswer with
    // the session's path, or an empty one on failure.
    void askManager(const QDBusMessage& call, void (UserSessionObserverLogindImpl::*onAnswer)(const QString&));
    void onSessionByProcess(const QString& sessionPath);

    bool m_locked = false;
};
