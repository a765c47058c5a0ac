/*
 * Keeps one guard for the process and forwards its calls to an implementation object. The first
 * instance() call creates both, and that construction already settles whether this process is
 * primary.
 */
#include "qtaux_core/single_instance_app_guard/SingleApplicationInstanceGuard.h"

#include "qtaux_core/single_instance_app_guard/desktop/SingleApplicationInstanceGuardImpl.h"

#include <QCoreApplication>

namespace single_application_instance_guard_cpp {

SingleApplicationInstanceGuard* s_guard = nullptr;

// Runs while the application object is being destroyed, which frees the
// instance lock, the server and any socket.
void destroyGuard()
{
    delete s_guard;
    s_guard = nullptr;
}

} // namespace single_application_instance_guard_cpp

SingleApplicationInstanceGuard* SingleApplicationInstanceGuard::instance()
{
    using namespace single_application_instance_guard_cpp;
    if (!s_guard) {
        s_guard = new SingleApplicationInstanceGuard;
        // Registered with each new guard. Since destroyGuard clears the pointer, a later
        // instance() call would build a fresh guard instead of using a deleted one.
        qAddPostRoutine(destroyGuard);
    }
    return s_guard;
}

SingleApplicationInstanceGuard::SingleApplicationInstanceGuard()
    : m_impl(new SingleApplicationInstanceGuardImpl(this))
{
    // Queued, so listeners run in a later turn of the event loop and not inside the
    // implementation's loop that reads the socket.
    connect(m_impl, &SingleApplicationInstanceGuardImpl::messageFromSecondary,
            this, &SingleApplicationInstanceGuard::emitMessageFromSecondary, Qt::QueuedConnection);
}

bool SingleApplicationInstanceGuard::isPrimary() const
{
    return m_impl->isPrimary();
}

bool SingleApplicationInstanceGuard::hasFailed() const
{
    return m_impl->hasFailed();
}

void SingleApplicationInstanceGuard::sendMessage(const QByteArray& message)
{
    m_impl->sendMessage(message);
}

void SingleApplicationInstanceGuard::emitMessageFromSecondary(const QByteArray& message)
{
    emit messageFromSecondary(message);
}
