#include "operator_console_app/AppShellPhrases.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Q_UNUSED(AppShellPhrases::applicationDisplayName());
    return 0;
}
