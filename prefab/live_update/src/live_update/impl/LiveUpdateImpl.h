#pragma once

#include "live_update/LiveUpdateConfig.h"
#include "live_update/impl/LiveUpdateInfo.h"

#include <QObject>
#include <QPointer>

class LoggedNetworkAccessManager;
class QTimer;
class Timeout;

namespace live_update_impl {

class LiveUpdateDialog;

// The scheduler behind the live-update facade: the periodic and the manual
// check, when to show the offer, the critical-update flag and the two
// message boxes of a manual check.
class LiveUpdateImpl : public QObject
{
    Q_OBJECT
public:
    LiveUpdateImpl();
    ~LiveUpdateImpl() override;

    void setConfig(const LiveUpdateConfig& config);
    void checkForUpdate();
    bool isCriticalUpdateDetected() const { return m_isCriticalUpdateDetected; }
    const LiveUpdateConfig& liveUpdateConfig() const { return m_liveUpdateConfig; }

    // For tests: the open offer dialog, and the delay of the first check
    // after a configuration (5000 ms).
    LiveUpdateDialog* liveUpdateDialog() const;
    void setFirstCheckDelayMillis(int millis) { m_firstCheckDelayMillis = millis; }
    LoggedNetworkAccessManager* networkAccessManager() const { return m_networkAccessManager; }

    // Seconds as timer milliseconds, clamped to what a timer can hold.
    static int toTimerMillis(int seconds);

signals:
    void manualCheckForUpdateToggled(bool isManual);
    void applicationQuitRequired();
    void criticalUpdateDetected();
    void nonCriticalUpdateDetected();

public slots:
    void onLiveUpdateInfoGetterDone(bool error, const live_update_impl::LiveUpdateInfo& liveUpdateInfo);
    void onOperatorConsoleUpdateDialogDestroyed();
    void startLiveUpdateInfoGetter();

private:
    void setManualCheckForUpdate(bool isManual);
    void showLiveUpdateDialog(const LiveUpdateInfo& liveUpdateInfo);
    void showUpToDateMessage();
    void deleteLiveUpdateDialog();

    LiveUpdateConfig m_liveUpdateConfig;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr;
    LiveUpdateInfo m_liveUpdateInfo;
    Timeout* m_showUpdateAvailableTimeout = nullptr;
    bool m_isManualCheckForUpdate = false;
    bool m_isCriticalUpdateDetected = false;
    QPointer<LiveUpdateDialog> m_liveUpdateDialog;
    QTimer* m_checkUpdateTimer = nullptr;
    int m_firstCheckDelayMillis = 5000;
};

} // namespace live_update_impl
