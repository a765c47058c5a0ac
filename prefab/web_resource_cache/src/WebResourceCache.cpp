/*
 * Makes the concrete cache behind the abstract interface, so that callers need not include the
 * implementation header.
 */
#include "WebResourceCache.h"

#include "impl/WebResourceCacheImpl.h"

WebResourceCache* WebResourceCache::create(QNetworkAccessManager* networkAccessManager, QObject* parent)
{
    return new web_resource_cache::WebResourceCacheImpl(networkAccessManager, parent);
}

WebResourceCache::WebResourceCache(QObject* parent)
    : QObject(parent)
{
}
