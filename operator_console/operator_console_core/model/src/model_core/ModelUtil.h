#pragma once

#include <QString>

// The model's shared "not found" texts for log lines of failed lookups.
class ModelUtil
{
public:
    static QString roomNotFoundText(qint64 roomId);
    static QString textMessageNotFoundText(qint64 textMessageId);
    static QString talkerNotFoundText(qint64 sessionId);
    static QString visitorNotFoundText(qint64 visitorId);
    static QString operatorNotFoundText(qint64 operatorNumber);
};
