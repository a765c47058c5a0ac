/*
 * Queues empty lambdas on Qt's global thread pool, so callers return without waiting.
 */
#include "warm_ups/WarmUps.h"

#include <QThreadPool>

namespace referrer_http_header_parser {

void warmUp()
{
    QThreadPool::globalInstance()->start([]() {});
}

} // namespace referrer_http_header_parser

void warmUpCountryInfo()
{
    QThreadPool::globalInstance()->start([]() {});
}
