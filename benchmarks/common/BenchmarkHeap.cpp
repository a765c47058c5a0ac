#include "BenchmarkHeap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace benchmark_heap {

void warmHeap(std::size_t bytes)
{
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    // Pieces below the size the heap maps on its own, so that they come
    // from the heap and go back to it.
    constexpr std::size_t pieceSize = 64 * 1024;
    std::vector<void*> pieces;
    for (std::size_t done = 0; done < bytes; done += pieceSize) {
        void* piece = std::malloc(pieceSize);
        if (!piece)
            break;
        std::memset(piece, 0, pieceSize);
        pieces.push_back(piece);
    }
    for (void* piece : pieces)
        std::free(piece);
}

void keepLargeBlocksOnTheHeap(std::size_t size)
{
    mallopt(M_MMAP_THRESHOLD, int(size));
}

long long residentBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return 0;
    long long totalPages = 0;
    long long residentPages = 0;
    const int read = std::fscanf(statm, "%lld %lld", &totalPages, &residentPages);
    std::fclose(statm);
    return read == 2 ? residentPages * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace benchmark_heap
