#include "model_core/model_entities/DisplayEventSeverity.h"

#include "model_core/model_entities/EnumNames.h"

using namespace model_entities_impl;

namespace {

const EnumName kDisplayEventSeverityNames[] = {
    {DisplayEventSeverity::Warn, "Warn"},
    {DisplayEventSeverity::Info, "Info"},
};

} // namespace

QString DisplayEventSeverity::name() const
{
    return nameOfValue(m_value, kDisplayEventSeverityNames);
}

QString DisplayEventSeverity::toString() const
{
    return QStringLiteral("DisplayEventSeverity[m_value=") + name() + QStringLiteral("]");
}

DisplayEventSeverity DisplayEventSeverity::fromInt(int number)
{
    return DisplayEventSeverity(checkedValue(number, kDisplayEventSeverityNames, 0, "Unexpected intValue:"));
}
