#include "system_tray_icon/SystemTrayIconPhrases.h"

#include "internationalization/Tr.h"

const QString& SystemTrayIconPhrases::accountName()
{
    static const Tr tr({
        {Tr::English, "Account Name:"},
        {Tr::Russian, "Учетная запись:"},
        {Tr::Chinese, "帐户名称："},
        {Tr::German, "Kontoname:"},
        {Tr::French, "Nom du compte :"},
        {Tr::Vietnamese, "Tên tài khoản:"},
    });
    return tr.text();
}

const QString& SystemTrayIconPhrases::operatorLogin()
{
    static const Tr tr({
        {Tr::English, "Operator Login:"},
        {Tr::Russian, "Логин оператора:"},
        {Tr::Chinese, "客服登录名："},
        {Tr::German, "Operator-Login:"},
        {Tr::French, "Identifiant de l'opérateur :"},
        {Tr::Vietnamese, "Tên đăng nhập nhân viên:"},
    });
    return tr.text();
}

const QString& SystemTrayIconPhrases::status()
{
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

const QString& SystemTrayIconPhrases::secured()
{
    static const Tr tr({
        {Tr::English, "(Secured)"},
        {Tr::Russian, "(Защищено)"},
        {Tr::Chinese, "（安全）"},
        {Tr::German, "(Gesichert)"},
        {Tr::French, "(Sécurisé)"},
        {Tr::Vietnamese, "(Đã bảo mật)"},
    });
    return tr.text();
}

const QString& SystemTrayIconPhrases::myStatus()
{
    static const Tr tr({
        {Tr::English, "My Status"},
        {Tr::Russian, "Сетевой статус"},
        {Tr::Chinese, "我的状态"},
        {Tr::German, "Mein Status"},
        {Tr::French, "Mon statut"},
        {Tr::Vietnamese, "Trạng thái của tôi"},
    });
    return tr.text();
}
