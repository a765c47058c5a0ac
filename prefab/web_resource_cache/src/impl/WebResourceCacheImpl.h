/*
 * Declares the cache that holds ended and running downloads in two hashes keyed by URL, with one
 * slot that moves an entry from the second to the first.
 */
#pragma once

#include "WebResourceCache.h"
#include "impl/WebResourceLimits.h"

#include <QHash>

namespace web_resource_cache {

class WebResourceDownloader;

class WebResourceCacheImpl : public WebResourceCache
{
    Q_OBJECT

public:
    WebResourceCacheImpl(QNetworkAccessManager* networkAccessManager, QObject* parent);

    QByteArray resource(const QUrl& url, QObject* needy) override;

    // For later downloads.
    void setLimits(const WebResourceLimits& limits) { m_limits = limits; }
    const WebResourceLimits& limits() const { return m_limits; }

    static bool isFetchable(const QUrl& url);

private slots:
    void onDownloaderFinished();

private:
    QNetworkAccessManager* m_networkAccessManager;
    // A null value records a failed, refused or empty resource, so that it is not asked for again.
    QHash<QUrl, QByteArray> m_resources;
    QHash<QUrl, WebResourceDownloader*> m_downloaders;
    WebResourceLimits m_limits;
};

} // namespace web_resource_cache
