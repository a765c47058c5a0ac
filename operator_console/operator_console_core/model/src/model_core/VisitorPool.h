#pragma once

#include "model_core/model_entities/Visitor.h"
#include "model_core/model_entities/VisitorSnapshot.h"

#include <QHash>
#include <QList>
#include <QObject>

class Model;
class QTimer;

// The visitors of the company's web site that the console knows, by id.
// While visitor monitoring is off only visitors in a known room are
// accepted; visitors whose page history has not changed for five minutes
// are dropped by a service tick once a second. Changes are announced on
// the model.
class VisitorPool : public QObject
{
    Q_OBJECT

public:
    static constexpr int kServiceIntervalMillis = 1000;
    static constexpr int kVisitorMonitoringOffDelayMillis = 60000;

    explicit VisitorPool(Model* model);
    ~VisitorPool() override;

    void addOrUpdateVisitor(const VisitorSnapshot& visitorSnapshot);
    // False when addOrUpdateVisitor would drop an update of the visitor:
    // monitoring is off and the visitor is in no room.
    bool acceptsUpdateOf(qint64 visitorId) const;
    void updateVisitorNavigations(qint64 visitorId, const QList<WebPage>& pages);

    Visitor* visitorByVisitorId(qint64 visitorId) const { return m_visitors.value(visitorId); }
    bool containsVisitor(qint64 visitorId) const { return m_visitors.contains(visitorId); }
    // All visitors, in ascending id order.
    QList<Visitor*> visitors() const;
    QList<Visitor*> onSiteVisitors() const;
    // How many onSiteVisitors() would give, kept as the pool changes: the
    // views ask for it with every visitor update.
    int onSiteVisitorCount() const { return m_onSiteVisitorCount; }

    bool isLoading() const { return m_isLoading; }
    int loadingPercent() const;
    void onStartVisitorPoolLoading(int expectedVisitorCount);
    void onEndVisitorPoolLoading();

    bool isVisitorMonitoringOn() const { return m_isVisitorMonitoringOn; }
    // Switches monitoring on and cancels a pending switch-off.
    void setVisitorMonitoringOn();
    // Switches monitoring off after a delay unless it is switched on again.
    void scheduleVisitorMonitoringOff();
    // The pending switch-off, or null.
    const QTimer* visitorMonitoringOffTimer() const { return m_visitorMonitoringOffTimer; }
    // Lets tests shorten the delay of the switch-off.
    void setVisitorMonitoringOffDelayMillis(int delayMillis) { m_visitorMonitoringOffDelayMillis = delayMillis; }

    qint64 lastUpdateUtcMillis() const { return m_lastUpdateUtcMillis; }

    // Leaves loading and drops every visitor that is not in a known room.
    void clear();

public slots:
    // Drops the visitors whose page history went stale.
    void onService();
    void setVisitorMonitoringOff();

private:
    bool isAcceptedWhileMonitoringOff(qint64 visitorId) const;
    void cancelVisitorMonitoringOff();
    void emitVisitorsDeleted(const QList<Visitor>& deletedVisitors);
    static int isOnSite(const Visitor* visitor);

    Model* m_model;
    QHash<qint64, Visitor*> m_visitors;
    int m_onSiteVisitorCount = 0;
    bool m_isLoading = false;
    bool m_isVisitorMonitoringOn = false;
    int m_expectedVisitorCount = 0;
    qint64 m_lastUpdateUtcMillis = 0;
    QTimer* m_visitorMonitoringOffTimer = nullptr;
    int m_visitorMonitoringOffDelayMillis = kVisitorMonitoringOffDelayMillis;
};
