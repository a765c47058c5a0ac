#include "model_core/model_entities/RoomRelationType.h"

#include "model_core/model_entities/EnumNames.h"

using namespace model_entities_impl;

namespace {

const EnumName kRoomRelationTypeNames[] = {
    {RoomRelationType::Talker, "talker"},
    {RoomRelationType::Monitor, "monitor"},
};

} // namespace

QString RoomRelationType::name() const
{
    return nameOfValue(m_value, kRoomRelationTypeNames);
}

QString RoomRelationType::toString() const
{
    return QStringLiteral("RoomRelationType[m_value=") + name() + QStringLiteral("]");
}

RoomRelationType RoomRelationType::fromName(const QString& name)
{
    return RoomRelationType(valueOfName(name, kRoomRelationTypeNames, 0));
}
