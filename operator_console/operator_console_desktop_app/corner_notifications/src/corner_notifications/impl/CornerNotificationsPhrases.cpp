/*
 * Defines the corner notification texts in German, English, French, Russian, Vietnamese and
 * Chinese. Each OC_PHRASE entry gives the class, the accessor and one text per language, while two
 * accessors borrow their wording from other phrase classes.
 */
#include "corner_notifications/impl/CornerNotificationsPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "config/ConfigPhrases.h"

// The languages are written as designated initializers, which C++ requires in the order the fields
// are declared, so a new entry should keep the order used here. A text with %1 needs the marker in
// every language, or QString::arg() has nowhere to put the value.
OC_PHRASE(CornerNotificationsPhrases, newVisitor, .de = "Neuer Besucher", .en = "New Visitor", .fr = "Nouveau visiteur",
          .ru = "Новый посетитель", .vi = "Khách truy cập mới", .zh = "新访客")
OC_PHRASE(CornerNotificationsPhrases, show, .de = "Anzeigen", .en = "Show", .fr = "Afficher", .ru = "Показать",
          .vi = "Hiển thị", .zh = "显示")
OC_PHRASE(CornerNotificationsPhrases, ipAddress, .de = "IP-Adresse:", .en = "IP address:", .fr = "Adresse IP :",
          .ru = "IP-адрес:", .vi = "Địa chỉ IP:", .zh = "IP 地址：")
OC_PHRASE(CornerNotificationsPhrases, newVisitorsEnterTheSite, .de = "%1 neue Besucher betreten die Website.",
          .en = "%1 new visitors enter the site.", .fr = "%1 nouveaux visiteurs arrivent sur le site.",
          .ru = "%1 новых посетителей зашли на сайт.", .vi = "%1 khách truy cập mới vào trang web.",
          .zh = "%1 位新访客进入网站。")
OC_PHRASE(CornerNotificationsPhrases, messageFrom, .de = "Nachricht von %1", .en = "Message from %1",
          .fr = "Message de %1", .ru = "Сообщение от %1", .vi = "Tin nhắn từ %1", .zh = "来自 %1 的消息")

const QString& CornerNotificationsPhrases::systemMessage()
{
    // Shared wording: a change to the phrase in ConfigPhrases shows up in the notifications too.
    return ConfigPhrases::systemMessage();
}

const QString& CornerNotificationsPhrases::room()
{
    return ViewCommonsPhrases::room();
}

// Filled with 42, visitorIsCalling reads "Visitor 42 is calling...". operatorIsNow is left open in
// each language, as in "Operator Ann is now", so the new state has to be shown after it.
OC_PHRASE(CornerNotificationsPhrases, incomingCall, .de = "Eingehender Anruf", .en = "Incoming Call",
          .fr = "Appel entrant", .ru = "Входящий вызов", .vi = "Cuộc gọi đến", .zh = "来电")
OC_PHRASE(CornerNotificationsPhrases, accept, .de = "Annehmen", .en = "Accept", .fr = "Accepter", .ru = "Принять",
          .vi = "Chấp nhận", .zh = "接受")
OC_PHRASE(CornerNotificationsPhrases, deny, .de = "Ablehnen", .en = "Deny", .fr = "Refuser", .ru = "Отклонить",
          .vi = "Từ chối", .zh = "拒绝")
OC_PHRASE(CornerNotificationsPhrases, visitorIsCalling, .de = "Besucher %1 ruft an...",
          .en = "Visitor %1 is calling...", .fr = "Le visiteur %1 appelle...", .ru = "Посетитель %1 вызывает...",
          .vi = "Khách %1 đang gọi...", .zh = "访客 %1 正在呼叫...")
OC_PHRASE(CornerNotificationsPhrases, operatorCallFromRoom, .de = "Operator-Anruf aus Raum %1",
          .en = "Operator call from room %1", .fr = "Appel d'opérateur depuis le salon %1",
          .ru = "Вызов оператора из комнаты %1", .vi = "Cuộc gọi của nhân viên từ phòng %1", .zh = "来自房间 %1 的客服呼叫")
OC_PHRASE(CornerNotificationsPhrases, operatorIsNow, .de = "Operator %1 ist jetzt", .en = "Operator %1 is now",
          .fr = "L'opérateur %1 est maintenant", .ru = "Оператор %1 теперь", .vi = "Nhân viên %1 hiện",
          .zh = "客服 %1 现在")
