/*
 * Looks a User-Agent text up under a mutex and parses it only on a miss.
 */
#include "chat_server_event_handler/impl/UserAgentSummaryCache.h"

namespace chat_server_event_handler_impl {

UserAgentSummaryCache::UserAgentSummaryCache(qsizetype capacity, Parse parse)
    : m_parse(std::move(parse))
    , m_summaries(capacity)
{
}

Visitor::UserAgentSummary UserAgentSummaryCache::summary(const QString& userAgent) const
{
    // Held during the parse too, so concurrent requests for one text parse it once.
    const QMutexLocker locker(&m_mutex);
    if (const Visitor::UserAgentSummary* cached = m_summaries.object(userAgent))
        return *cached;
    const Visitor::UserAgentSummary parsed = m_parse(userAgent);
    // The cache owns this object and may delete it at once, for instance with capacity 0, so the
    // local copy is returned.
    m_summaries.insert(userAgent, new Visitor::UserAgentSummary(parsed));
    return parsed;
}

qsizetype UserAgentSummaryCache::size() const
{
    const QMutexLocker locker(&m_mutex);
    return m_summaries.size();
}

} // namespace chat_server_event_handler_impl
