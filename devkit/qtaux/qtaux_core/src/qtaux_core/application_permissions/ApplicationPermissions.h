#pragma once

#include "qtaux_core/application_permissions/ApplicationPermissionStatus.h"
#include "qtaux_core/application_permissions/ApplicationPermissionTarget.h"

#include <functional>

class QObject;

// Asks for platform permissions. The desktop grants every target at once;
// a request only delivers that answer on the context object's thread.
class ApplicationPermissions
{
public:
    using Callback = std::function<void(ApplicationPermissionStatus)>;

    static ApplicationPermissionStatus status(ApplicationPermissionTarget target);
    static bool isRequestNeeded(ApplicationPermissionTarget target);

    // Calls back at once on the context's own thread, else later through
    // its event loop; a null context means the application object.
    static void request(ApplicationPermissionTarget target, QObject* context, const Callback& callback);
};
