#pragma once

#include "qtaux_network/network/NetworkReplyHandler.h"
#include "network_profile/ChatWebConfig.h"

class NetworkProfileNeeds;

namespace network_profile_impl {

// Asks a chat web that failed whether it is alive again; a live one answers
// with a 1 x 1 GIF image. Deletes itself after it has reported.
class ChatWebChecker : public NetworkReplyHandler
{
    Q_OBJECT
public:
    // A live chat web answers with a tiny GIF image.
    static constexpr qint64 maxReplyBytes = 64 * 1024;

    ChatWebChecker(const ChatWebConfig &chatWebConfig, NetworkProfileNeeds *needs);

    void check();

signals:
    void chatWebRevived(const QString &chatWebId);

private slots:
    void onFinished(const QByteArray &data, QNetworkReply::NetworkError error);

private:
    ChatWebConfig m_chatWebConfig;
    NetworkProfileNeeds *m_needs;
};

} // namespace network_profile_impl
