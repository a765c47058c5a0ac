/*
 * Describes an operator's identity, contact texts, room count and presence as a value that is set
 * once by the constructor and then only read or replaced as a whole. It has no null state and no
 * default constructor, so a missing operator has to be expressed by other means, such as a null
 * pointer.
 */
#pragma once

#include "model_core/model_entities/OperatorPresenceStatus.h"

#include <QString>

// One operator of the company as the chat server reports it.
class Operator
{
public:
    // The operator number comes before the session id; both have the same type, so a swap compiles
    // silently.
    Operator(qint64 operatorNumber, qint64 operatorSessionId, const QString& login, const QString& nickName,
             const QString& fullName, const QString& email, const QString& departments, int roomCount,
             OperatorPresenceStatus presenceStatus);

    qint64 operatorNumber() const { return m_operatorNumber; }
    qint64 operatorSessionId() const { return m_operatorSessionId; }
    const QString& login() const { return m_login; }
    const QString& nickName() const { return m_nickName; }
    const QString& fullName() const { return m_fullName; }
    const QString& email() const { return m_email; }
    const QString& departments() const { return m_departments; }
    int roomCount() const { return m_roomCount; }
    OperatorPresenceStatus presenceStatus() const { return m_presenceStatus; }

    bool operator==(const Operator& other) const;
    bool operator!=(const Operator& other) const { return !(*this == other); }

    QString toString() const;

private:
    qint64 m_operatorNumber;
    qint64 m_operatorSessionId;
    QString m_login;
    QString m_nickName;
    QString m_fullName;
    QString m_email;
    // One text, not a list.
    QString m_departments;
    int m_roomCount;
    OperatorPresenceStatus m_presenceStatus;
};
