/*
 * Maps canned response owner types to names and checks incoming numbers, both against one table.
 */
#include "model_entities/CannedResponseOwnerType.h"

#include "model_entities/EnumNames.h"

using namespace model_entities_impl;

namespace
{

// A value missing here is logged by name() and replaced by fromInt(), so each new owner type needs
// an entry.
const EnumName kNames[] = {
    {CannedResponseOwnerType::Company, "Company"},
    {CannedResponseOwnerType::Department, "Department"},
    {CannedResponseOwnerType::Operator, "Operator"},
};

} // namespace

QString CannedResponseOwnerType::name() const
{
    return nameOfValue(m_value, kNames);
}

QString CannedResponseOwnerType::toString() const
{
    return QStringLiteral("CannedResponseOwnerType[m_value=") + name() + QStringLiteral("]");
}

// A number not in the table is logged and becomes 1.
CannedResponseOwnerType CannedResponseOwnerType::fromInt(int number)
{
    return CannedResponseOwnerType(checkedValue(number, kNames, 1, "Unexpected intValue:"));
}
