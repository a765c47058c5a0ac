#include "qtaux_core/misc/IdleStateSource.h"

#include "qtaux_core/misc/ScreenSaverObserver.h"
#include "qtaux_core/misc/UserInputObserver.h"
#include "qtaux_core/misc/UserSessionObserver.h"

namespace {

class ObserverIdleStateSource : public IdleStateSource
{
public:
    qint64 msSinceLastInput() override { return UserInputObserver::instance()->msSinceLastInput(); }
    bool isScreenSaverRunning() override { return ScreenSaverObserver::instance()->isScreenSaverRunning(); }
    bool isSessionLocked() override { return UserSessionObserver::instance()->isLocked(); }
};

} // namespace

IdleStateSource* IdleStateSource::system()
{
    static ObserverIdleStateSource source;
    return &source;
}
