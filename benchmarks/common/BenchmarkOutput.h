#pragma once

#include <QString>

// What both benchmarks print: lines that appear at once, and the machine's
// load, which their figures depend on.
namespace benchmark_output {

// Writes line and a line break to the standard output and flushes it.
void print(const QString& line);
// The system's load averages over 1, 5 and 15 minutes, or "unknown".
QString loadAverage();
// The calling thread's processor time in nanoseconds: on a loaded machine
// the wall time also counts the time other processes had the core.
qint64 threadCpuNs();

} // namespace benchmark_output
