/*
 * Holds the visitors by id, updates them from snapshots and page lists, and reports changes
 * through the model. While monitoring is off, updates are accepted just for visitors tied to a
 * room, and clear keeps the same ones. m_onSiteVisitorCount is maintained by hand, so code that
 * adds, updates or removes a visitor must correct it. Monitoring goes off after a delay that
 * setVisitorMonitoringOn can still cancel, and a service timer removes obsolete visitors.
 */
#include "model_core/VisitorPool.h"

#include "model_core/Model.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_events/VisitorModelEvents.h"
#include "qtaux_core/time/WallClock.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

VisitorPool::VisitorPool(Model* model)
    : QObject(model)
    , m_model(model)
{
    auto* serviceTimer = new QTimer(this);
    connect(serviceTimer, &QTimer::timeout, this, &VisitorPool::onService);
    serviceTimer->start(kServiceIntervalMillis);
}

int VisitorPool::isOnSite(const Visitor* visitor)
{
    // As 1 or 0, the result can be added to or taken from m_onSiteVisitorCount directly.
    return visitor->presenceStatus() == VisitorPresenceStatus::OnSite ? 1 : 0;
}

VisitorPool::~VisitorPool()
{
    qDeleteAll(m_visitors);
}

bool VisitorPool::acceptsUpdateOf(qint64 visitorId) const
{
    return m_isVisitorMonitoringOn || m_model->visitorToRoomRelations()->roomByVisitorId(visitorId);
}

bool VisitorPool::isAcceptedWhileMonitoringOff(qint64 visitorId) const
{
    if (acceptsUpdateOf(visitorId)) {
        return true;
    }
    qWarning("Visitor without Room update while visitor monitoring is off.");
    return false;
}

void VisitorPool::addOrUpdateVisitor(const VisitorSnapshot& visitorSnapshot)
{
    // Set before the check, so a refused update also moves this time.
    m_lastUpdateUtcMillis = WallClock::nowMillis();
    const qint64 visitorId = visitorSnapshot.visitorId();
    if (!isAcceptedWhileMonitoringOff(visitorId)) {
        return;
    }
    if (Visitor* visitor = m_visitors.value(visitorId)) {
        // Made while the visitor still has its old state, but sent after the update, when the pool
        // already shows the new one.
        const VisitorPoolUpdatedModelEvent event({}, {*visitor}, {});
        // Taking off the old state and adding the new one covers each case: a visitor who leaves
        // the site gives -1 and +0, one who stays gives -1 and +1.
        m_onSiteVisitorCount -= isOnSite(visitor);
        visitor->update(visitorSnapshot);
        m_onSiteVisitorCount += isOnSite(visitor);
        m_model->emitModelEvent(event);
        return;
    }
    auto* visitor = new Visitor(visitorSnapshot);
    // A new visitor needs at least one page. The check comes before the insert and the count, so a
    // refusal has nothing to undo there.
    if (visitor->navigations().pages().isEmpty()) {
        qWarning().noquote() << "Invalid new visitor - at least one visitor navigation expected; visitorSnapshot="
                + visitorSnapshot.toString();
        delete visitor;
        return;
    }
    m_visitors.insert(visitorId, visitor);
    m_onSiteVisitorCount += isOnSite(visitor);
    m_model->emitModelEvent(VisitorPoolUpdatedModelEvent({visitorId}, {}, {}));
}

void VisitorPool::updateVisitorNavigations(qint64 visitorId, const QList<WebPage>& pages)
{
    Visitor* visitor = m_visitors.value(visitorId);
    // The lookup comes first, so an unknown visitor is skipped without the warning.
    if (!visitor || !isAcceptedWhileMonitoringOff(visitorId)) {
        return;
    }
    m_lastUpdateUtcMillis = WallClock::nowMillis();
    const VisitorPoolUpdatedModelEvent event({}, {*visitor}, {});
    for (const WebPage& page : pages) {
        visitor->navigations().addOrUpdatePage(page);
    }
    m_model->emitModelEvent(event);
}

QList<Visitor*> VisitorPool::visitors() const
{
    QList<Visitor*> visitors = m_visitors.values();
    // The hash has no fixed order; sorting by id gives callers a repeatable one.
    std::sort(visitors.begin(), visitors.end(),
              [](const Visitor* a, const Visitor* b) { return a->visitorId() < b->visitorId(); });
    return visitors;
}

QList<Visitor*> VisitorPool::onSiteVisitors() const
{
    QList<Visitor*> onSite = visitors();
    onSite.removeIf([](const Visitor* visitor) {
        return visitor->presenceStatus() != VisitorPresenceStatus::OnSite;
    });
    return onSite;
}

