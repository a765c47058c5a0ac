#pragma once

#include <QHash>
#include <QtGlobal>

#include <array>

namespace network_core_impl {

// The ids of the last 8192 data frames received from the chat server, so
// that a frame the server sends again can be dropped. A fixed ring: the
// oldest id is overwritten first; slots never written hold no id. Beside the
// ring, a count of each id in it answers contains() in constant time.
class ReceivedDataFrameIds
{
public:
    static constexpr int capacity = 8192;

    ReceivedDataFrameIds();

    bool contains(qint64 dataFrameId) const { return m_countById.contains(dataFrameId); }
    void add(qint64 dataFrameId);
    void clear();

private:
    std::array<qint64, capacity> m_ids;
    qint64 m_writePosition = 0;
    // How many slots hold a received id: the empty slots' zeros are not ids.
    int m_filledCount = 0;
    // How many slots hold each id (an id the server sent again after it left
    // the ring may be in it twice).
    QHash<qint64, int> m_countById;
};

} // namespace network_core_impl
