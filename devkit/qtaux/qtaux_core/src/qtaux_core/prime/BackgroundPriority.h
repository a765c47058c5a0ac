#pragma once

// Background work that must not hold up the GUI thread on a busy machine:
// the calling thread gives way to the process's other threads (a higher
// nice value for that thread alone). There is no way back for an ordinary
// user, so it is for threads that do nothing but background work.
namespace BackgroundPriority {

void lowerCurrentThread();

} // namespace BackgroundPriority
