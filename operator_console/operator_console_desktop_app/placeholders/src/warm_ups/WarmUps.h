#pragma once

// Stand in for the table warm-ups until the referrer parser and the country table are built: each queues an empty task.

// Each queues one task on the global worker pool that builds its table, and returns at once.
namespace referrer_http_header_parser {
void warmUp();
}

void warmUpCountryInfo();
