/*
 * Rebuilds the operator's own permissions from a count followed by name and value pairs. The pairs
 * are first gathered in a hash, and the permission setters run only after the last name has been
 * read. Most permissions depend on the name being present, while canned response updates and chat
 * supervision also use the value.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

#include <QHash>

namespace chat_server_event_handler_impl {

// Sets the permissions as a whole: every permission the event does not name
// is switched off. A list that cannot be read switches all of them off.
void OperatorPermissionsEvent::execute()
{
    MyOperatorPermissions* pPermissions = m_pModel->myOperatorPermissions();
    int count = 0;
    if (!m_args.getInt32(0, &count) || count == 0) {
        pPermissions->reset();
        return;
    }
    QHash<QString, QString> valueByName;
    for (int i = 0; i < count; ++i) {
        QString name;
        // Argument 0 is the count, so pair i has its name at 1 + 2 * i and its value at 2 + 2 * i:
        // for i = 1 these are 3 and 4.
        if (!m_args.get(1 + 2 * i, &name)) {
            pPermissions->reset();
            return;
        }
        QString value;
        // The result is ignored on purpose of the lookup below: a name without a readable value
        // still counts as present.
        m_args.get(2 + 2 * i, &value);
        // A repeated name keeps its last value.
        valueByName.insert(name, value);
    }
    pPermissions->setAutoAcceptChats(valueByName.contains(QStringLiteral("auto-accept-chats")));
    pPermissions->setBlockVisitors(valueByName.contains(QStringLiteral("block-visitors")));
    pPermissions->setMonitorChats(valueByName.contains(QStringLiteral("monitor-chats")));
    // Without the permission, the rooms held only as Monitor are removed from the pool.
    if (!pPermissions->canMonitorChats()) {
        RoomPool* pRoomPool = m_pModel->roomPool();
        for (Room* pRoom : pRoomPool->roomsByRelationType(RoomRelationType(RoomRelationType::Monitor))) {
            pRoomPool->deleteRoom(pRoom->roomId());
        }
    }
    // The value is searched for owner words regardless of case: "Operator,Company" allows operator
    // and company responses but not department ones. A missing name gives an empty text and
    // switches all three off.
    const QString cannedResponseOwners = valueByName.value(QStringLiteral("update-canned-responses")).toLower();
    pPermissions->setUpdateOperatorCannedResponses(cannedResponseOwners.contains(QLatin1String("operator")));
    pPermissions->setUpdateDepartmentCannedResponses(cannedResponseOwners.contains(QLatin1String("department")));
    pPermissions->setUpdateCompanyCannedResponses(cannedResponseOwners.contains(QLatin1String("company")));
    pPermissions->setDeleteMessages(valueByName.contains(QStringLiteral("delete-messages")));
    pPermissions->setEditMessages(valueByName.contains(QStringLiteral("edit-messages")));
    pPermissions->setSuperviseChats(valueByName.value(QStringLiteral("supervise-chats")));
}

} // namespace chat_server_event_handler_impl
