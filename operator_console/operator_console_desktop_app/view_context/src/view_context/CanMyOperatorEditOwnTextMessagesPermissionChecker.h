#pragma once

#include <QString>

class ViewContext;

// Whether the operator may edit one of the own text messages of a room now:
// only while logged in with the console state loaded, with the
// "edit-messages" permission, in a room the operator talks in, and only the
// three latest own messages. A refusal carries the text to show, or an empty
// text where nothing is to be said.
class CanMyOperatorEditOwnTextMessagesPermissionChecker
{
public:
    static CanMyOperatorEditOwnTextMessagesPermissionChecker createFrom(ViewContext* viewContext, qint64 roomId,
                                                                        qint64 textMessageId);

    bool isAllowed() const { return m_isAllowed; }
    const QString& reason() const { return m_reason; }

    // How many of the latest own messages of a room may be edited.
    static constexpr int kEditableLatestMessages = 3;

private:
    CanMyOperatorEditOwnTextMessagesPermissionChecker(bool isAllowed, const QString& reason)
        : m_isAllowed(isAllowed)
        , m_reason(reason)
    {
    }

    bool m_isAllowed;
    QString m_reason;
};
