#pragma once

#include "operator_console_app/network_problem_alarm/impl/NetworkProblemType.h"

#include <QObject>

class NetworkEvent;
class QTimer;
class ViewContext;

namespace operator_console_app_impl {

// Follows the network of one main window and reports a connection problem of
// a watched account once it has lasted for its delay (5000 ms for an
// unstable channel, 15000 ms when not online). A child of its window.
class NetworkProblemWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int kUnstableChannelDelayMillis = 5000;
    static constexpr int kNotOnlineDelayMillis = 15000;

    // The watcher among the window's children, made when it has none; the
    // window gives its view context (MainWindow::viewContext).
    template <typename MainWindowType>
    static NetworkProblemWatcher* getOrCreate(MainWindowType* mainWindow)
    {
        return getOrCreate(mainWindow, mainWindow->viewContext());
    }
    static NetworkProblemWatcher* getOrCreate(QObject* window, ViewContext* viewContext);

    NetworkProblemWatcher(QObject* window, ViewContext* viewContext);

    // The confirmed problem.
    NetworkProblemType networkProblem() const { return m_networkProblem; }

signals:
    // A problem of kind 1 or 2 has just been confirmed.
    void networkProblemOccurred();

private slots:
    void onNetworkEvent(const NetworkEvent& event);
    void onDelayTimerTimeout();

private:
    // The problem the connection shows now.
    NetworkProblemType currentNetworkProblem() const;
    // The current problem of a watched account, none for any other.
    NetworkProblemType watchedNetworkProblem() const;
    // Whether the window's account is one whose connection problems ring.
    bool isWatchedRealm() const;

    NetworkProblemType m_networkProblem;
    QObject* m_mainWindow;
    ViewContext* m_viewContext;
    QTimer* m_delayTimer;
};

} // namespace operator_console_app_impl
