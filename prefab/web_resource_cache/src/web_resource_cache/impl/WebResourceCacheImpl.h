#pragma once

#include "web_resource_cache/WebResourceCache.h"
#include "web_resource_cache/impl/WebResourceLimits.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QUrl>

#include <list>
#include <memory>

namespace web_resource_cache {

class WebResourceDownloader;
class WebResourceFetchThread;

class WebResourceCacheImpl : public WebResourceCache
{
    Q_OBJECT

public:
    explicit WebResourceCacheImpl(QObject* parent);
    ~WebResourceCacheImpl() override;

    QByteArray resource(const QUrl& url, QObject* needy) override;

    // For later downloads.
    void setLimits(const WebResourceLimits& limits) { m_limits = limits; }
    const WebResourceLimits& limits() const { return m_limits; }

    static bool isFetchable(const QUrl& url);

private slots:
    void onDownloaderFinished(const QUrl& url, const QByteArray& data);

private:
    // A download running on the download thread, and who waits for it.
    struct Download
    {
        WebResourceDownloader* m_downloader = nullptr;
        QList<QPointer<QObject>> m_needies;
    };

    // A stored resource and its place in the order of use.
    struct Stored
    {
        QByteArray m_data;
        std::list<QUrl>::iterator m_use;
    };

    void startDownload(const QUrl& url);
    void store(const QUrl& url, const QByteArray& data);

    QHash<QUrl, Stored> m_resources;
    // Least recently used first.
    std::list<QUrl> m_useOrder;
    qint64 m_storedBytes = 0;
    QHash<QUrl, Download> m_downloads;
    WebResourceLimits m_limits;
    std::shared_ptr<WebResourceFetchThread> m_fetchThread;
};

} // namespace web_resource_cache
