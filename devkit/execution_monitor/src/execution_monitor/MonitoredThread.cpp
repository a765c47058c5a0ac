/*
 * Runs the event loop of QThread::run() inside ExecutionMonitor::execute(), so slots called from
 * it are monitored.
 */
#include "execution_monitor/MonitoredThread.h"

#include "execution_monitor/ExecutionMonitor.h"

MonitoredThread::MonitoredThread(QObject* parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("MonitoredThread"));
}

void MonitoredThread::run()
{
    ExecutionMonitor::execute([this] { QThread::run(); });
}