int VisitorPool::loadingPercent() const
{
    // The test for 0 also guards the division below.
    if (!m_isLoading || m_expectedVisitorCount == 0) {
        return 100;
    }
    // Widened to 64 bits so that the product with 100 does not overflow an int. The division
    // rounds down: 1 of 3 visitors gives 33.
    return static_cast<int>(qint64(m_visitors.size()) * 100 / m_expectedVisitorCount);
}

void VisitorPool::onStartVisitorPoolLoading(int expectedVisitorCount)
{
    m_isLoading = true;
    m_expectedVisitorCount = expectedVisitorCount;
    m_model->emitModelEvent(VisitorPoolLoadingStartedModelEvent());
}

void VisitorPool::onEndVisitorPoolLoading()
{
    m_isLoading = false;
    m_model->emitModelEvent(VisitorPoolLoadingFinishedModelEvent());
}

void VisitorPool::cancelVisitorMonitoringOff()
{
    if (m_visitorMonitoringOffTimer) {
        // Not deleted directly, because this also runs from the timer's own timeout through
        // setVisitorMonitoringOff. The null pointer lets a later schedule start a new timer.
        m_visitorMonitoringOffTimer->deleteLater();
        m_visitorMonitoringOffTimer = nullptr;
    }
}

void VisitorPool::setVisitorMonitoringOn()
{
    // Comes before the early return: while monitoring is still on, stopping a pending switch-off
    // is the whole effect of this call.
    cancelVisitorMonitoringOff();
    if (m_isVisitorMonitoringOn) {
        return;
    }
    m_isVisitorMonitoringOn = true;
    m_model->emitModelEvent(VisitorMonitoringChangedModelEvent());
}

void VisitorPool::scheduleVisitorMonitoringOff()
{
    // A pending switch-off keeps its deadline; a second call does not extend it.
    if (m_visitorMonitoringOffTimer) {
        return;
    }
    m_visitorMonitoringOffTimer = new QTimer(this);
    connect(m_visitorMonitoringOffTimer, &QTimer::timeout, this, &VisitorPool::setVisitorMonitoringOff);
    m_visitorMonitoringOffTimer->setInterval(m_visitorMonitoringOffDelayMillis);
    m_visitorMonitoringOffTimer->setSingleShot(true);
    m_visitorMonitoringOffTimer->start();
}

void VisitorPool::setVisitorMonitoringOff()
{
    cancelVisitorMonitoringOff();
    if (!m_isVisitorMonitoringOn) {
        return;
    }
    m_isVisitorMonitoringOn = false;
    clear();
    m_model->emitModelEvent(VisitorMonitoringChangedModelEvent());
}

void VisitorPool::clear()
{
    m_isLoading = false;
    cancelVisitorMonitoringOff();
    m_expectedVisitorCount = 0;

    QList<Visitor> deletedVisitors;
    // visitors() returns a separate list, so removing from the hash does not disturb the loop.
    for (Visitor* visitor : visitors()) {
        if (!m_model->visitorToRoomRelations()->roomByVisitorId(visitor->visitorId())) {
            deletedVisitors.append(*visitor);
            m_visitors.remove(visitor->visitorId());
            // Must precede the delete, since isOnSite reads the visitor.
            m_onSiteVisitorCount -= isOnSite(visitor);
            delete visitor;
        }
    }
    emitVisitorsDeleted(deletedVisitors);
    m_model->emitModelEvent(VisitorPoolClearedModelEvent());
}

void VisitorPool::onService()
{
    QList<Visitor> deletedVisitors;
    for (auto it = m_visitors.begin(); it != m_visitors.end();) {
        Visitor* visitor = it.value();
        if (visitor->isObsolete()) {
            deletedVisitors.append(*visitor);
            // erase returns the next position; the visitor itself stays valid until the delete
            // below.
            it = m_visitors.erase(it);
            m_onSiteVisitorCount -= isOnSite(visitor);
            delete visitor;
        } else {
            ++it;
        }
    }
    // One event for the whole pass, sent after the loop so that a receiver cannot change the hash
    // under the iterator.
    emitVisitorsDeleted(deletedVisitors);
}

void VisitorPool::emitVisitorsDeleted(const QList<Visitor>& deletedVisitors)
{
    // Without this test, each service pass that removes nobody would send an empty update.
    if (!deletedVisitors.isEmpty()) {
        m_model->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, deletedVisitors));
    }
}
