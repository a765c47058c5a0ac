#pragma once

// Stand in for the parser tables' warm-ups until the user-agent and referrer parsers and the country table are built: each queues an empty task.

// Each queues one task on the global worker pool that builds its table, and returns at once.
namespace user_agent_http_header_parser {
void warmUp();
}

namespace referrer_http_header_parser {
void warmUp();
}

void warmUpCountryInfo();
