#include "warm_ups/WarmUps.h"

#include <QThreadPool>

namespace user_agent_http_header_parser {

void warmUp()
{
    QThreadPool::globalInstance()->start([]() {});
}

} // namespace user_agent_http_header_parser
