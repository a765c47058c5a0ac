/*
 * Holds the permissions as plain flags and one text, which callers set one at a time and read back
 * through the getters. The setters share one path that ignores an unchanged value, so repeating a
 * grant costs no event. The event carries no detail of what changed; listeners read the getters
 * again.
 */
#pragma once

#include <QObject>
#include <QString>

class Model;

// What the logged-in operator may do, as the chat server grants it. Every
// change is announced on the model.
class MyOperatorPermissions : public QObject
{
    Q_OBJECT

public:
    // The model becomes the parent and must not be null, because the constructor's reset already
    // announces on it.
    explicit MyOperatorPermissions(Model* model);

    void setAutoAcceptChats(bool value) { setFlag(m_autoAcceptChats, value); }
    void setBlockVisitors(bool value) { setFlag(m_blockVisitors, value); }
    void setMonitorChats(bool value) { setFlag(m_monitorChats, value); }
    void setUpdateOperatorCannedResponses(bool value) { setFlag(m_updateOperatorCannedResponses, value); }
    void setUpdateDepartmentCannedResponses(bool value) { setFlag(m_updateDepartmentCannedResponses, value); }
    void setUpdateCompanyCannedResponses(bool value) { setFlag(m_updateCompanyCannedResponses, value); }
    void setDeleteMessages(bool value) { setFlag(m_deleteMessages, value); }
    void setEditMessages(bool value) { setFlag(m_editMessages, value); }
    // Does for the text what setFlag does for the flags: an equal value is dropped silently.
    void setSuperviseChats(const QString& value);

    bool canAutoAcceptChats() const { return m_autoAcceptChats; }
    bool canBlockVisitors() const { return m_blockVisitors; }
    bool canMonitorChats() const { return m_monitorChats; }
    bool canUpdateOperatorCannedResponses() const { return m_updateOperatorCannedResponses; }
    bool canUpdateDepartmentCannedResponses() const { return m_updateDepartmentCannedResponses; }
    bool canUpdateCompanyCannedResponses() const { return m_updateCompanyCannedResponses; }
    bool canDeleteMessages() const { return m_deleteMessages; }
    bool canEditMessages() const { return m_editMessages; }
    const QString& superviseChats() const { return m_superviseChats; }

    // Withdraws every permission and announces it, changed or not.
    void reset();

private:
    // Takes the member itself by reference, so one comparison and one announcement serve all the
    // boolean setters. Pass a member, not a copy, or the change is lost.
    void setFlag(bool& flag, bool value);
    void emitChanged();

    // Not owned; as the QObject parent, the model deletes this object.
    Model* m_model;
    bool m_autoAcceptChats = false;
    bool m_blockVisitors = false;
    bool m_monitorChats = false;
    bool m_updateOperatorCannedResponses = false;
    bool m_updateDepartmentCannedResponses = false;
    bool m_updateCompanyCannedResponses = false;
    bool m_deleteMessages = false;
    bool m_editMessages = false;
    QString m_superviseChats;
};
