#pragma once

#include "live_update/impl/LiveUpdateInfo.h"

#include <QObject>

namespace live_update_impl {

class LiveUpdateImpl;

// Starts the downloaded setup program as a detached process and asks the
// application to quit. The file is checked once more against the offer
// (size, checksum, and SHA-256 when the offer names one) and made executable
// first; a refused or failed start is shown in a critical box, and the
// program keeps running.
class LiveUpdateInstallerStarter : public QObject
{
    Q_OBJECT
public:
    LiveUpdateInstallerStarter(LiveUpdateImpl* liveUpdateImpl, const QString& setupFilePath,
                               const LiveUpdateInfo& liveUpdateInfo);

    // Does the whole work, once; false when the installer was not started.
    bool startInstaller();

private:
    // Empty when the file may be started, else why not.
    QString checkSetupFile() const;

    LiveUpdateImpl* m_liveUpdateImpl = nullptr;
    QString m_setupFilePath;
    LiveUpdateInfo m_liveUpdateInfo;
};

} // namespace live_update_impl
