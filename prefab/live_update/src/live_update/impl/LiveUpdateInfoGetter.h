#pragma once

#include "live_update/LiveUpdateConfig.h"
#include "live_update/impl/LiveUpdateInfo.h"

#include <QObject>
#include <QPointer>

class LoggedNetworkAccessManager;
class QNetworkReply;

namespace live_update_impl {

// One "get-update-info" request: sends it, parses the key/value reply,
// reports once through done and deletes itself.
class LiveUpdateInfoGetter : public QObject
{
    Q_OBJECT
public:
    LiveUpdateInfoGetter(const LiveUpdateConfig& liveUpdateConfig, bool isManualCheck,
                         LoggedNetworkAccessManager* networkAccessManager, QObject* parent);
    ~LiveUpdateInfoGetter() override;

    // A reply is a handful of short lines; one that grows beyond this is
    // given up as an error before it is read.
    static constexpr qint64 maxReplyBytes = 64 * 1024;

    void request();

    // Lines of "key: value"; false (out unchanged) for a line without ":" or
    // invalid keys.
    static bool parse(const QString& responseData, LiveUpdateInfo* out);

signals:
    void done(bool error, const live_update_impl::LiveUpdateInfo& liveUpdateInfo);

private slots:
    void onNetworkReplyFinished();

private:
    LiveUpdateConfig m_liveUpdateConfig;
    bool m_isManualCheck = false;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr;
    QPointer<QNetworkReply> m_networkReply;
};

} // namespace live_update_impl
