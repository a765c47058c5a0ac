/*
 * Maps display event severities to names and checks incoming numbers, both against one table.
 */
#include "model_entities/DisplayEventSeverity.h"

#include "model_entities/EnumNames.h"

using namespace model_entities_impl;

namespace
{

// Both name() and fromInt() search this table by value, so the order of the entries doesn't
// matter.
const EnumName kNames[] = {
    {DisplayEventSeverity::Warn, "Warn"},
    {DisplayEventSeverity::Info, "Info"},
};

} // namespace

QString DisplayEventSeverity::name() const
{
    return nameOfValue(m_value, kNames);
}

QString DisplayEventSeverity::toString() const
{
    return QStringLiteral("DisplayEventSeverity[m_value=") + name() + QStringLiteral("]");
}

// A number not in the table is logged and becomes 0.
DisplayEventSeverity DisplayEventSeverity::fromInt(int number)
{
    return DisplayEventSeverity(checkedValue(number, kNames, 0, "Unexpected intValue:"));
}
