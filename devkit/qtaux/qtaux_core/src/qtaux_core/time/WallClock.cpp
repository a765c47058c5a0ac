#include "qtaux_core/time/WallClock.h"

#include <QDateTime>

#include <atomic>

namespace {

std::atomic<WallClock::Source> s_source{nullptr};

} // namespace

qint64 WallClock::nowMillis()
{
    const Source source = s_source.load(std::memory_order_acquire);
    return source ? source() : QDateTime::currentMSecsSinceEpoch();
}

void WallClock::setSource(Source source)
{
    s_source.store(source, std::memory_order_release);
}
