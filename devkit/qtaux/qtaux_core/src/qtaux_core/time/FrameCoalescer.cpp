#include "qtaux_core/time/FrameCoalescer.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace frame_coalescer_cpp {

// The thread's coalescers that asked for their work in the coming frame; the
// frame's timer is armed while the list is not empty.
thread_local QList<QPointer<FrameCoalescer>> t_pending;

void fire()
{
    // Work may ask again (for the next frame) or delete other coalescers.
    const QList<QPointer<FrameCoalescer>> due = std::exchange(t_pending, {});
    for (const QPointer<FrameCoalescer>& coalescer : due) {
        if (coalescer != nullptr)
            coalescer->flush();
    }
}

void add(FrameCoalescer* coalescer)
{
    if (t_pending.isEmpty())
        QTimer::singleShot(FrameCoalescer::kFrameMillis, Qt::PreciseTimer, &fire);
    t_pending.append(coalescer);
}

} // namespace frame_coalescer_cpp

FrameCoalescer::FrameCoalescer(QObject* parent, std::function<void()> work)
    : QObject(parent)
    , m_work(std::move(work))
{
}

FrameCoalescer::~FrameCoalescer() = default;

void FrameCoalescer::request()
{
    if (m_isPending)
        return;
    m_isPending = true;
    frame_coalescer_cpp::add(this);
}

void FrameCoalescer::flush()
{
    if (!m_isPending)
        return;
    m_isPending = false;
    m_work();
}
