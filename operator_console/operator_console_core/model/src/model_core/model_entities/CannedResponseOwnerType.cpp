/*
 * Maps canned response owner values to fixed names and checks numbers from the server against the
 * same table, so a new owner type must be added to the table as well as to the enum.
 */
#include "model_core/model_entities/CannedResponseOwnerType.h"

#include "model_core/model_entities/impl/EnumNames.h"

using namespace model_entities_impl;

namespace canned_response_owner_type_cpp {

const EnumName kCannedResponseOwnerTypeNames[] = {
    {CannedResponseOwnerType::Company, "Company"},
    {CannedResponseOwnerType::Department, "Department"},
    {CannedResponseOwnerType::Operator, "Operator"},
};

} // namespace canned_response_owner_type_cpp

QString CannedResponseOwnerType::name() const
{
    using namespace canned_response_owner_type_cpp;
    return nameOfValue(m_value, kCannedResponseOwnerTypeNames);
}

QString CannedResponseOwnerType::toString() const
{
    return QStringLiteral("CannedResponseOwnerType[m_value=") + name() + QStringLiteral("]");
}

CannedResponseOwnerType CannedResponseOwnerType::fromInt(int number)
{
    using namespace canned_response_owner_type_cpp;
    // The fallback 1 is Company, so an unknown number yields a company response. The constructor's
    // default of 0 is not in the table and is not replaced.
    return CannedResponseOwnerType(checkedValue(number, kCannedResponseOwnerTypeNames, 1, "Unexpected intValue:"));
}
