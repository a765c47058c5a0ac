/*
 * Maps the talker and monitor relations to the fixed names in one table, which serves both
 * printing and parsing, so the two directions stay in step.
 */
#include "model_core/model_entities/RoomRelationType.h"

#include "model_core/model_entities/impl/EnumNames.h"

using namespace model_entities_impl;

namespace room_relation_type_cpp {

const EnumName kRoomRelationTypeNames[] = {
    {RoomRelationType::Talker, "talker"},
    {RoomRelationType::Monitor, "monitor"},
};

} // namespace room_relation_type_cpp

QString RoomRelationType::name() const
{
    using namespace room_relation_type_cpp;
    return nameOfValue(m_value, kRoomRelationTypeNames);
}

QString RoomRelationType::toString() const
{
    return QStringLiteral("RoomRelationType[m_value=") + name() + QStringLiteral("]");
}

RoomRelationType RoomRelationType::fromName(const QString& name)
{
    using namespace room_relation_type_cpp;
    // The 0 is passed as the fallback value for a name that matches neither entry.
    return RoomRelationType(valueOfName(name, kRoomRelationTypeNames, 0));
}
