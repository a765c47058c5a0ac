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
    static const Tr tr{
        {Tr::English, "Visitor call ignored. Nickname: \"%1\"."},
        {Tr::German, "Besucheranruf ignoriert. Spitzname: \"%1\"."},
        {Tr::French, "Appel du visiteur ignoré. Pseudo : \"%1\"."},
        {Tr::Russian, "Вызов посетителя проигнорирован. Ник: \"%1\"."},
        {Tr::Chinese, "已忽略访客呼叫。昵称：\"%1\"。"},
    };
    return tr.text();
}
