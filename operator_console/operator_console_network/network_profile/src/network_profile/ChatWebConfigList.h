#pragma once

#include "network_profile/ChatWebConfig.h"

#include <QList>
#include <QStringList>

namespace network_profile_impl {

// The chat webs of one network profile, in the order the dispatch server listed them.
class ChatWebConfigList : public QList<ChatWebConfig>
{
public:
    using QList<ChatWebConfig>::QList;

    // A copy of the first chat web with this id, or the null config.
    ChatWebConfig findByChatWebId(const QString &chatWebId) const;
    // Removes every chat web whose id is listed; the rest keep their order.
    void removeByChatWebIds(const QStringList &chatWebIds);
};

} // namespace network_profile_impl
