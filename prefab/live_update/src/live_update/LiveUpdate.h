#pragma once

#include "live_update/LiveUpdateConfig.h"

#include <QObject>

namespace live_update_impl {
class LiveUpdateImpl;
}

// The process-wide live-update service: checks for, offers, downloads and
// starts new versions of the program.
class LiveUpdate : public QObject
{
    Q_OBJECT
public:
    // Made on first use.
    static LiveUpdate* instance();

    // An equal configuration changes nothing.
    void setConfig(const LiveUpdateConfig& config);
    const LiveUpdateConfig& config() const;
    // How many times a new configuration was taken.
    int configChangeCount() const { return m_configChangeCount; }

    // True while the last update information received was marked critical.
    bool isCriticalUpdateDetected() const;
    // A check asked for by the operator.
    void checkForUpdate();

signals:
    void criticalUpdateDetected();
    // A new installer was started; the program is expected to leave.
    void applicationQuitRequired();

private:
    LiveUpdate();

    live_update_impl::LiveUpdateImpl* m_impl = nullptr;
    int m_configChangeCount = 0;
};
