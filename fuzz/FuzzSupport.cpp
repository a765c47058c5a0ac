#include "FuzzSupport.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sys/resource.h>
#include <time.h>

namespace fuzz_support {

void silenceMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

QString textOf(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

void finding(const char* what)
{
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

namespace fuzz_support_cpp {

    struct Pieces
    {
        QByteArray prefix;
        QByteArray middle;
        QByteArray suffix;

        // The middle piece is repeated a multiple of eight times, so that the
        // inputs of one check agree in what depends on how often it is there
        // (whether its quotes are closed, say).
        QByteArray atLength(qsizetype length) const
        {
            const qsizetype times = std::max<qsizetype>(1, (length - prefix.size() - suffix.size()) / middle.size() / 8);
            return prefix + middle.repeated(8 * times) + suffix;
        }
    };

    qint64 threadNanoseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

    long threadPageFaults()
    {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }

    // Processor time of this thread: other programs of a busy machine do not
    // count. A run during which memory came fresh from the system (the
    // sanitizers keep freed blocks aside for a while) is not counted either:
    // its page faults, costly in a virtual machine, would outweigh the work.
    qint64 fastestNanoseconds(const std::function<void(const QByteArray&)>& work, const QByteArray& input, int runs)
    {
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int run = 0; run < runs; ++run) {
            const long faults = threadPageFaults();
            const qint64 start = threadNanoseconds();
            work(input);
            const qint64 time = threadNanoseconds() - start;
            if (threadPageFaults() == faults)
                fastest = std::min(fastest, time);
        }
        return fastest;
    }

    bool growsFasterThanLinearly(const std::function<void(const QByteArray&)>& work, const QByteArray& shortInput,
                                 const QByteArray& longInput, bool warmUp)
    {
        constexpr double bound = 24;
        if (longInput.size() < 4 * shortInput.size())
            return false; // the prefix and the suffix make up most of it
        if (warmUp)
            work(longInput); // caches and the heap warm up
        // Without a run free of page faults on either side nothing is known.
        constexpr qint64 unknown = std::numeric_limits<qint64>::max();
        const qint64 shortTime = fastestNanoseconds(work, shortInput, warmUp ? 3 : 2);
        if (shortTime == unknown)
            return false;
        qint64 longTime = fastestNanoseconds(work, longInput, 1);
        for (int retry = 0; retry < 2 && longTime != unknown && longTime > bound * double(shortTime); ++retry)
            longTime = std::min(longTime, fastestNanoseconds(work, longInput, 1));
        if (longTime == unknown || longTime <= bound * double(shortTime))
            return false;
        std::fprintf(stderr, "%lld bytes: %lld ns, %lld bytes: %lld ns\n", static_cast<long long>(shortInput.size()),
                     static_cast<long long>(shortTime), static_cast<long long>(longInput.size()),
                     static_cast<long long>(longTime));
        return true;
    }

} // namespace fuzz_support_cpp

void checkLinear(const uint8_t* data, size_t size, qsizetype length,
                 const std::function<void(const QByteArray& input)>& work)
{
    using namespace fuzz_support_cpp;
    if (size < 3)
        return;
    const QByteArray body(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const qsizetype prefixSize = data[0] % (body.size() + 1);
    const qsizetype middleSize = data[1] % (body.size() - prefixSize + 1);
    if (middleSize == 0)
        return;
    const Pieces pieces{body.first(prefixSize), body.mid(prefixSize, middleSize), body.sliced(prefixSize + middleSize)};
    // Linear work grows about 8 times over an eightfold input, quadratic
    // work about 64 times. A ratio beyond the bound is checked again at a
    // quarter of the lengths: there every block stays on the heap, whereas a
    // long input's blocks may come fresh from the system, whose page faults
    // (costly in a virtual machine) then outweigh the work; quadratic work
    // keeps its ratio.
    // A busy machine still shows through now and then (shared caches, the
    // sanitizers' recycling of memory), so a finding takes three such
    // confirmations in a row.
    if (!growsFasterThanLinearly(work, pieces.atLength(length), pieces.atLength(8 * length), false))
        return;
    for (int confirmation = 0; confirmation < 3; ++confirmation) {
        if (!growsFasterThanLinearly(work, pieces.atLength(length / 4), pieces.atLength(2 * length), true))
            return;
    }
    finding("the work grows faster than linearly with the input");
}

} // namespace fuzz_support
