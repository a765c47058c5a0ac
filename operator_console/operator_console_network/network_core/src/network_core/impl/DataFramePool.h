#pragma once

#include "network_core/impl/DataFrame.h"
#include "network_events/NetworkCommand.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace network_core_impl {

// The console's outgoing data frames that wait for the server's
// acknowledgement. A frame is due when its last send is more than 10 s ago
// (a new frame at once) and is given up once it was sent 5 times. Frames
// leave in the order they were added: a frame whose request failed holds the
// frames never sent behind it until it is due again. Times come from
// WallClock. A frame made of a command keeps the command, so that the pool
// can name what it gave up or dropped.
class DataFramePool
{
public:
    static constexpr qint64 resendIntervalMillis = 10000;
    static constexpr int sendLimit = 5;

    DataFramePool() = default;
    DataFramePool(const DataFramePool&) = delete;
    DataFramePool& operator=(const DataFramePool&) = delete;

    void add(const DataFrame& dataFrame);
    // A frame of the command's network string, with the command kept.
    void add(const NetworkCommand& command);
    // The server acknowledged the frame: every frame with that id goes.
    void deleteDataFrameByDataFrameId(qint64 dataFrameId);
    void deleteFailedDataFrames();
    bool hasDueDataFrames();
    // Marks the due frames as sent now and returns their unit texts in order.
    QStringList takeDueUnitStrings();
    // The request with the frames of the last takeDueUnitStrings failed.
    void lastTakenFailed();
    // The commands of the frames given up since the last call, in order.
    QList<NetworkCommand> takeGivenUpCommands();
    // Empties the pool. Returns the commands that go unacknowledged with it:
    // those given up and not yet taken, then those still waiting, in order.
    QList<NetworkCommand> clear();

    int size() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        std::unique_ptr<DataFrame> dataFrame;
        std::optional<NetworkCommand> command;
        bool lastSendFailed = false;
    };

    static bool isDue(const DataFrame& dataFrame, qint64 nowMillis);
    std::vector<Entry*> dueEntries(qint64 nowMillis);

    std::vector<Entry> m_entries;
    QList<NetworkCommand> m_givenUpCommands;
    QSet<qint64> m_lastTakenIds;
};

} // namespace network_core_impl
