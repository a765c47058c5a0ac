#include "operator_console_app/AppShellPhrases.h"

#include "internationalization/Tr.h"

const QString& AppShellPhrases::applicationDisplayName()
{
    static const Tr tr({{Tr::English, "Quorvane Live Chat Operator Console"}});
    return tr.text();
}
