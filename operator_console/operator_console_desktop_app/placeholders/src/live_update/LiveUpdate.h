#pragma once

// Stands in for the live-update service until it is built: it keeps its configuration and never finds an update.

#include "live_update/LiveUpdateConfig.h"

#include <QObject>

// The process-wide live-update service: checks for, downloads and starts new
// versions of the program.
class LiveUpdate : public QObject
{
    Q_OBJECT

public:
    // Made on first use.
    static LiveUpdate* instance();

    // An equal configuration changes nothing.
    void setConfig(const LiveUpdateConfig& config);
    const LiveUpdateConfig& config() const { return m_config; }
    // How many times a new configuration was taken.
    int configChangeCount() const { return m_configChangeCount; }

    // True when the last update information received was marked critical.
    bool isCriticalUpdateDetected() const { return false; }
    // A check asked for by the operator.
    void checkForUpdate();

signals:
    void criticalUpdateDetected();
    // A new installer was started; the program is expected to leave.
    void applicationQuitRequired();

private:
    LiveUpdate() = default;

    LiveUpdateConfig m_config;
    int m_configChangeCount = 0;
};
