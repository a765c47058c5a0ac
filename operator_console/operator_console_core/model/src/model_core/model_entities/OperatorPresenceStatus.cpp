/*
 * Gives a presence value a fixed name from a table and a translated text from the phrases, and
 * checks numbers from the server against the table. A new status needs a table entry and a case in
 * the switch.
 */
#include "model_core/model_entities/OperatorPresenceStatus.h"

#include "model_core/model_entities/impl/EnumNames.h"
#include "model_core/model_entities/impl/ModelPhrases.h"

using namespace model_entities_impl;

namespace operator_presence_status_cpp {

const EnumName kOperatorPresenceStatusNames[] = {
    {OperatorPresenceStatus::Online, "Online"},
    {OperatorPresenceStatus::Offline, "Offline"},
    {OperatorPresenceStatus::Away, "Away"},
};

} // namespace operator_presence_status_cpp

QString OperatorPresenceStatus::name() const
{
    using namespace operator_presence_status_cpp;
    return nameOfValue(m_value, kOperatorPresenceStatusNames);
}

QString OperatorPresenceStatus::displayName() const
{
    switch (m_value) {
    case Online:
        return ModelPhrases::online();
    case Offline:
        return ModelPhrases::offline();
    case Away:
        return ModelPhrases::away();
    // Reached by values outside the enum, such as the constructor's default 0, which has no
    // phrase.
    default:
        return name();
    }
}

QString OperatorPresenceStatus::toString() const
{
    // Uses the translated text, so the output changes with the display language; use name() where
    // a stable text is needed.
    return QStringLiteral("OperatorPresenceStatus[m_value=") + displayName() + QStringLiteral("]");
}

OperatorPresenceStatus OperatorPresenceStatus::fromInt(int number)
{
    using namespace operator_presence_status_cpp;
    // The fallback 1 is Online.
    return OperatorPresenceStatus(checkedValue(number, kOperatorPresenceStatusNames, 1, "Unexpected value:"));
}
