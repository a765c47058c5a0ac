/*
 * Searches the list front to back for a message of a given type.
 */
#include "model_core/model_entities/BillingMessageList.h"

bool BillingMessageList::contains(BillingMessageType type) const
{
    for (const BillingMessage& message : *this) {
        if (message.type() == type) {
            return true;
        }
    }
    return false;
}

const BillingMessage& BillingMessageList::messageByType(BillingMessageType type) const
{
    for (const BillingMessage& message : *this) {
        if (message.type() == type) {
            return message;
        }
    }
    // Shared by all misses, so the returned reference stays valid; a reference to a list element
    // lasts only while the list is unchanged.
    static const BillingMessage defaultMessage;
    return defaultMessage;
}
