/*
 * Supplies the status bar's captions in six languages. Each function keeps its own table, built on
 * the first call, and asks it for the text on every call, so callers should fetch a caption
 * whenever they build a label's text.
 */
#include "status_bar/StatusBarPhrases.h"

#include "internationalization/Tr.h"

const QString& StatusBarPhrases::profile()
{
    // Static because the function hands out a reference, which must stay valid after it returns;
    // the same holds for the tables below.
    static const Tr tr({
        {Tr::English, "Profile:"},
        {Tr::Russian, "Профиль:"},
        {Tr::Chinese, "配置文件："},
        {Tr::German, "Profil:"},
        {Tr::French, "Profil :"},
        {Tr::Vietnamese, "Hồ sơ:"},
    });
    return tr.text();
}

const QString& StatusBarPhrases::myChats()
{
    static const Tr tr({
        {Tr::English, "My Chats:"},
        {Tr::Russian, "Мои чаты:"},
        {Tr::Chinese, "我的聊天："},
        {Tr::German, "Meine Chats:"},
        {Tr::French, "Mes chats :"},
        {Tr::Vietnamese, "Cuộc trò chuyện của tôi:"},
    });
    return tr.text();
}

const QString& StatusBarPhrases::monitoredChats()
{
    static const Tr tr({
        {Tr::English, "Monitored chats:"},
        {Tr::Russian, "Наблюдаемые чаты:"},
        {Tr::Chinese, "监控的聊天："},
        {Tr::German, "Beobachtete Chats:"},
        {Tr::French, "Chats surveillés :"},
        {Tr::Vietnamese, "Cuộc trò chuyện được giám sát:"},
    });
    return tr.text();
}

const QString& StatusBarPhrases::visitors()
{
    // The colon belongs to the caption because its form differs by language, as in Chinese and
    // French. The caller adds only a space and the number, as in "Visitors: 12".
    static const Tr tr({
        {Tr::English, "Visitors:"},
        {Tr::Russian, "Посетители:"},
        {Tr::Chinese, "访客："},
        {Tr::German, "Besucher:"},
        {Tr::French, "Visiteurs :"},
        {Tr::Vietnamese, "Khách truy cập:"},
    });
    return tr.text();
}

const QString& StatusBarPhrases::visitorsLoading()
{
    // A whole phrase of its own, not visitors() with a word added. The label puts the percent
    // after it, as in "Visitors: Loading 40%...".
    static const Tr tr({
        {Tr::English, "Visitors: Loading"},
        {Tr::Russian, "Посетители: загрузка"},
        {Tr::Chinese, "访客：正在加载"},
        {Tr::German, "Besucher: Laden"},
        {Tr::French, "Visiteurs : chargement"},
        {Tr::Vietnamese, "Khách truy cập: Đang tải"},
    });
    return tr.text();
}

const QString& StatusBarPhrases::onlineOperators()
{
    static const Tr tr({
        {Tr::English, "Online Operators:"},
        {Tr::Russian, "Операторы онлайн:"},
        {Tr::Chinese, "在线客服："},
        {Tr::German, "Online-Operatoren:"},
        {Tr::French, "Opérateurs en ligne :"},
        {Tr::Vietnamese, "Nhân viên trực tuyến:"},
    });
    return tr.text();
}

const QString& StatusBarPhrases::status()
{
    // Followed by the name of a presence status, not by a number.
    static const Tr tr({
        {Tr::English, "Status:"},
        {Tr::Russian, "Статус:"},
        {Tr::Chinese, "状态："},
        {Tr::German, "Status:"},
        {Tr::French, "Statut :"},
        {Tr::Vietnamese, "Trạng thái:"},
    });
    return tr.text();
}

const QString& StatusBarPhrases::secure()
{
    // Has no colon because nothing follows it: it is the whole tooltip of the lock icon.
    static const Tr tr({
        {Tr::English, "Secure"},
        {Tr::Russian, "Защищено"},
        {Tr::Chinese, "安全"},
        {Tr::German, "Sicher"},
        {Tr::French, "Sécurisé"},
        {Tr::Vietnamese, "Bảo mật"},
    });
    return tr.text();
}
