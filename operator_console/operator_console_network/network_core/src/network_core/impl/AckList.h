#pragma once

#include "network_core/impl/Ack.h"
#include "qtaux_core/time/Timeout.h"

#include <QList>
#include <QStringList>

namespace network_core_impl {

// The acknowledgements the console owes the server, sent in batches at most
// every 5 s, or with the next flush once a received frame asked for it.
class AckList
{
public:
    static constexpr int waitSeconds = 5;

    AckList();
    AckList(const AckList&) = delete;
    AckList& operator=(const AckList&) = delete;

    void add(qint64 dataFrameId);
    // Ends the current wait: the list is due as soon as it holds an entry.
    void sendAtNextFlush();
    bool isDue() const;
    // Restarts the wait and hands out all queued acknowledgements in order.
    QStringList takeUnitStrings();
    void clear();

    int size() const { return static_cast<int>(m_acks.size()); }

private:
    QList<Ack> m_acks;
    Timeout m_timeout;
};

} // namespace network_core_impl
