#pragma once

#include "model_core/model_entities/Visitor.h"

#include <QCache>
#include <QMutex>
#include <QString>

#include <functional>

namespace chat_server_event_handler_impl {

// The summaries of the latest User-Agent texts, each made once by the parse
// function: a site's visitors send few distinct texts, and parsing one costs
// far more than looking it up. Holds at most `capacity` texts, the least
// recently used going first. Safe on any thread.
class UserAgentSummaryCache
{
public:
    using Parse = std::function<Visitor::UserAgentSummary(const QString& userAgent)>;

    UserAgentSummaryCache(qsizetype capacity, Parse parse);

    Visitor::UserAgentSummary summary(const QString& userAgent) const;
    qsizetype size() const;

private:
    Parse m_parse;
    mutable QMutex m_mutex;
    mutable QCache<QString, Visitor::UserAgentSummary> m_summaries;
};

} // namespace chat_server_event_handler_impl
