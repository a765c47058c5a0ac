/*
 * Supplies the wording of the controller's notices to the operator in German, English, French,
 * Russian and Chinese, with one entry for each accessor declared in the header. The texts are
 * templates: four of the five hold a %1 that has to be filled, for example with QString::arg,
 * before the notice is shown.
 */
#include "controller/impl/ControllerPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// The placeholders have to agree across the languages: a translation that lost its %1 would drop
// the login, nickname or message text from the notice, and QString::arg would warn at run time.
// The quotation marks around %1 belong to the phrase, so the bare value is passed in: the nickname
// Ann gives Visitor call ignored. Nickname: "Ann".
OC_PHRASE(ControllerPhrases, chatInvitationIsBlocked, .de = "Chat-Einladung ist gesperrt",
          .en = "Chat invitation is blocked", .fr = "L'invitation au chat est bloquée",
          .ru = "Приглашение в чат заблокировано", .zh = "聊天邀请已被阻止")
OC_PHRASE(ControllerPhrases, chatInvitationFeatureIsBlockedForAccount,
          .de = "Die Chat-Einladung ist für das Konto gesperrt: \"%1\".",
          .en = "Chat invitation feature is blocked for account: \"%1\".",
          .fr = "La fonction d'invitation au chat est bloquée pour le compte : \"%1\".",
          .ru = "Функция приглашения в чат заблокирована для учётной записи: \"%1\".", .zh = "该账户的聊天邀请功能已被阻止：\"%1\"。")
OC_PHRASE(ControllerPhrases, visitorCallIgnored, .de = "Besucheranruf ignoriert. Spitzname: \"%1\".",
          .en = "Visitor call ignored. Nickname: \"%1\".", .fr = "Appel du visiteur ignoré. Pseudo : \"%1\".",
          .ru = "Вызов посетителя проигнорирован. Ник: \"%1\".", .zh = "已忽略访客呼叫。昵称：\"%1\"。")
OC_PHRASE(ControllerPhrases, messageMayNotHaveBeenDelivered,
          .de = "Ihre Nachricht hat den Chat-Server möglicherweise nicht erreicht. Sie steht wieder im Editor ihres Chats: \"%1\"",
          .en = "Your message may not have reached the chat server. It is back in its chat's editor: \"%1\"",
          .fr = "Votre message n'a peut-être pas atteint le serveur de chat. Il est de retour dans l'éditeur de son chat : \"%1\"",
          .ru = "Ваше сообщение, возможно, не дошло до чат-сервера. Оно снова в редакторе своего чата: \"%1\"",
          .zh = "您的消息可能未送达聊天服务器。它已回到其聊天的编辑框中：\"%1\"")
OC_PHRASE(ControllerPhrases, invitationMayNotHaveBeenDelivered,
          .de = "Ihre Chat-Einladung hat den Chat-Server möglicherweise nicht erreicht. Der ganze Text: \"%1\"",
          .en = "Your chat invitation may not have reached the chat server. The whole text: \"%1\"",
          .fr = "Votre invitation au chat n'a peut-être pas atteint le serveur de chat. Le texte entier : \"%1\"",
          .ru = "Ваше приглашение в чат, возможно, не дошло до чат-сервера. Весь текст: \"%1\"",
          .zh = "您的聊天邀请可能未送达聊天服务器。全文：\"%1\"")
