#pragma once

#include "live_update/LiveUpdateConfig.h"
#include "live_update/impl/LiveUpdateInfo.h"

#include <QObject>
#include <QPointer>

class LoggedNetworkAccessManager;
class QFile;
class QNetworkReply;

namespace live_update_impl {

// Appends the rest of the setup file ("download" from the file's current
// size) to the setup file, reporting a state message and a percentage. Only
// the body of a 200 answer is written, and never past the offered size.
class LiveUpdateDownloader : public QObject
{
    Q_OBJECT
public:
    // Replies buffer at most this much before it is written out.
    static constexpr qint64 ReadBufferSize = 4 * 1024 * 1024;
    // An error page in place of the setup file is skipped, and given up
    // once it grows past this.
    static constexpr qint64 MaxErrorPageBytes = 64 * 1024;

    LiveUpdateDownloader(const LiveUpdateConfig& liveUpdateConfig, const LiveUpdateInfo& liveUpdateInfo,
                         const QString& setupFilePath, LoggedNetworkAccessManager* networkAccessManager,
                         QObject* parent);
    ~LiveUpdateDownloader() override;

    void start();

    const QString& downloadStateMessage() const { return m_downloadStateMessage; }
    bool hasError() const { return m_hasError; }
    int progressPercent() const { return m_progressPercent; }

signals:
    void stateChanged();
    void done(bool error);

private slots:
    void onNetworkReplyReadyRead();
    void onNetworkReplyFinished();

private:
    void setDownloadStateMessage(const QString& message);
    // Writes all of data and flushes it; false when any of it failed.
    bool writeToSetupFile(const QByteArray& data);
    void updateDownloadProgress();
    void closeNetworkReplyAndFile();
    void reset();
    void finish(bool error);

    LiveUpdateConfig m_liveUpdateConfig;
    LiveUpdateInfo m_liveUpdateInfo;
    QString m_setupFilePath;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr;
    QString m_downloadStateMessage;
    bool m_hasError = false;
    int m_progressPercent = 0;
    QPointer<QNetworkReply> m_networkReply;
    QFile* m_setupFile = nullptr;
    bool m_tooLong = false;
};

} // namespace live_update_impl
