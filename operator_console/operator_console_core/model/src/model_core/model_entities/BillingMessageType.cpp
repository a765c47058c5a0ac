/*
 * Ties billing message type values to their fixed names through one table, used for both
 * directions, so a new type needs an entry here to be named and parsed.
 */
#include "model_core/model_entities/BillingMessageType.h"

#include "model_core/model_entities/impl/EnumNames.h"

using namespace model_entities_impl;

namespace billing_message_type_cpp {

const EnumName kBillingMessageTypeNames[] = {
    {BillingMessageType::Default, "default"},
    {BillingMessageType::Custom, "custom"},
};

} // namespace billing_message_type_cpp

QString BillingMessageType::name() const
{
    using namespace billing_message_type_cpp;
    return nameOfValue(m_value, kBillingMessageTypeNames);
}

QString BillingMessageType::toString() const
{
    // The printed prefix is MessageType, shorter than the class name, which matters when searching
    // logs.
    return QStringLiteral("MessageType[m_value=") + name() + QStringLiteral("]");
}

BillingMessageType BillingMessageType::fromName(const QString& name)
{
    using namespace billing_message_type_cpp;
    // The 0 is passed as the fallback value for a name the table lacks.
    return BillingMessageType(valueOfName(name, kBillingMessageTypeNames, 0));
}
