#pragma once

#include "network_profile/ChatWebConfigList.h"

#include <QObject>
#include <QStringList>

class QTimer;

namespace network_profile_impl {

class NetworkProfileImpl;

// Chooses the chat web to use: among the good chat webs of the lowest metric,
// one drawn at random weighted by lbf. Chat webs reported as failing are left
// out and probed every five minutes until they answer again.
class ChatWebSelector : public QObject
{
    Q_OBJECT
public:
    static constexpr int CheckBadChatWebsIntervalMillis = 300000;

    explicit ChatWebSelector(NetworkProfileImpl *owner);

    // Ends the selector's work: no more draws, probes or announcements, even
    // while it waits for its deferred deletion (a modal box's event loop
    // holds that off).
    void stop();
    void setChatWebConfigs(const ChatWebConfigList &chatWebConfigs);
    void discardChatWeb(const QString &chatWebId);
    ChatWebConfig currentChatWebConfig() const { return m_currentChatWebConfig; }

    ChatWebConfigList goodChatWebConfigs() const;
    QStringList badChatWebIds() const { return m_badChatWebIds; }
    int secondsUntilBadChatWebsCheck() const;
    int secondsUntilSelectChatWeb() const;

    static ChatWebConfigList selectChatWebConfigsWithMinMetrics(const ChatWebConfigList &chatWebConfigList);
    static ChatWebConfig selectChatWebConfigRandomlyByLbf(const ChatWebConfigList &chatWebConfigList);

public slots:
    void startCheckBadChatWebs();
    void onChatWebRevived(const QString &chatWebId);
    void selectChatWebConfig();

private:
    void scheduleSelectChatWebConfigInRandomDelay();
    void setSelectedChatWebConfig(const ChatWebConfig &chatWebConfig);

    NetworkProfileImpl *m_owner;
    ChatWebConfigList m_chatWebConfigs;
    QStringList m_badChatWebIds;
    ChatWebConfig m_currentChatWebConfig;
    QTimer *m_checkBadChatWebsTimer;
    QTimer *m_selectChatWebTimer;
    bool m_stopped = false;
};

} // namespace network_profile_impl
