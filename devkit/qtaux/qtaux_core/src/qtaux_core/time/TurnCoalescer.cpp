#include "qtaux_core/time/TurnCoalescer.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <utility>

namespace turn_coalescer_cpp {

// The coalescers that asked for their work in this turn; one call is posted
// while the list is not empty. Widgets live on the GUI thread only.
QList<QPointer<TurnCoalescer>> s_pending;

void fire()
{
    // Work may ask again (for the next turn) or delete other coalescers.
    const QList<QPointer<TurnCoalescer>> due = std::exchange(s_pending, {});
    for (const QPointer<TurnCoalescer>& coalescer : due) {
        if (coalescer != nullptr)
            coalescer->flush();
    }
}

void add(TurnCoalescer* coalescer)
{
    if (s_pending.isEmpty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &fire, Qt::QueuedConnection);
    s_pending.append(coalescer);
}

} // namespace turn_coalescer_cpp

TurnCoalescer::TurnCoalescer(QObject* parent, std::function<void()> work)
    : QObject(parent)
    , m_work(std::move(work))
{
}

TurnCoalescer::~TurnCoalescer() = default;

void TurnCoalescer::request()
{
    if (m_isPending)
        return;
    m_isPending = true;
    turn_coalescer_cpp::add(this);
}

void TurnCoalescer::flush()
{
    if (!m_isPending)
        return;
    m_isPending = false;
    m_work();
}
