/*
 * Maps display event severities to fixed names and checks incoming numbers against the same table,
 * so both uses agree on which values are known.
 */
#include "model_core/model_entities/DisplayEventSeverity.h"

#include "model_core/model_entities/impl/EnumNames.h"

using namespace model_entities_impl;

namespace display_event_severity_cpp {

const EnumName kDisplayEventSeverityNames[] = {
    {DisplayEventSeverity::Warn, "Warn"},
    {DisplayEventSeverity::Info, "Info"},
};

} // namespace display_event_severity_cpp

QString DisplayEventSeverity::name() const
{
    using namespace display_event_severity_cpp;
    return nameOfValue(m_value, kDisplayEventSeverityNames);
}

QString DisplayEventSeverity::toString() const
{
    return QStringLiteral("DisplayEventSeverity[m_value=") + name() + QStringLiteral("]");
}

DisplayEventSeverity DisplayEventSeverity::fromInt(int number)
{
    using namespace display_event_severity_cpp;
    // The fallback 0 is Warn, so an unknown number is shown as a warning rather than as
    // information. It is also the value of a default-constructed severity.
    return DisplayEventSeverity(checkedValue(number, kDisplayEventSeverityNames, 0, "Unexpected intValue:"));
}
