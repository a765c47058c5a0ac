#include "controller/impl/ControllerPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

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
          .de = "Ihre Nachricht hat den Chat-Server möglicherweise nicht erreicht. Bitte senden Sie sie erneut: \"%1\"",
          .en = "Your message may not have reached the chat server. Please send it again: \"%1\"",
          .fr = "Votre message n'a peut-être pas atteint le serveur de chat. Veuillez l'envoyer à nouveau : \"%1\"",
          .ru = "Ваше сообщение, возможно, не дошло до чат-сервера. Пожалуйста, отправьте его ещё раз: \"%1\"",
          .zh = "您的消息可能未送达聊天服务器。请重新发送：\"%1\"")
