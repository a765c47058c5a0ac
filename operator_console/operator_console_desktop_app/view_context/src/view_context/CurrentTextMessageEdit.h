#pragma once

#include <QMetaType>
#include <QString>

// The own text message that the operator is editing, by room and message id;
// the default value is null (no edit).
class CurrentTextMessageEdit
{
public:
    CurrentTextMessageEdit() = default;
    CurrentTextMessageEdit(qint64 roomId, qint64 textMessageId)
        : m_isNull(false)
        , m_roomId(roomId)
        , m_textMessageId(textMessageId)
    {
    }

    bool isNull() const { return m_isNull; }
    qint64 roomId() const { return m_roomId; }
    qint64 textMessageId() const { return m_textMessageId; }

    QString toString() const;

    bool operator==(const CurrentTextMessageEdit& other) const = default;

private:
    bool m_isNull = true;
    qint64 m_roomId = 0;
    qint64 m_textMessageId = 0;
};

Q_DECLARE_METATYPE(CurrentTextMessageEdit)
