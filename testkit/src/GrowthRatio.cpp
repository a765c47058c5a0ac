#include "GrowthRatio.h"

#include "ProcessorTime.h"

#include <QtGlobal>

#include <malloc.h>

#include <algorithm>
#include <limits>

namespace growth_ratio {

namespace growth_ratio_cpp {

    // The processor time of this thread: the time other programs of a busy
    // machine take in between is not counted.
    qint64 nanosecondsOf(const std::function<void(int factor)>& work, int factor)
    {
        const qint64 start = threadProcessorNanoseconds();
        work(factor);
        return std::max<qint64>(threadProcessorNanoseconds() - start, 1);
    }

} // namespace growth_ratio_cpp

double overEightfoldInput(const std::function<void(int factor)>& work, double bound, int maxRounds)
{
    using namespace growth_ratio_cpp;
    // Blocks of the long input would otherwise come fresh from the system
    // on every run, and the page faults of a virtual machine would outweigh
    // the work: they stay on the heap instead, as in a program that has run
    // for a while.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // Warms caches, lazily built tables and the heap up.
    work(1);
    work(8);
    qint64 shortest = std::numeric_limits<qint64>::max();
    qint64 longest = std::numeric_limits<qint64>::max();
    double ratio = 0;
    for (int round = 0; round < maxRounds; ++round) {
        shortest = std::min(shortest, nanosecondsOf(work, 1));
        longest = std::min(longest, nanosecondsOf(work, 8));
        ratio = double(longest) / double(shortest);
        if (ratio < bound)
            break;
    }
    return ratio;
}

} // namespace growth_ratio
