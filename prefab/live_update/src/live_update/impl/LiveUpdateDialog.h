#pragma once

#include "live_update/impl/LiveUpdateInfo.h"

#include <QDialog>
#include <QPointer>

class LoggedNetworkAccessManager;
class QLabel;
class QProgressBar;
class QPushButton;

namespace live_update_impl {

class LiveUpdateImpl;
class LiveUpdateDownloader;

// The offer of a new version: what the server offers, the verified and
// resumable download of the setup file, and the hand-over to the
// ready-to-install question. Deletes itself when closed.
class LiveUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    // Offers of fewer bytes or more than this are not downloaded.
    static constexpr qint64 MaxSetupFileSize = qint64(1) << 30;

    LiveUpdateDialog(LiveUpdateImpl* liveUpdateImpl, const LiveUpdateInfo& liveUpdateInfo,
                     LoggedNetworkAccessManager* networkAccessManager);

    const QString& setupFilePath() const { return m_setupFilePath; }

public slots:
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onDownloadAndInstallButtonClicked();
    void onCancelButtonClicked();
    void onLiveUpdateDownloaderStateChanged();
    void onLiveUpdateDownloaderDone(bool error);
    void onLiveUpdateChecksumGetterDone(qint64 checksum, bool error, const QString& errorMessage);
    void onDescriptionLabelLinkActivated(const QString& link);
    void onUpdateIsReadyToInstallDialogClosed(int result);

private:
    QString descriptionText() const;
    void setStatusText(const QString& text, bool isError);
    void startLiveUpdateDownloader();
    void offerRetry(bool tryAgainLabel);
    // Empty when the offer may be downloaded, else the red message why not.
    QString refusalText() const;
    // Size, checksum and, when offered, SHA-256 against the offer.
    bool isSetupFileVerified(bool* readable) const;
    // The parent of the ready-to-install question.
    static QWidget* findMainWindow();
    // Links and reds in the colours of the palette now in force.
    void recolourTexts();

    LiveUpdateImpl* m_liveUpdateImpl = nullptr;
    LiveUpdateInfo m_liveUpdateInfo;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr;
    QPointer<LiveUpdateDownloader> m_liveUpdateDownloader;
    QLabel* m_descriptionLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_setupFilePathLabel = nullptr;
    QPushButton* m_downloadAndInstallButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QString m_setupFilePath;
    QString m_statusText;
    bool m_isStatusError = false;
};

} // namespace live_update_impl
