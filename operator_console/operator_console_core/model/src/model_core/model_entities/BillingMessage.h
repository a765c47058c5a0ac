/*
 * Pairs a billing message type with its text, both fixed at construction and read through
 * accessors.
 */
#pragma once

#include "model_core/model_entities/BillingMessageType.h"

#include <QString>

// A billing notice of the server for the operator.
class BillingMessage
{
public:
    BillingMessage() = default;
    BillingMessage(BillingMessageType type, const QString& text)
        : m_type(type)
        , m_text(text)
    {
    }

    BillingMessageType type() const { return m_type; }
    const QString& text() const { return m_text; }

private:
    // A default-constructed message has type 0 and empty text, which BillingMessageList hands out
    // when nothing matches.
    BillingMessageType m_type = BillingMessageType(0);
    QString m_text;
};
