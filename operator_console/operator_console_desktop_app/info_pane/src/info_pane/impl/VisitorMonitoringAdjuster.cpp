/*
 * Polls a list of watched widgets every second and switches the model's visitor monitoring
 * accordingly. getOrCreateInstance finds the single instance among the owner's children by object
 * name, or makes it with its timer running; watch() adds widgets, which leave the list by
 * themselves when destroyed.
 */
#include "info_pane/impl/VisitorMonitoringAdjuster.h"

#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "qtaux_core/prime/StringUtil.h"

#include <QDebug>
#include <QTimer>
#include <QWidget>

namespace info_pane_impl {

VisitorMonitoringAdjuster* VisitorMonitoringAdjuster::getOrCreateInstance(QObject* owner)
{
    static const QString objectName = StringUtil::shortClassNameFromFullMethodName(
        QStringLiteral("info_pane_impl::VisitorMonitoringAdjuster::getOrCreateInstance"));
    if (auto* adjuster = owner->findChild<VisitorMonitoringAdjuster*>(objectName))
        return adjuster;
    auto* adjuster = new VisitorMonitoringAdjuster(owner);
    adjuster->setObjectName(objectName);
    return adjuster;
}

VisitorMonitoringAdjuster::VisitorMonitoringAdjuster(QObject* owner)
    : QObject(owner)
    , m_owner(owner)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &VisitorMonitoringAdjuster::onService);
    m_timer->start(1000);
}

void VisitorMonitoringAdjuster::watch(QWidget* widget)
{
    if (m_watchedWidgets.contains(widget)) {
        qCritical() << "This QWidget already added";
        return;
    }
    m_watchedWidgets.append(widget);
    connect(widget, &QObject::destroyed, this, &VisitorMonitoringAdjuster::onWatchedWidgetDestroyed);
}

void VisitorMonitoringAdjuster::onWatchedWidgetDestroyed()
{
    // The widget is already being destroyed, so the pointer is only compared, never used; a
    // qobject_cast would give null at this stage.
    m_watchedWidgets.removeAll(static_cast<QWidget*>(sender()));
}

void VisitorMonitoringAdjuster::onService()
{
    // The cast requires the owner given to getOrCreateInstance to be a Model.
    VisitorPool* pool = static_cast<Model*>(m_owner)->visitorPool();
    for (QWidget* widget : std::as_const(m_watchedWidgets)) {
        // Asks whether the widget would be seen if its window were shown: a hidden window still
        // counts, a hidden pane does not. One such widget is enough.
        if (widget->isVisibleTo(widget->window())) {
            pool->setVisitorMonitoringOn();
            return;
        }
    }
    pool->scheduleVisitorMonitoringOff();
}

} // namespace info_pane_impl
