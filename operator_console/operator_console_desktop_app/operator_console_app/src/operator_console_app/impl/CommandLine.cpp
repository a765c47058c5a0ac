/*
 * Builds one set of options and runs it in two ways: a trial pass that only tells whether the
 * process would end, and the real pass that may end it. Both take a fresh parser from makeParser,
 * so an option added there reaches both.
 */
#include "operator_console_app/impl/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <memory>

namespace operator_console_app_impl {

namespace command_line_cpp {

    // The parser with the program's options, in their order.
    std::unique_ptr<QCommandLineParser> makeParser()
    {
        auto parser = std::make_unique<QCommandLineParser>();
        parser->addVersionOption();
        QCommandLineOption autostart(QStringLiteral("autostart"));
        autostart.setFlags(QCommandLineOption::HiddenFromHelp);
        parser->addOption(autostart);
        parser->addOption(QCommandLineOption(QStringLiteral("diagnostics"),
                                             QStringLiteral("Enable additional diagnostics options")));
        return parser;
    }

} // namespace command_line_cpp

void CommandLine::parseCommandLine(const QStringList& arguments)
{
    command_line_cpp::makeParser()->process(arguments);
}

bool CommandLine::endsBeforeStart(const QStringList& arguments)
{
    const std::unique_ptr<QCommandLineParser> parser = command_line_cpp::makeParser();
    // parse() reports an error through its result, where process() would print it and exit.
    if (!parser->parse(arguments))
        return true;
    return parser->isSet(QStringLiteral("version"));
}

} // namespace operator_console_app_impl
