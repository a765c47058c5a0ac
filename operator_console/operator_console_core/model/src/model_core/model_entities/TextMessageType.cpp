/*
 * Converts the author type of a message to its server name and back through one shared table.
 */
#include "model_core/model_entities/TextMessageType.h"

#include "model_core/model_entities/impl/EnumNames.h"

using namespace model_entities_impl;

namespace text_message_type_cpp {

// Both directions read this table, so a value added to the enum needs a row here before name() and
// fromName() know it.
const EnumName kTextMessageTypeNames[] = {
    {TextMessageType::System, "system"},
    {TextMessageType::Visitor, "visitor"},
    {TextMessageType::Operator, "operator"},
};

} // namespace text_message_type_cpp

QString TextMessageType::name() const
{
    using namespace text_message_type_cpp;
    return nameOfValue(m_value, kTextMessageTypeNames);
}

QString TextMessageType::toString() const
{
    // The label is MessageType, so a visitor message gives "MessageType[m_value=visitor]".
    return QStringLiteral("MessageType[m_value=") + name() + QStringLiteral("]");
}

TextMessageType TextMessageType::fromName(const QString& name)
{
    using namespace text_message_type_cpp;
    return TextMessageType(valueOfName(name, kTextMessageTypeNames, 0));
}
