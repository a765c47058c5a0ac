/*
 * Stores the translation settings of a room: whether translation is available, whether it is
 * enabled, and the language code. Bad arguments or an unknown room end the event before the
 * language registry is touched.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/RoomTranslationLanguageCodeRegistry.h"
#include "model_core/model_entities/RoomTranslationSettings.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void RoomTranslationStateChangedEvent::execute()
{
    qint64 roomId = 0;
    bool isAvailable = false;
    QString languageCode;
    bool isEnabled = false;
    if (!m_args.getInt64(0, &roomId) || !m_args.getBool(1, &isAvailable) || !m_args.get(2, &languageCode)
        || !m_args.getBool(3, &isEnabled)) {
        logInvalidArgs(m_args);
        return;
    }
    Room* pRoom = m_pModel->roomPool()->roomByRoomId(roomId);
    if (!pRoom) {
        qWarning() << "Room not found by roomId=" << roomId;
        return;
    }
    RoomTranslationLanguageCodeRegistry* pRegistry = RoomTranslationLanguageCodeRegistry::instance();
    // The registry is a shared instance, so a code new to it is added once, before the room gets
    // settings that refer to it.
    if (!pRegistry->contains(languageCode)) {
        pRegistry->addLanguageCode(languageCode);
    }
    // The enabled flag is argument 3 but goes before the language code here.
    pRoom->setTranslationSettings(RoomTranslationSettings(isAvailable, isEnabled, languageCode));
}

} // namespace chat_server_event_handler_impl
