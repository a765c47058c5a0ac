/*
 * Answers permission queries with a fixed grant and turns the two value types into names. A
 * request takes the status first, then hands it to the callback directly or through the context's
 * event loop.
 */
#include "qtaux_core/application_permissions/ApplicationPermissions.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QThread>

namespace application_permissions_cpp {

// The names stand in value order from 0, so a new enum value needs its name at the same index: for
// a status, 2 gives "Granted".
QString nameOrNumber(int value, std::initializer_list<const char*> names)
{
    if (value >= 0 && value < int(names.size()))
        return QString::fromLatin1(names.begin()[value]);
    qCritical() << "Unexpected m_value:" << value;
    return QString::number(value);
}

} // namespace application_permissions_cpp

QString ApplicationPermissionTarget::name() const
{
    using namespace application_permissions_cpp;
    return nameOrNumber(m_value, {"Camera", "Microphone", "ScreenRecording", "RemoteControl"});
}

QString ApplicationPermissionStatus::name() const
{
    using namespace application_permissions_cpp;
    return nameOrNumber(m_value, {"NotDetermined", "Denied", "Granted"});
}

ApplicationPermissionStatus ApplicationPermissions::status(ApplicationPermissionTarget)
{
    return ApplicationPermissionStatus::Granted;
}

bool ApplicationPermissions::isRequestNeeded(ApplicationPermissionTarget)
{
    return false;
}

void ApplicationPermissions::request(ApplicationPermissionTarget target, QObject* context, const Callback& callback)
{
    const ApplicationPermissionStatus granted = status(target);
    if (!callback)
        return;
    if (!context)
        context = QCoreApplication::instance();
    // With no context and no application object the callback is not run.
    if (!context)
        return;
    if (context->thread() == QThread::currentThread()) {
        callback(granted);
        return;
    }
    // The lambda holds its own copies, as the caller's callback may be gone by then; Qt drops the
    // call if the context is destroyed first.
    QMetaObject::invokeMethod(
        context, [callback, granted] { callback(granted); }, Qt::QueuedConnection);
}
