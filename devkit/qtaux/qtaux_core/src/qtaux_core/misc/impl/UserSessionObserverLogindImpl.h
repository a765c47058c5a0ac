#pragma once

#include "qtaux_core/misc/impl/UserSessionObserverImpl.h"

#include <QString>
#include <QVariantMap>

// Follows the lock state of this process's login session as the login
// manager publishes it over the system bus ("LockedHint"). Without a bus or
// login manager no change arrives and the session counts as unlocked.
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
    static QString findSessionPath();

    bool m_locked = false;
};
