/*
 * Keeps one download thread running while some cache holds it. The constructor returns only after
 * the manager exists on that thread, and the destructor posts its last task behind the earlier
 * ones and waits for the thread to end.
 */
#include "web_resource_cache/impl/WebResourceFetchThread.h"

#include "qtaux_core/prime/BackgroundPriority.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"

#include <QThread>

namespace web_resource_cache {

namespace fetch_thread_cpp {

    // Weak, so that this pointer does not keep the thread running; it expires with the last
    // holder, and the next acquire() makes a new thread.
    std::weak_ptr<WebResourceFetchThread> s_running;

} // namespace fetch_thread_cpp

std::shared_ptr<WebResourceFetchThread> WebResourceFetchThread::acquire()
{
    std::shared_ptr<WebResourceFetchThread> running = fetch_thread_cpp::s_running.lock();
    if (!running) {
        // The constructor is private, so make_shared could not call it.
        running.reset(new WebResourceFetchThread);
        fetch_thread_cpp::s_running = running;
    }
    return running;
}

WebResourceFetchThread::WebResourceFetchThread()
    : m_thread(new QThread)
    , m_context(new QObject)
{
    m_thread->setObjectName(QStringLiteral("WebResourceFetch"));
    m_context->moveToThread(m_thread);
    m_thread->start();
    // Made on its own thread, so that its replies belong there from the start.
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            BackgroundPriority::lowerCurrentThread();
            m_networkAccessManager = new LoggedNetworkAccessManager;
        },
        Qt::BlockingQueuedConnection);
}

WebResourceFetchThread::~WebResourceFetchThread()
{
    // After every deletion asked before: the manager aborts what still runs.
    QMetaObject::invokeMethod(m_context, [manager = m_networkAccessManager] {
        delete manager;
        QThread::currentThread()->quit();
    });
    // The context and the thread object may be deleted only once the thread has stopped.
    m_thread->wait();
    delete m_context;
    delete m_thread;
}

void WebResourceFetchThread::deleteThere(QObject* object) const
{
    QMetaObject::invokeMethod(m_context, [object] { delete object; });
}

} // namespace web_resource_cache
