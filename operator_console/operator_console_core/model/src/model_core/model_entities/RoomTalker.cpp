/*
 * Builds the filled form of a room participant and dumps its fields as text.
 */
#include "model_core/model_entities/RoomTalker.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/prime/ToStringHelper.h"

// A talker built here is non-null even with session id 0 or an empty nickname; the null talker
// comes from the default constructor, which leaves m_isNull true.
RoomTalker::RoomTalker(qint64 sessionId, const QString& nickName, const TalkerDetails& talkerDetails, bool isOnline)
    : m_isNull(false)
    , m_sessionId(sessionId)
    , m_nickName(nickName)
    , m_talkerDetails(talkerDetails)
    , m_isOnline(isOnline)
{
}

QString RoomTalker::toString() const
{
    ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QStringLiteral("RoomTalker::toString")));
    helper.add(QStringLiteral("m_isNull"), m_isNull);
    helper.add(QStringLiteral("m_sessionId"), m_sessionId);
    helper.add(QStringLiteral("m_nickName"), m_nickName);
    // The details are turned into text first, and the label names that call.
    helper.add(QStringLiteral("m_talkerDetails.toString()"), m_talkerDetails.toString());
    helper.add(QStringLiteral("m_isOnline"), m_isOnline);
    return helper.toString();
}
