#pragma once

#include <QObject>

#include <memory>

class LoggedNetworkAccessManager;
class QThread;

namespace web_resource_cache {

// The thread the caches download on, with the one access manager that lives
// there: the bodies of replies are read on it, never on the GUI thread. Shared
// by every cache alive; it stops when the last cache lets it go. GUI thread
// only.
class WebResourceFetchThread
{
public:
    static std::shared_ptr<WebResourceFetchThread> acquire();
    ~WebResourceFetchThread();

    WebResourceFetchThread(const WebResourceFetchThread&) = delete;
    WebResourceFetchThread& operator=(const WebResourceFetchThread&) = delete;

    QThread* thread() const { return m_thread; }
    // Used on the download thread only.
    LoggedNetworkAccessManager* networkAccessManager() const { return m_networkAccessManager; }

    // Deletes the object on the download thread, after whatever was asked of
    // it before.
    void deleteThere(QObject* object) const;

private:
    WebResourceFetchThread();

    QThread* m_thread = nullptr;
    // Lives on the download thread: what is asked of that thread goes to it.
    QObject* m_context = nullptr;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr;
};

} // namespace web_resource_cache
