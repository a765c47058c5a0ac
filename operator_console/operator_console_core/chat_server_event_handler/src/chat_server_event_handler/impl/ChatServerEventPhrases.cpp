/*
 * Defines the phrase functions of ChatServerEventPhrases, each with its text in German, English,
 * French, Russian and Chinese.
 */
#include "chat_server_event_handler/impl/ChatServerEventPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

namespace chat_server_event_handler_impl {

// Every language's text has to keep its %1, or the visitor's name has no place to go. Designated
// initialisers must follow the order in which the fields are declared, so keep de, en, fr, ru, zh.
OC_PHRASE(ChatServerEventPhrases, visitorIsCalling, .de = "Besucher %1 ruft an...", .en = "Visitor %1 is calling...",
          .fr = "Le visiteur %1 appelle...", .ru = "Посетитель %1 вызывает...", .zh = "访问者 %1 正在呼叫...")
OC_PHRASE(ChatServerEventPhrases, visitorNickname, .de = "Name des Besuchers:", .en = "Visitor nickname:",
          .fr = "Pseudonyme du visiteur :", .ru = "Имя посетителя:", .zh = "访问者昵称：")
OC_PHRASE(ChatServerEventPhrases, visitorCallAcceptedByOtherOperator,
          .de = "Besucheranruf wurde von einem anderen Operator angenommen.",
          .en = "Visitor call accepted by other operator.", .fr = "Appel du visiteur accepté par un autre agent.",
          .ru = "Звонок посетителя принят другим оператором.", .zh = "访问者呼叫已被其他操作员接受。")

} // namespace chat_server_event_handler_impl
