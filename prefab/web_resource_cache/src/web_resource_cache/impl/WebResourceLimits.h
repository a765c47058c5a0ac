#pragma once

#include <QtGlobal>

namespace web_resource_cache {

// Bounds of one download: a body whose announced or received size passes
// the maximum fails, and so does a transfer without progress for the
// timeout.
struct WebResourceLimits
{
    qint64 m_maximumBytes = 32 * 1024 * 1024;
    int m_transferTimeoutMs = 30 * 1000;
};

} // namespace web_resource_cache
