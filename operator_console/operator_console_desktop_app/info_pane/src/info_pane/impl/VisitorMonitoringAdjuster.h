#pragma once

#include <QList>
#include <QObject>

class QTimer;
class QWidget;

namespace info_pane_impl {

// Keeps the model's visitor monitoring on while one of the watched pages can
// be seen within its window, and asks for it to go off otherwise; checks
// once a second. One per model, found among the model's children.
class VisitorMonitoringAdjuster : public QObject
{
    Q_OBJECT

public:
    static VisitorMonitoringAdjuster* getOrCreateInstance(QObject* owner);

    void watch(QWidget* widget);
    const QList<QWidget*>& watchedWidgets() const { return m_watchedWidgets; }
    QTimer* timer() const { return m_timer; }

public slots:
    void onWatchedWidgetDestroyed();
    void onService();

private:
    explicit VisitorMonitoringAdjuster(QObject* owner);

    QObject* m_owner;
    QList<QWidget*> m_watchedWidgets;
    QTimer* m_timer;
};

} // namespace info_pane_impl
