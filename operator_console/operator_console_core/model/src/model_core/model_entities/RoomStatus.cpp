/*
 * Converts a room status to its server name and back through one table, so a new status needs a
 * row there to be known in both directions.
 */
#include "model_core/model_entities/RoomStatus.h"

#include "model_core/model_entities/impl/EnumNames.h"

using namespace model_entities_impl;

namespace room_status_cpp {

const EnumName kRoomStatusNames[] = {
    {RoomStatus::Regular, "regular"},
    {RoomStatus::VisitorCalling, "visitor-calling"},
    {RoomStatus::VisitorMissed, "visitor-missed"},
};

} // namespace room_status_cpp

QString RoomStatus::name() const
{
    using namespace room_status_cpp;
    return nameOfValue(m_value, kRoomStatusNames);
}

QString RoomStatus::toString() const
{
    return QStringLiteral("RoomStatus[m_value=") + name() + QStringLiteral("]");
}

RoomStatus RoomStatus::fromName(const QString& name)
{
    using namespace room_status_cpp;
    // The fallback 1 is Regular: a room whose status name is not in the table is treated as a
    // regular one.
    return RoomStatus(valueOfName(name, kRoomStatusNames, 1));
}
