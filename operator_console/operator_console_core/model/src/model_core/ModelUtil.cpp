#include "model_core/ModelUtil.h"

namespace {

QString notFoundText(const char* prefix, qint64 number)
{
    return QLatin1String(prefix) + QString::number(number) + QLatin1Char('.');
}

} // namespace

QString ModelUtil::roomNotFoundText(qint64 roomId)
{
    return notFoundText("Room not found by roomId=", roomId);
}

QString ModelUtil::textMessageNotFoundText(qint64 textMessageId)
{
    return notFoundText("TextMessage not found by textMessageId=", textMessageId);
}

QString ModelUtil::talkerNotFoundText(qint64 sessionId)
{
    return notFoundText("Talker not found by sessionId=", sessionId);
}

QString ModelUtil::visitorNotFoundText(qint64 visitorId)
{
    return notFoundText("Visitor not found by visitorId=", visitorId);
}

QString ModelUtil::operatorNotFoundText(qint64 operatorNumber)
{
    return notFoundText("Operator not found by operatorNumber=", operatorNumber);
}
