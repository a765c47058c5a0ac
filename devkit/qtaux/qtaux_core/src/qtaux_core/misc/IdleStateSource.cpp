/*
 * Joins three separate system observers behind the IdleStateSource interface, which lets
 * IdleDetector run on another source instead. Each question is passed straight to its observer's
 * instance.
 */
#include "qtaux_core/misc/IdleStateSource.h"

#include "qtaux_core/misc/impl/ScreenSaverObserver.h"
#include "qtaux_core/misc/impl/UserInputObserver.h"
#include "qtaux_core/misc/impl/UserSessionObserver.h"

namespace idle_state_source_cpp {

class ObserverIdleStateSource : public IdleStateSource
{
public:
    qint64 msSinceLastInput() override { return UserInputObserver::instance()->msSinceLastInput(); }
    bool isScreenSaverRunning() override { return ScreenSaverObserver::instance()->isScreenSaverRunning(); }
    bool isSessionLocked() override { return UserSessionObserver::instance()->isLocked(); }
};

} // namespace idle_state_source_cpp

IdleStateSource* IdleStateSource::system()
{
    using namespace idle_state_source_cpp;
    // One shared object for the whole process; callers must not delete it.
    static ObserverIdleStateSource source;
    return &source;
}
