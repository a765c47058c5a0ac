#pragma once

#include "model_core/model_entities/Visitor.h"

#include <QString>

namespace chat_server_event_handler_impl {

// What the visitor update needs of the user-agent and referrer parsers: the
// display summaries of a visitor's browser and system and of the page that
// sent the visitor. The process-wide parser asks the program's parsers.
class VisitorHeaderParser
{
public:
    virtual ~VisitorHeaderParser() = default;

    virtual Visitor::UserAgentSummary userAgentSummary(const QString& userAgent) const = 0;
    virtual Visitor::IconTextSummary referrerSummary(const QString& referrer) const = 0;

    // The process-wide parser (never null).
    static const VisitorHeaderParser* instance();
    // Replaces the process-wide parser (null restores the program's own); the
    // caller keeps ownership.
    static void setInstance(const VisitorHeaderParser* pParser);
};

} // namespace chat_server_event_handler_impl
