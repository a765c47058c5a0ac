#pragma once

// Stand in for the user-agent parser table's warm-up until that parser is built: it queues an empty task.

// Queues one task on the global worker pool that builds its table, and returns at once.
namespace user_agent_http_header_parser {
void warmUp();
}
