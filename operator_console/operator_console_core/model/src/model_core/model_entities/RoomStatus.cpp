#include "model_core/model_entities/RoomStatus.h"

#include "model_core/model_entities/EnumNames.h"

using namespace model_entities_impl;

namespace {

const EnumName kRoomStatusNames[] = {
    {RoomStatus::Regular, "regular"},
    {RoomStatus::VisitorCalling, "visitor-calling"},
    {RoomStatus::VisitorMissed, "visitor-missed"},
};

} // namespace

QString RoomStatus::name() const
{
    return nameOfValue(m_value, kRoomStatusNames);
}

QString RoomStatus::toString() const
{
    return QStringLiteral("RoomStatus[m_value=") + name() + QStringLiteral("]");
}

RoomStatus RoomStatus::fromName(const QString& name)
{
    return RoomStatus(valueOfName(name, kRoomStatusNames, 1));
}
