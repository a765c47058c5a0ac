/*
 * Builds the log texts for failed lookups, each from a fixed prefix naming the key and the number
 * that was looked for.
 */
#include "model_core/ModelUtil.h"

namespace model_util_cpp {

// Ends the text with a full stop: number 42 with the room prefix gives "Room not found by
// roomId=42." The prefix is read as Latin-1, so keep it to that character set.
QString notFoundText(const char* prefix, qint64 number)
{
    return QLatin1String(prefix) + QString::number(number) + QLatin1Char('.');
}

} // namespace model_util_cpp

QString ModelUtil::roomNotFoundText(qint64 roomId)
{
    using namespace model_util_cpp;
    return notFoundText("Room not found by roomId=", roomId);
}

QString ModelUtil::textMessageNotFoundText(qint64 textMessageId)
{
    using namespace model_util_cpp;
    return notFoundText("TextMessage not found by textMessageId=", textMessageId);
}

QString ModelUtil::talkerNotFoundText(qint64 sessionId)
{
    using namespace model_util_cpp;
    return notFoundText("Talker not found by sessionId=", sessionId);
}

QString ModelUtil::visitorNotFoundText(qint64 visitorId)
{
    using namespace model_util_cpp;
    return notFoundText("Visitor not found by visitorId=", visitorId);
}

QString ModelUtil::operatorNotFoundText(qint64 operatorNumber)
{
    using namespace model_util_cpp;
    return notFoundText("Operator not found by operatorNumber=", operatorNumber);
}
