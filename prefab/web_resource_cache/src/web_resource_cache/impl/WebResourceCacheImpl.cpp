/*
 * Serves resources from a bounded memory store and sends what is missing to a shared download
 * thread. A lookup either answers from the store or joins the URL's running download, starting one
 * if needed; the downloader's signal comes back queued to this thread, where the bytes are stored
 * and the needy objects still alive are reported. The hash, the use list and the byte count
 * describe the same set of resources and must change together.
 */
#include "web_resource_cache/impl/WebResourceCacheImpl.h"

#include "web_resource_cache/impl/WebResourceDownloader.h"
#include "web_resource_cache/impl/WebResourceFetchThread.h"

#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"

#include <QDebug>
#include <QNetworkRequest>

namespace web_resource_cache {

WebResourceCacheImpl::WebResourceCacheImpl(QObject* parent)
    : WebResourceCache(parent)
{
}

// With no download listed the loop does not run, so a fetch thread that was never acquired is not
// touched.
WebResourceCacheImpl::~WebResourceCacheImpl()
{
    // Each aborts its reply on the download thread.
    for (const Download& download : std::as_const(m_downloads))
        m_fetchThread->deleteThere(download.m_downloader);
}

bool WebResourceCacheImpl::isFetchable(const QUrl& url)
{
    // The access manager would also read local files, resources and data
    // URLs; a picture of a message comes from the web only.
    return ExternalLinks::isOpenable(url, ExternalLinks::WebOnly);
}

QByteArray WebResourceCacheImpl::resource(const QUrl& url, QObject* needy)
{
    const auto stored = m_resources.find(url);
    if (stored != m_resources.end()) {
        // Moves the entry to the recently used end; splice keeps the list iterator valid, so m_use
        // needs no update.
        m_useOrder.splice(m_useOrder.end(), m_useOrder, stored->m_use);
        return stored->m_data;
    }

    if (!isFetchable(url)) {
        qDebug() << "Not a web address, not downloaded:" << url.toString();
        store(url, QByteArray());
        return QByteArray();
    }

    if (!m_downloads.contains(url))
        startDownload(url);
    QList<QPointer<QObject>>& needies = m_downloads[url].m_needies;
    if (needy && !needies.contains(needy))
        needies.append(needy);
    return QByteArray();
}

void WebResourceCacheImpl::startDownload(const QUrl& url)
{
    // Taken at the first download, so a cache that fetches nothing starts no thread.
    if (!m_fetchThread)
        m_fetchThread = WebResourceFetchThread::acquire();
    QNetworkRequest request(url);
    request.setTransferTimeout(m_limits.m_transferTimeoutMs);
    // The logging manager follows its requests by an id, counted here.
    LoggedNetworkAccessManager::setNetworkRequestId(request);

    auto* downloader = new WebResourceDownloader(request, m_limits);
    // Possible only because the downloader has no parent. The connection below is then queued
    // across threads, so the slot runs on the cache's thread.
    downloader->moveToThread(m_fetchThread->thread());
    connect(downloader, &WebResourceDownloader::finished, this, &WebResourceCacheImpl::onDownloaderFinished);
    m_downloads[url].m_downloader = downloader;
    // Posted, since the reply must be created on the manager's thread.
    QMetaObject::invokeMethod(downloader, [downloader, manager = m_fetchThread->networkAccessManager()] {
        downloader->start(manager);
    });
}

void WebResourceCacheImpl::onDownloaderFinished(const QUrl& url, const QByteArray& data)
{
    const Download download = m_downloads.take(url);
    if (!download.m_downloader)
        return;
    m_fetchThread->deleteThere(download.m_downloader);
    store(url, data);
    QObjectList needies;
    for (const QPointer<QObject>& needy : download.m_needies) {
        if (needy)
            needies.append(needy.data());
    }
    emit webResourceLoaded(url, data, needies);
}

// The newest resource stays even when it alone passes the total.
void WebResourceCacheImpl::store(const QUrl& url, const QByteArray& data)
{
    const auto previous = m_resources.find(url);
    if (previous != m_resources.end()) {
        m_storedBytes -= previous->m_data.size();
        m_useOrder.erase(previous->m_use);
        m_resources.erase(previous);
    }
    m_resources.insert(url, Stored{data, m_useOrder.insert(m_useOrder.end(), url)});
    m_storedBytes += data.size();
    // With a total of 2500 and three bodies of 1000, the sum of 3000 drops the front entry and
    // stops at 2000. Null results weigh 0 bytes but go too when they are at the front.
    while (m_storedBytes > m_limits.m_maximumTotalBytes && m_useOrder.size() > 1) {
        const auto oldest = m_resources.find(m_useOrder.front());
        m_storedBytes -= oldest->m_data.size();
        m_resources.erase(oldest);
        m_useOrder.pop_front();
    }
}

} // namespace web_resource_cache
