/*
 * Defines the model's user-visible phrases, one OC_PHRASE entry per accessor of ModelPhrases. Each
 * entry names the class, the accessor and the text in German, English, French, Russian and
 * Chinese. Callers deal only with the accessor, and the translations stay side by side here. Two
 * phrases, operatorIsNow and unsentMessageOfClosedChat, are patterns whose "%1" the caller has to
 * fill in.
 */
#include "model_core/model_entities/impl/ModelPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// A new phrase needs its accessor declared in the header under the same name. Keep the languages
// in the order de, en, fr, ru, zh, since C++ designated initializers must follow the declaration
// order of the fields. Where a phrase has "%1", each translation must keep it, though its place
// may differ: English has "Operator %1 is now", German "Mitarbeiterstatus %1:". The title and the
// text about not being able to initiate a proactive chat are separate entries although their
// German, French and Chinese wordings are the same, because the English and Russian ones differ.
OC_PHRASE(ModelPhrases, online, .de = "Online", .en = "Online", .fr = "En ligne", .ru = "В сети", .zh = "在线")
OC_PHRASE(ModelPhrases, offline, .de = "Offline", .en = "Offline", .fr = "Hors ligne", .ru = "Не в сети", .zh = "离线")
OC_PHRASE(ModelPhrases, away, .de = "Abwesend", .en = "Away", .fr = "Absent", .ru = "Нет на месте", .zh = "离开")
OC_PHRASE(ModelPhrases, visitorCallMissed, .de = "Besucheranruf wurde verpasst.", .en = "Visitor call missed.",
          .fr = "Appel du visiteur manqué.", .ru = "Звонок посетителя пропущен.", .zh = "访问者丢失。")
OC_PHRASE(ModelPhrases, visitorCallAccepted, .de = "Besucherruf wurde angenommen.", .en = "Visitor call accepted.",
          .fr = "Appel du visiteur accepté.", .ru = "Звонок посетителя принят.", .zh = "访问者呼叫已接受。")
OC_PHRASE(ModelPhrases, nickname, .de = "Name:", .en = "Nickname:", .fr = "Pseudonyme :", .ru = "Имя:", .zh = "昵称：")
OC_PHRASE(ModelPhrases, operatorIsNow, .de = "Mitarbeiterstatus %1:", .en = "Operator %1 is now", .fr = "Agent %1 est",
          .ru = "Статус оператора %1:", .zh = "操作员 %1 现在")
OC_PHRASE(ModelPhrases, cannotInitiateProactiveChatTitle, .de = "Senden der Chat-Einladung ist unmöglich",
          .en = "Cannot Initiate Proactive Chat", .fr = "Impossible d'initier un chat proactif",
          .ru = "Невозможно инициировать приглашение в чат", .zh = "无法启动主动聊天")
OC_PHRASE(ModelPhrases, proactiveChatNotPossibleWhenAway,
          .de = "Es ist unmöglich eine Chat-Einladung zu senden, wenn sich die Operatorkonsole im Abwesenheitsstatus befindet",
          .en = "Initiating Proactive Chat is not possible when Operator Console is in Away status.",
          .fr = "Il n'est pas possible d'initier un chat proactif lorsque le statut de l'App d'Agent est Absent.",
          .ru = "Приглашение в чат невозможно когда Консоль Оператора в режиме \"Нет на месте\".",
          .zh = "当操作员控制台处于离开状态时，无法启动主动聊天。")
OC_PHRASE(ModelPhrases, changeConsoleStatusToOnlineFirst, .de = "Bitte ändern Sie den Konsolenstatus zuerst auf Online",
          .en = "Please change the console status to Online first.", .fr = "Veuillez d'abord passer en mode En ligne.",
          .ru = "Пожалуйста, сначала переключитесь в режим \"В сети\".", .zh = "请先将控制台状态更改为在线。")
OC_PHRASE(ModelPhrases, cannotInitiateProactiveChat, .de = "Senden der Chat-Einladung ist unmöglich",
          .en = "Cannot initiate proactive chat.", .fr = "Impossible d'initier un chat proactif",
          .ru = "Невозможно инициировать приглашение в чат.", .zh = "无法启动主动聊天")
OC_PHRASE(ModelPhrases, visitorAlreadyChatting, .de = "Dieser Besucher chattet bereits mit einem anderen Operator",
          .en = "This visitor is already chatting with other operator(s).",
          .fr = "Ce visiteur est déjà en chat avec un autre agent.",
          .ru = "Этот посетитель уже в чате с другим оператором.", .zh = "此访问者已在与其他操作员聊天。")
OC_PHRASE(ModelPhrases, unsentMessageOfClosedChat,
          .de = "Ihre Nachricht wurde nicht gesendet, und ihr Chat ist geschlossen. Der ganze Text: \"%1\"",
          .en = "Your message was not sent, and its chat has closed. The whole text: \"%1\"",
          .fr = "Votre message n'a pas été envoyé et son chat est fermé. Le texte entier : \"%1\"",
          .ru = "Ваше сообщение не отправлено, а его чат закрыт. Весь текст: \"%1\"",
          .zh = "您的消息未发送，其聊天已关闭。全文：\"%1\"")
