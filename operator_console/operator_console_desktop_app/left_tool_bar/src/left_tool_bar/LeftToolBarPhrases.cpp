#include "left_tool_bar/LeftToolBarPhrases.h"

#include "internationalization/Tr.h"

const QString& LeftToolBarPhrases::lightMode()
{
    static const Tr tr({
        {Tr::English, "Light mode"},
        {Tr::Russian, "Светлая тема"},
        {Tr::Chinese, "浅色模式"},
        {Tr::German, "Lichtmodus"},
        {Tr::French, "Mode clair"},
        {Tr::Vietnamese, "Chế độ sáng"},
    });
    return tr.text();
}

const QString& LeftToolBarPhrases::darkMode()
{
    static const Tr tr({
        {Tr::English, "Dark Mode"},
        {Tr::Russian, "Тёмная тема"},
        {Tr::Chinese, "深色模式"},
        {Tr::German, "Dunkelmodus"},
        {Tr::French, "Mode sombre"},
        {Tr::Vietnamese, "Chế độ tối"},
    });
    return tr.text();
}
