#pragma once

#include <QStringList>

namespace operator_console_app_impl {

// The program's command line: the version option, "--autostart" (hidden
// from the help; the start-at-login entry passes it) and "--diagnostics".
// Positional arguments are accepted and ignored; anything else, "--help"
// too, is an error.
class CommandLine
{
public:
    // Processes the arguments with the framework's parser: the version
    // option prints the application name and version and ends the process
    // with 0; a command line that does not parse prints the parser's error
    // and ends it with 1. Returns only when the program goes on. The
    // application's name, display name and version must be set.
    static void parseCommandLine(const QStringList& arguments);

    // True when parseCommandLine would end the process (the version option
    // or an error): then the program needs no display at all.
    static bool endsBeforeStart(const QStringList& arguments);
};

} // namespace operator_console_app_impl
