/*
 * Makes the concrete cache behind the interface, so that callers depend on no implementation
 * header.
 */
#include "web_resource_cache/WebResourceCache.h"

#include "web_resource_cache/impl/WebResourceCacheImpl.h"

WebResourceCache* WebResourceCache::create(QObject* parent)
{
    return new web_resource_cache::WebResourceCacheImpl(parent);
}

WebResourceCache::WebResourceCache(QObject* parent)
    : QObject(parent)
{
}
