/*
 * Stores one reported state of an operator, compares two such states field by field and prints
 * them for logs. Nothing is checked or derived on the way in.
 */
#include "model_core/model_entities/Operator.h"

Operator::Operator(qint64 operatorNumber, qint64 operatorSessionId, const QString& login, const QString& nickName,
                   const QString& fullName, const QString& email, const QString& departments, int roomCount,
                   OperatorPresenceStatus presenceStatus)
    : m_operatorNumber(operatorNumber)
    , m_operatorSessionId(operatorSessionId)
    , m_login(login)
    , m_nickName(nickName)
    , m_fullName(fullName)
    , m_email(email)
    , m_departments(departments)
    , m_roomCount(roomCount)
    , m_presenceStatus(presenceStatus)
{
}

bool Operator::operator==(const Operator& other) const
{
    // This compares the full state, not the identity: the same operator with another room count or
    // presence is unequal. To find the same operator in two reports, compare operatorNumber
    // instead.
    return m_operatorNumber == other.m_operatorNumber && m_operatorSessionId == other.m_operatorSessionId
        && m_login == other.m_login && m_nickName == other.m_nickName && m_fullName == other.m_fullName
        && m_email == other.m_email && m_departments == other.m_departments && m_roomCount == other.m_roomCount
        && m_presenceStatus == other.m_presenceStatus;
}

QString Operator::toString() const
{
    // All nine values go into one arg call, so percent signs in names are not taken for markers.
    return QStringLiteral("Operator[m_operatorNumber=%1, m_operatorSessionId=%2, m_login=%3, m_nickName=%4, "
                          "m_fullName=%5, m_email=%6, m_departments=%7, m_roomCount=%8, m_presenceStatus=%9]")
        .arg(QString::number(m_operatorNumber), QString::number(m_operatorSessionId), m_login, m_nickName,
             m_fullName, m_email, m_departments, QString::number(m_roomCount), m_presenceStatus.toString());
}
