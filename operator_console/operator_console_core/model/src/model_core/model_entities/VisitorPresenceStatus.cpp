/*
 * Turns the server's presence number into a checked value and names it for dumps.
 */
#include "model_core/model_entities/VisitorPresenceStatus.h"

#include "model_core/model_entities/impl/EnumNames.h"

using namespace model_entities_impl;

namespace visitor_presence_status_cpp {

// The names serve for output; this class has no conversion back from a name, since the server
// sends a number.
const EnumName kVisitorPresenceStatusNames[] = {
    {VisitorPresenceStatus::OnSite, "OnSite"},
    {VisitorPresenceStatus::OffSite, "OffSite"},
};

} // namespace visitor_presence_status_cpp

QString VisitorPresenceStatus::name() const
{
    using namespace visitor_presence_status_cpp;
    return nameOfValue(m_value, kVisitorPresenceStatusNames);
}

QString VisitorPresenceStatus::toString() const
{
    return QStringLiteral("VisitorPresenceStatus[m_value=") + name() + QStringLiteral("]");
}

VisitorPresenceStatus VisitorPresenceStatus::fromInt(int number)
{
    using namespace visitor_presence_status_cpp;
    // The fallback 1 is OnSite: fromInt(7) is logged and gives OnSite, whereas a visitor without
    // any report starts as OffSite.
    return VisitorPresenceStatus(checkedValue(number, kVisitorPresenceStatusNames, 1, "Unexpected intValue:"));
}
