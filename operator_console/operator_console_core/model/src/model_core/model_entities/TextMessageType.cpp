#include "model_core/model_entities/TextMessageType.h"

#include "model_core/model_entities/EnumNames.h"

using namespace model_entities_impl;

namespace {

const EnumName kTextMessageTypeNames[] = {
    {TextMessageType::System, "system"},
    {TextMessageType::Visitor, "visitor"},
    {TextMessageType::Operator, "operator"},
};

} // namespace

QString TextMessageType::name() const
{
    return nameOfValue(m_value, kTextMessageTypeNames);
}

QString TextMessageType::toString() const
{
    return QStringLiteral("MessageType[m_value=") + name() + QStringLiteral("]");
}

TextMessageType TextMessageType::fromName(const QString& name)
{
    return TextMessageType(valueOfName(name, kTextMessageTypeNames, 0));
}
