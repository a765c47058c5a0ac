/*
 * Holds one configuration for the whole process and answers a check request with a log line only.
 */
#include "live_update/LiveUpdate.h"

#include <QDebug>

LiveUpdate* LiveUpdate::instance()
{
    // Never deleted here, so the pointer can be kept.
    static LiveUpdate* liveUpdate = new LiveUpdate();
    return liveUpdate;
}

void LiveUpdate::setConfig(const LiveUpdateConfig& config)
{
    // Returning early keeps the counter and the log to real changes.
    if (config == m_config)
        return;
    m_config = config;
    ++m_configChangeCount;
    qInfo().noquote() << "Live update configured:" << config.toString();
}

void LiveUpdate::checkForUpdate()
{
    qInfo() << "Checking for a new version is not available in this build";
}
