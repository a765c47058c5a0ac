/*
 * Repeats an alarm for as long as some window has a confirmed connection problem. A watcher's
 * signal starts the shared timer, and each tick asks the watchers again for the worst problem,
 * then plays its sound or stops the timer when none is left. The signal carries no problem kind,
 * so the sound is chosen at the tick. The window list is a callback called afresh on each use, so
 * the timer does not work on a stored copy.
 */
#include "operator_console_app/network_problem_alarm/impl/NetworkProblemAlarmer.h"

#include "operator_console_app/network_problem_alarm/impl/NetworkProblemWatcher.h"

#include "view_context/ViewContext.h"

#include "notification_sounds/NotificationSoundPlayer.h"

#include <QDebug>
#include <QTimer>

namespace operator_console_app_impl {

NetworkProblemAlarmer::NetworkProblemAlarmer(const WindowList& windowList, QObject* parent)
    : QObject(parent)
    , m_windowList(windowList)
    , m_alarmPlayerTimer(new QTimer(this))
{
    m_alarmPlayerTimer->setObjectName(QStringLiteral("alarmPlayerTimer"));
    m_alarmPlayerTimer->setInterval(kAlarmIntervalMillis);
    connect(m_alarmPlayerTimer, &QTimer::timeout, this, &NetworkProblemAlarmer::onAlarmPlayerTimeout);
}

void NetworkProblemAlarmer::watch(QObject* window, ViewContext* viewContext)
{
    NetworkProblemWatcher* watcher = NetworkProblemWatcher::getOrCreate(window, viewContext);
    // The overload without arguments keeps the interval set in the constructor. The first alarm
    // therefore sounds 1000 ms after a confirmation, and a confirmation while the timer runs
    // restarts that wait.
    connect(watcher, &NetworkProblemWatcher::networkProblemOccurred, m_alarmPlayerTimer,
            qOverload<>(&QTimer::start));
}

NetworkProblemType NetworkProblemAlarmer::worstNetworkProblem() const
{
    bool unstableChannel = false;
    for (const Window& window : m_windowList()) {
        const NetworkProblemType problem =
            NetworkProblemWatcher::getOrCreate(window.window, window.viewContext)->networkProblem();
        switch (problem.value()) {
        case NetworkProblemType::NotOnline:
            // Nothing ranks above this value, so the search can end here, while an unstable
            // channel must let later windows be checked: 1, 0, 2 gives 2, and 1, 0 gives 1.
            return NetworkProblemType::NotOnline;
        case NetworkProblemType::UnstableChannel:
            unstableChannel = true;
            break;
        case NetworkProblemType::NoProblem:
            break;
        default:
            qCritical().noquote() << "Unhandled case:" << problem.value();
            break;
        }
    }
    return unstableChannel ? NetworkProblemType::UnstableChannel : NetworkProblemType::NoProblem;
}

void NetworkProblemAlarmer::onAlarmPlayerTimeout()
{
    const NetworkProblemType problem = worstNetworkProblem();
    if (problem == NetworkProblemType::NoProblem) {
        // This also ends the ringing when no window is open; the next confirmation starts the
        // timer again.
        m_alarmPlayerTimer->stop();
        return;
    }
    playAlarm(problem);
}

void NetworkProblemAlarmer::playAlarm(const NetworkProblemType& networkProblem) const
{
    const QList<Window> windows = m_windowList();
    if (windows.isEmpty() || windows.first().window == nullptr) {
        qCritical() << "No any MainWindow";
        return;
    }
    // The alarm sounds through the first window's profile, whichever window has the problem.
    Profile* profile = windows.first().viewContext->profile();
    switch (networkProblem.value()) {
    case NetworkProblemType::NoProblem:
        break;
    case NetworkProblemType::UnstableChannel:
        NotificationSoundPlayer::instance(profile)->playUnstableChannelAlarm();
        break;
    case NetworkProblemType::NotOnline:
        NotificationSoundPlayer::instance(profile)->playNotOnlineAlarm();
        break;
    default:
        qCritical().noquote() << "Unhandled case:" << networkProblem.value();
        break;
    }
}

} // namespace operator_console_app_impl
