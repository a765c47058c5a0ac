#pragma once

#include "network_problem_alarm/NetworkProblemType.h"

#include <QList>
#include <QObject>

#include <functional>

class MainWindow;
class QTimer;
class ViewContext;

namespace operator_console_app_impl {

class MainWindowRegistry;

// Attaches a NetworkProblemWatcher to every main window the registry opens
// and, while any window has a confirmed connection problem, plays the alarm
// of the worst problem once a second through the first window's profile.
class NetworkProblemAlarmer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAlarmIntervalMillis = 1000;

    // One open main window: the window and its view context.
    struct Window
    {
        QObject* window;
        ViewContext* viewContext;
    };
    // The open main windows in the registry's order.
    using WindowList = std::function<QList<Window>()>;

    // The registry must hold no main window yet.
    NetworkProblemAlarmer(MainWindowRegistry* mainWindowRegistry, QObject* parent);
    NetworkProblemAlarmer(const WindowList& windowList, QObject* parent);

    // Attaches the watcher of a newly opened window.
    void watch(QObject* window, ViewContext* viewContext);

    // The worst confirmed problem over all open windows.
    NetworkProblemType worstNetworkProblem() const;

private slots:
    void onAlarmPlayerTimeout();

private:
    // With the registry's constructor, where main windows are known.
    void onMainWindowCreated(MainWindow* mainWindow);
    void playAlarm(const NetworkProblemType& networkProblem) const;

    WindowList m_windowList;
    QTimer* m_alarmPlayerTimer;
};

} // namespace operator_console_app_impl
