#pragma once

#include <cstddef>

namespace benchmark_heap {

// Gives the heap memory that is already mapped, as a program that has run
// for a while has it: without this, the largest size would mostly measure
// how fast the system maps fresh pages (slow in a virtual machine), not the
// work measured. The memory is written once and handed back to the heap, which
// keeps it.
void warmHeap(std::size_t bytes);

// Large blocks (up to the size) come from the heap as well, instead of fresh
// mappings of their own for every block.
void keepLargeBlocksOnTheHeap(std::size_t size);

// The process's resident memory in bytes (/proc/self/statm), 0 when unknown.
long long residentBytes();

} // namespace benchmark_heap
