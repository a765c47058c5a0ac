#pragma once

#include "operator_console_app/network_problem_alarm/impl/NetworkProblemType.h"

#include "qtaux_core/prime/Assertion.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;
class ViewContext;

namespace operator_console_app_impl {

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

    // An alarmer that follows the main windows of the registry (its
    // mainWindowList and mainWindowCreated); the registry must hold no main
    // window yet.
    template <typename Registry>
    static NetworkProblemAlarmer* create(Registry* mainWindowRegistry, QObject* parent);

    NetworkProblemAlarmer(const WindowList& windowList, QObject* parent);

    // Attaches the watcher of a newly opened window.
    void watch(QObject* window, ViewContext* viewContext);

    // The worst confirmed problem over all open windows.
    NetworkProblemType worstNetworkProblem() const;

private slots:
    void onAlarmPlayerTimeout();

private:
    void playAlarm(const NetworkProblemType& networkProblem) const;

    WindowList m_windowList;
    QTimer* m_alarmPlayerTimer;
};

template <typename Registry>
NetworkProblemAlarmer* NetworkProblemAlarmer::create(Registry* mainWindowRegistry, QObject* parent)
{
    OC_ASSERT(mainWindowRegistry->mainWindowList().isEmpty());
    using MainWindowPointer = typename decltype(mainWindowRegistry->mainWindowList())::value_type;
    QPointer<Registry> registry = mainWindowRegistry;
    auto* alarmer = new NetworkProblemAlarmer(
        [registry]() {
            QList<Window> windows;
            if (registry.isNull())
                return windows;
            for (MainWindowPointer mainWindow : registry->mainWindowList())
                windows.append({mainWindow, mainWindow != nullptr ? mainWindow->viewContext() : nullptr});
            return windows;
        },
        parent);
    connect(mainWindowRegistry, &Registry::mainWindowCreated, alarmer,
            [alarmer](MainWindowPointer mainWindow) { alarmer->watch(mainWindow, mainWindow->viewContext()); });
    return alarmer;
}

} // namespace operator_console_app_impl
