#pragma once

#include "model_core/model_entities/BillingMessage.h"

#include <QList>

// The billing notices of the login, at most one per type.
class BillingMessageList : public QList<BillingMessage>
{
public:
    bool contains(BillingMessageType type) const;

    // The first message of that type, or a shared default message (type 0,
    // empty text).
    const BillingMessage& messageByType(BillingMessageType type) const;
};
