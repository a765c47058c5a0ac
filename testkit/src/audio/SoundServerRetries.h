#pragma once

// The audio kit's shared attempts to reach a sound server that went away,
// made quick for a test that runs without one (or loses it on purpose).
namespace sound_server_retries {

// Outages that begin later wait firstMs before the first attempt, doubled
// each time up to longestMs.
void setIntervals(int firstMs, int longestMs);

} // namespace sound_server_retries
