/*
 * Passes the lock state of the platform implementation on to the rest of the program. It keeps no
 * state of its own: signals are forwarded and isLocked() asks the implementation each time.
 */
#include "qtaux_core/misc/impl/UserSessionObserver.h"

#include "qtaux_core/misc/impl/UserSessionObserverImpl.h"

UserSessionObserver* UserSessionObserver::instance()
{
    static UserSessionObserver* const observer = new UserSessionObserver;
    return observer;
}

UserSessionObserver::UserSessionObserver()
{
    UserSessionObserverImpl* impl = UserSessionObserverImpl::instance();
    // Signal connected to signal: the implementation's emission is re-emitted here with no slot
    // between.
    connect(impl, &UserSessionObserverImpl::sessionLocked, this, &UserSessionObserver::sessionLocked);
    connect(impl, &UserSessionObserverImpl::sessionUnlocked, this, &UserSessionObserver::sessionUnlocked);
}

bool UserSessionObserver::isLocked() const
{
    return UserSessionObserverImpl::instance()->isLocked();
}
