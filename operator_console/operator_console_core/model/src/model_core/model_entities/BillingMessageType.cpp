#include "model_core/model_entities/BillingMessageType.h"

#include "model_core/model_entities/EnumNames.h"

using namespace model_entities_impl;

namespace {

const EnumName kBillingMessageTypeNames[] = {
    {BillingMessageType::Default, "default"},
    {BillingMessageType::Custom, "custom"},
};

} // namespace

QString BillingMessageType::name() const
{
    return nameOfValue(m_value, kBillingMessageTypeNames);
}

QString BillingMessageType::toString() const
{
    return QStringLiteral("MessageType[m_value=") + name() + QStringLiteral("]");
}

BillingMessageType BillingMessageType::fromName(const QString& name)
{
    return BillingMessageType(valueOfName(name, kBillingMessageTypeNames, 0));
}
