#pragma once

#include "network_core/DataFrame.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace network_core_impl {

// The console's outgoing data frames that wait for the server's
// acknowledgement. A frame is due when its last send is more than 10 s ago
// (a new frame at once) and is given up once it was sent 5 times. Times come
// from WallClock.
class DataFramePool
{
public:
    static constexpr qint64 resendIntervalMillis = 10000;
    static constexpr int sendLimit = 5;

    DataFramePool() = default;
    DataFramePool(const DataFramePool&) = delete;
    DataFramePool& operator=(const DataFramePool&) = delete;

    void add(const DataFrame& dataFrame);
    // The server acknowledged the frame: every frame with that id goes.
    void deleteDataFrameByDataFrameId(qint64 dataFrameId);
    void deleteFailedDataFrames();
    bool hasDueDataFrames();
    // Marks the due frames as sent now and returns their unit texts in order.
    QStringList takeDueUnitStrings();
    void clear();

    int size() const { return static_cast<int>(m_dataFrames.size()); }

private:
    static bool isDue(const DataFrame& dataFrame, qint64 nowMillis);

    std::vector<std::unique_ptr<DataFrame>> m_dataFrames;
};

} // namespace network_core_impl
