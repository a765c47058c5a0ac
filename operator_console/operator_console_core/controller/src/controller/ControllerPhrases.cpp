/*
 * Supplies the controller's user-visible texts in five languages. Each method keeps its
 * translations in a function-local static table, built on the first call, and asks that table for
 * the text at every call. Where a text holds %1, the method returns it unfilled and the caller
 * puts in the value with arg().
 */
#include "controller/ControllerPhrases.h"

#include "internationalization/Tr.h"

QString ControllerPhrases::chatInvitationIsBlocked()
{
    static const Tr tr{
        {Tr::English, "Chat invitation is blocked"},
        {Tr::German, "Chat-Einladung ist gesperrt"},
        {Tr::French, "L'invitation au chat est bloquée"},
        {Tr::Russian, "Приглашение в чат заблокировано"},
        {Tr::Chinese, "聊天邀请已被阻止"},
    };
    return tr.text();
}

QString ControllerPhrases::chatInvitationFeatureIsBlockedForAccount()
{
    // %1 takes the company login.
    static const Tr tr{
        {Tr::English, "Chat invitation feature is blocked for account: \"%1\"."},
        {Tr::German, "Die Chat-Einladung ist für das Konto gesperrt: \"%1\"."},
        {Tr::French, "La fonction d'invitation au chat est bloquée pour le compte : \"%1\"."},
        {Tr::Russian, "Функция приглашения в чат заблокирована для учётной записи: \"%1\"."},
        {Tr::Chinese, "该账户的聊天邀请功能已被阻止：\"%1\"。"},
    };
    return tr.text();
}

QString ControllerPhrases::visitorCallIgnored()
{
    // %1 takes the nickname of the visitor whose call was left unanswered.
    static const Tr tr{
        {Tr::English, "Visitor call ignored. Nickname: \"%1\"."},
        {Tr::German, "Besucheranruf ignoriert. Spitzname: \"%1\"."},
        {Tr::French, "Appel du visiteur ignoré. Pseudo : \"%1\"."},
        {Tr::Russian, "Вызов посетителя проигнорирован. Ник: \"%1\"."},
        {Tr::Chinese, "已忽略访客呼叫。昵称：\"%1\"。"},
    };
    return tr.text();
}

QString ControllerPhrases::messageMayNotHaveBeenDelivered()
{
    // %1 takes the start of the message, already shortened by the caller. The wording stays
    // uncertain because an undelivered message may still have arrived.
    static const Tr tr{
        {Tr::English, "Your message may not have reached the chat server. Please send it again: \"%1\""},
        {Tr::German, "Ihre Nachricht hat den Chat-Server möglicherweise nicht erreicht. Bitte senden Sie sie erneut: \"%1\""},
        {Tr::French, "Votre message n'a peut-être pas atteint le serveur de chat. Veuillez l'envoyer à nouveau : \"%1\""},
        {Tr::Russian, "Ваше сообщение, возможно, не дошло до чат-сервера. Пожалуйста, отправьте его ещё раз: \"%1\""},
        {Tr::Chinese, "您的消息可能未送达聊天服务器。请重新发送：\"%1\""},
    };
    return tr.text();
}
