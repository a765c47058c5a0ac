#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define OC_BENCH_HAS_CALLGRIND 1
#endif

#include <QByteArray>

// One measured step of a benchmark, counted on its own when the benchmark
// runs under callgrind with --instr-atstart=no: instructions are collected
// only inside the step and dumped under its name when it ends, so a loaded
// machine still gives repeatable figures (callgrind_phases.sh sums them up).
// Outside valgrind it costs nothing worth measuring.
class CallgrindPhase
{
public:
    explicit CallgrindPhase(const QByteArray& name)
        : m_name(name)
    {
#ifdef OC_BENCH_HAS_CALLGRIND
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
#endif
    }

    ~CallgrindPhase()
    {
#ifdef OC_BENCH_HAS_CALLGRIND
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(m_name.constData());
#endif
    }

    CallgrindPhase(const CallgrindPhase&) = delete;
    CallgrindPhase& operator=(const CallgrindPhase&) = delete;

private:
    QByteArray m_name;
};
