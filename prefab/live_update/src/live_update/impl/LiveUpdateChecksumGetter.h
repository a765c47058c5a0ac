#pragma once

#include "live_update/LiveUpdateConfig.h"

#include <QObject>
#include <QPointer>

class LoggedNetworkAccessManager;
class QNetworkReply;

namespace live_update_impl {

// One "get-checksum" request: the server's checksum of the first offset
// bytes of its setup file. Reports once through done and deletes itself.
class LiveUpdateChecksumGetter : public QObject
{
    Q_OBJECT
public:
    LiveUpdateChecksumGetter(const LiveUpdateConfig& liveUpdateConfig, qint64 offset,
                             LoggedNetworkAccessManager* networkAccessManager, QObject* parent);
    ~LiveUpdateChecksumGetter() override;

    // A decimal signed 64-bit number needs at most 20 characters; a reply
    // that grows beyond this, blanks and line ends included, is given up as
    // an error before it is read.
    static constexpr qint64 maxReplyBytes = 256;
    // How much of a reply that is no number its error message quotes.
    static constexpr qsizetype quotedReplyLength = 32;

    void request();

signals:
    // A body that is not a number is an error too.
    void done(qint64 checksum, bool error, const QString& errorMessage);

private slots:
    void onNetworkReplyFinished();

private:
    void fail(const QString& message);

    LiveUpdateConfig m_liveUpdateConfig;
    qint64 m_offset = 0;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr;
    QPointer<QNetworkReply> m_networkReply;
};

} // namespace live_update_impl
