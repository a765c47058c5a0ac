/*
 * Answers from memory once a URL's download has ended, successfully or not, and otherwise keeps
 * one downloader per URL that gathers the interested objects. The downloader's finish signal moves
 * the URL from the running table to the stored one and then tells the listeners. Nothing is
 * dropped from the stored table while the cache lives.
 */
#include "impl/WebResourceCacheImpl.h"

#include "impl/WebResourceDownloader.h"

#include "misc/ExternalLinks.h"

#include <QDebug>

namespace web_resource_cache {

WebResourceCacheImpl::WebResourceCacheImpl(QNetworkAccessManager* networkAccessManager, QObject* parent)
    : WebResourceCache(parent)
    , m_networkAccessManager(networkAccessManager)
{
}

bool WebResourceCacheImpl::isFetchable(const QUrl& url)
{
    // The access manager would also read local files, resources and data
    // URLs; a picture of a message comes from the web only.
    return ExternalLinks::isOpenable(url, ExternalLinks::WebOnly);
}

QByteArray WebResourceCacheImpl::resource(const QUrl& url, QObject* needy)
{
    const auto stored = m_resources.constFind(url);
    if (stored != m_resources.constEnd())
        return stored.value();

    if (!isFetchable(url) || !m_networkAccessManager) {
        qDebug() << "Not a web address, not downloaded:" << url.toString();
        // Stored as a failure, so that a second request ends at the lookup above; no signal is
        // sent for it.
        m_resources.insert(url, QByteArray());
        return QByteArray();
    }

    WebResourceDownloader* downloader = m_downloaders.value(url);
    if (!downloader) {
        downloader = new WebResourceDownloader(url, m_networkAccessManager, m_limits, this);
        m_downloaders.insert(url, downloader);
        connect(downloader, &WebResourceDownloader::finished, this, &WebResourceCacheImpl::onDownloaderFinished);
        downloader->start();
    }
    if (needy && !downloader->resourceNeedies().contains(needy))
        downloader->addResourceNeedy(needy);
    return QByteArray();
}

void WebResourceCacheImpl::onDownloaderFinished()
{
    auto* downloader = qobject_cast<WebResourceDownloader*>(sender());
    Q_ASSERT_X(downloader != nullptr, Q_FUNC_INFO, "downloader != nullptr");
    m_downloaders.remove(downloader->resourceUrl());
    // Deleted later, not now: this slot runs inside the downloader's own signal and still reads
    // from it below.
    downloader->deleteLater();
    // Stored before the signal, so that a slot asking for the URL again gets the bytes and starts
    // no download.
    m_resources.insert(downloader->resourceUrl(), downloader->resourceData());
    emit webResourceLoaded(downloader->resourceUrl(), downloader->resourceData(), downloader->resourceNeedies());
}

} // namespace web_resource_cache
