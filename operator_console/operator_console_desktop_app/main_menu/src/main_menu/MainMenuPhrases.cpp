#include "main_menu/MainMenuPhrases.h"

#include "internationalization/Tr.h"

const QString& MainMenuPhrases::file()
{
    static const Tr tr({
        {Tr::English, "File"},
        {Tr::Russian, "Файл"},
        {Tr::Chinese, "文件"},
        {Tr::German, "File"},
        {Tr::French, "Fichier"},
        {Tr::Vietnamese, "Tập tin"},
    });
    return tr.text();
}

const QString& MainMenuPhrases::view()
{
    static const Tr tr({
        {Tr::English, "View"},
        {Tr::Russian, "Вид"},
        {Tr::Chinese, "查看"},
        {Tr::German, "Aussicht"},
        {Tr::French, "Affichage"},
        {Tr::Vietnamese, "Hiển thị"},
    });
    return tr.text();
}

const QString& MainMenuPhrases::room()
{
    static const Tr tr({
        {Tr::English, "Room"},
        {Tr::Russian, "Чат"},
        {Tr::Chinese, "房间"},
        {Tr::German, "Raum"},
        {Tr::French, "Salon de chat"},
        {Tr::Vietnamese, "Phòng"},
    });
    return tr.text();
}

const QString& MainMenuPhrases::tools()
{
    static const Tr tr({
        {Tr::English, "Tools"},
        {Tr::Russian, "Инструменты"},
        {Tr::Chinese, "工具"},
        {Tr::German, "Tools"},
        {Tr::French, "Outils"},
        {Tr::Vietnamese, "Công cụ"},
    });
    return tr.text();
}

const QString& MainMenuPhrases::help()
{
    static const Tr tr({
        {Tr::English, "Help"},
        {Tr::Russian, "Помощь"},
        {Tr::Chinese, "帮助"},
        {Tr::German, "Hilfe"},
        {Tr::French, "Aide"},
        {Tr::Vietnamese, "Trợ giúp"},
    });
    return tr.text();
}

const QString& MainMenuPhrases::diagnostics()
{
    static const Tr tr({
        {Tr::English, "Diagnostics"},
        {Tr::Russian, "Диагностика"},
        {Tr::Chinese, "诊断程序"},
        {Tr::German, "Diagnostiek"},
        {Tr::French, "Diagnostique"},
        {Tr::Vietnamese, "Chẩn đoán"},
    });
    return tr.text();
}

const QString& MainMenuPhrases::myStatus()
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
