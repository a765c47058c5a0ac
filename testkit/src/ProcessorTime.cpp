/*
 * Reads the calling thread's CPU clock as one count.
 */
#include "ProcessorTime.h"

#include <time.h>

qint64 threadProcessorNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Widened before multiplying: 3 s is already past 32 bits.
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
