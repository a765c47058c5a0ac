#pragma once

#include <QtGlobal>

namespace web_resource_cache {

// Bounds of one download: a body whose announced or received size passes
// the maximum fails, and so does a transfer without progress for the
// timeout. The stored resources together keep to the total: the least
// recently used go first (and are downloaded again when asked for).
struct WebResourceLimits
{
    qint64 m_maximumBytes = 32 * 1024 * 1024;
    qint64 m_maximumTotalBytes = 128 * 1024 * 1024;
    int m_transferTimeoutMs = 30 * 1000;
};

} // namespace web_resource_cache
