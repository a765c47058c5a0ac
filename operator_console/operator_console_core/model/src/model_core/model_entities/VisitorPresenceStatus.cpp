#include "model_core/model_entities/VisitorPresenceStatus.h"

#include "model_core/model_entities/EnumNames.h"

using namespace model_entities_impl;

namespace {

const EnumName kVisitorPresenceStatusNames[] = {
    {VisitorPresenceStatus::OnSite, "OnSite"},
    {VisitorPresenceStatus::OffSite, "OffSite"},
};

} // namespace

QString VisitorPresenceStatus::name() const
{
    return nameOfValue(m_value, kVisitorPresenceStatusNames);
}

QString VisitorPresenceStatus::toString() const
{
    return QStringLiteral("VisitorPresenceStatus[m_value=") + name() + QStringLiteral("]");
}

VisitorPresenceStatus VisitorPresenceStatus::fromInt(int number)
{
    return VisitorPresenceStatus(checkedValue(number, kVisitorPresenceStatusNames, 1, "Unexpected intValue:"));
}
