/*
 * Looks chat webs up and filters them by id with linear scans; ids are not required to be unique,
 * so a lookup takes the first match while removal takes out all matches.
 */
#include "network_profile/ChatWebConfigList.h"

namespace network_profile_impl {

ChatWebConfig ChatWebConfigList::findByChatWebId(const QString &chatWebId) const
{
    for (const ChatWebConfig &config : *this) {
        if (config.chatWebId() == chatWebId)
            return config;
    }
    return ChatWebConfig();
}

void ChatWebConfigList::removeByChatWebIds(const QStringList &chatWebIds)
{
    removeIf([&chatWebIds](const ChatWebConfig &config) { return chatWebIds.contains(config.chatWebId()); });
}

} // namespace network_profile_impl
