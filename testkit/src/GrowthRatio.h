#pragma once

#include <functional>

// How much longer some work takes on an input eight times as long as a
// first one, for tests that keep a parser of outside input linear without
// asserting a time: work(1) handles the first input, work(8) the long one.
// Each side counts the processor time of its fastest run, after a first run
// of each, so that the pauses of a busy machine and the growth of the heap
// drop out. Linear work
// comes out near 8 and quadratic work near 64 (once the first input is long
// enough for the quadratic part to show). Large blocks are kept on the heap
// from the first call on.
namespace growth_ratio {

// A generous bound for linear work, which quadratic work does not meet.
constexpr double linearBound = 24.0;

// Runs the two inputs in turns, at most maxRounds times each, and stops early
// once the ratio is below bound: the bound the caller holds the ratio to
// (linearBound, or a tighter one for work that must not grow with the input
// at all), so that a tighter bound still gets every round a noisy machine
// may need.
double overEightfoldInput(const std::function<void(int factor)>& work, double bound = linearBound, int maxRounds = 5);

} // namespace growth_ratio
