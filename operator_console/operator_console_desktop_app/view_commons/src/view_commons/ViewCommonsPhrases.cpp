#include "view_commons/ViewCommonsPhrases.h"

#include "internationalization/Tr.h"

const QString& ViewCommonsPhrases::login()
{
    static const Tr tr({
        {Tr::German, "Anmelden"},
        {Tr::English, "Login"},
        {Tr::French, "Connexion"},
        {Tr::Russian, "Вход"},
        {Tr::Vietnamese, "Đăng nhập"},
        {Tr::Chinese, "登录"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::logout()
{
    static const Tr tr({
        {Tr::German, "Abmelden"},
        {Tr::English, "Logout"},
        {Tr::French, "Déconnexion"},
        {Tr::Russian, "Выход"},
        {Tr::Vietnamese, "Đăng xuất"},
        {Tr::Chinese, "注销"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::cancelLogin()
{
    static const Tr tr({
        {Tr::German, "Anmeldung abbrechen"},
        {Tr::English, "Cancel Login"},
        {Tr::French, "Annuler la connexion"},
        {Tr::Russian, "Отменить вход"},
        {Tr::Vietnamese, "Hủy đăng nhập"},
        {Tr::Chinese, "取消登录"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::cancel()
{
    static const Tr tr({
        {Tr::German, "Abbrechen"},
        {Tr::English, "Cancel"},
        {Tr::French, "Annuler"},
        {Tr::Russian, "Отмена"},
        {Tr::Vietnamese, "Hủy"},
        {Tr::Chinese, "取消"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::information()
{
    static const Tr tr({
        {Tr::German, "Information"},
        {Tr::English, "Information"},
        {Tr::French, "Information"},
        {Tr::Russian, "Информация"},
        {Tr::Vietnamese, "Thông tin"},
        {Tr::Chinese, "信息"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::chats()
{
    static const Tr tr({
        {Tr::German, "Chats"},
        {Tr::English, "Chats"},
        {Tr::French, "Discussions"},
        {Tr::Russian, "Чаты"},
        {Tr::Vietnamese, "Trò chuyện"},
        {Tr::Chinese, "聊天"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::team()
{
    static const Tr tr({
        {Tr::German, "Team"},
        {Tr::English, "Team"},
        {Tr::French, "Équipe"},
        {Tr::Russian, "Команда"},
        {Tr::Vietnamese, "Nhóm"},
        {Tr::Chinese, "团队"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::visitors()
{
    static const Tr tr({
        {Tr::German, "Besucher"},
        {Tr::English, "Visitors"},
        {Tr::French, "Visiteurs"},
        {Tr::Russian, "Посетители"},
        {Tr::Vietnamese, "Khách truy cập"},
        {Tr::Chinese, "访客"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::location()
{
    static const Tr tr({
        {Tr::German, "Standort"},
        {Tr::English, "Location"},
        {Tr::French, "Localisation"},
        {Tr::Russian, "Местоположение"},
        {Tr::Vietnamese, "Vị trí"},
        {Tr::Chinese, "位置"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::events()
{
    static const Tr tr({
        {Tr::German, "Ereignisse"},
        {Tr::English, "Events"},
        {Tr::French, "Événements"},
        {Tr::Russian, "События"},
        {Tr::Vietnamese, "Sự kiện"},
        {Tr::Chinese, "事件"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::options()
{
    static const Tr tr({
        {Tr::German, "Optionen"},
        {Tr::English, "Options"},
        {Tr::French, "Options"},
        {Tr::Russian, "Настройки"},
        {Tr::Vietnamese, "Tùy chọn"},
        {Tr::Chinese, "选项"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::optionsEllipsis()
{
    static const Tr tr({
        {Tr::German, "Optionen..."},
        {Tr::English, "Options..."},
        {Tr::French, "Options..."},
        {Tr::Russian, "Настройки..."},
        {Tr::Vietnamese, "Tùy chọn..."},
        {Tr::Chinese, "选项..."},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::offline()
{
    static const Tr tr({
        {Tr::German, "Offline"},
        {Tr::English, "Offline"},
        {Tr::French, "Hors ligne"},
        {Tr::Russian, "Не в сети"},
        {Tr::Vietnamese, "Ngoại tuyến"},
        {Tr::Chinese, "离线"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::choosingServer()
{
    static const Tr tr({
        {Tr::German, "Server wird ausgewählt"},
        {Tr::English, "Choosing server"},
        {Tr::French, "Choix du serveur"},
        {Tr::Russian, "Выбор сервера"},
        {Tr::Vietnamese, "Đang chọn máy chủ"},
        {Tr::Chinese, "正在选择服务器"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::connecting()
{
    static const Tr tr({
        {Tr::German, "Verbindung wird hergestellt"},
        {Tr::English, "Connecting"},
        {Tr::French, "Connexion en cours"},
        {Tr::Russian, "Подключение"},
        {Tr::Vietnamese, "Đang kết nối"},
        {Tr::Chinese, "正在连接"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::reconnecting()
{
    static const Tr tr({
        {Tr::German, "Verbindung wird wiederhergestellt"},
        {Tr::English, "Reconnecting"},
        {Tr::French, "Reconnexion"},
        {Tr::Russian, "Переподключение"},
        {Tr::Vietnamese, "Đang kết nối lại"},
        {Tr::Chinese, "正在重新连接"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::authenticating()
{
    static const Tr tr({
        {Tr::German, "Authentifizierung"},
        {Tr::English, "Authenticating"},
        {Tr::French, "Authentification"},
        {Tr::Russian, "Проверка подлинности"},
        {Tr::Vietnamese, "Đang xác thực"},
        {Tr::Chinese, "正在验证"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::online()
{
    static const Tr tr({
        {Tr::German, "Online"},
        {Tr::English, "Online"},
        {Tr::French, "En ligne"},
        {Tr::Russian, "В сети"},
        {Tr::Vietnamese, "Trực tuyến"},
        {Tr::Chinese, "在线"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::away()
{
    static const Tr tr({
        {Tr::German, "Abwesend"},
        {Tr::English, "Away"},
        {Tr::French, "Absent"},
        {Tr::Russian, "Отошёл"},
        {Tr::Vietnamese, "Vắng mặt"},
        {Tr::Chinese, "离开"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::dateAndTime()
{
    static const Tr tr({
        {Tr::German, "Datum & Uhrzeit"},
        {Tr::English, "Date & Time"},
        {Tr::French, "Date et heure"},
        {Tr::Russian, "Дата и время"},
        {Tr::Vietnamese, "Ngày & giờ"},
        {Tr::Chinese, "日期和时间"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::details()
{
    static const Tr tr({
        {Tr::German, "Details"},
        {Tr::English, "Details"},
        {Tr::French, "Détails"},
        {Tr::Russian, "Подробности"},
        {Tr::Vietnamese, "Chi tiết"},
        {Tr::Chinese, "详细信息"},
    });
    return tr.text();
}

const QString& ViewCommonsPhrases::errorPrefix()
{
    static const Tr tr({
        {Tr::German, "Fehler: "},
        {Tr::English, "Error: "},
        {Tr::Spanish, "Error: "},
        {Tr::French, "Erreur : "},
        {Tr::Hungarian, "Hiba: "},
        {Tr::Romanian, "Eroare: "},
        {Tr::Russian, "Ошибка: "},
        {Tr::Turkish, "Hata: "},
        {Tr::Ukrainian, "Помилка: "},
        {Tr::Vietnamese, "Lỗi: "},
        {Tr::Chinese, "错误："},
    });
    return tr.text();
}
