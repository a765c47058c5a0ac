// Triggers the application-wide diagnostic action its first argument names
// ("division", "assert" or "fatal") on the event loop, under the execution
// monitor with the program's crash reporter, and so crashes for real.
// Prints "CRASH-DIR: <folder>" and "LOG-DIR: <folder>" first.

#include "operator_console_app/impl/GlobalActionsImpl.h"
#include "operator_console_app/impl/GlobalActionsNeeds.h"

#include "application_logger/ApplicationLogger.h"
#include "execution_monitor/CoreCrashReporter.h"
#include "execution_monitor/ExecutionMonitor.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>

using operator_console_app_impl::GlobalActionsImpl;
using operator_console_app_impl::GlobalActionsNeeds;

namespace crash_actions_helper_cpp {

class NoApplicationNeeds : public GlobalActionsNeeds
{
public:
    void quitOperatorConsole() override { }
    void showProfileManager() override { }
};

} // namespace crash_actions_helper_cpp

int main(int argc, char** argv)
{
    using namespace crash_actions_helper_cpp;
    const QString mode = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    ExecutionMonitor::setCrashReportCallbackFunction(CoreCrashReporter::onCrashReport);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Quorvane"));
    app.setApplicationName(QStringLiteral("QuorvaneConsole"));
    ApplicationLogger* logger = ApplicationLogger::instance();
    std::printf("CRASH-DIR: %s\nLOG-DIR: %s\n", qUtf8Printable(logger->crashReportsDir().absolutePath()),
                qUtf8Printable(logger->logsDir().absolutePath()));
    std::fflush(stdout);

    NoApplicationNeeds needs;
    auto* actions = new GlobalActionsImpl(&needs, &app);
    QAction* action = nullptr;
    if (mode == QLatin1String("division"))
        action = actions->simulateDivisionByZeroAction();
    else if (mode == QLatin1String("assert"))
        action = actions->simulateAssertFailureAction();
    else if (mode == QLatin1String("fatal"))
        action = actions->simulateFatalErrorAction();
    if (action == nullptr) {
        std::fprintf(stderr, "unknown mode\n");
        return 2;
    }
    QTimer::singleShot(0, action, &QAction::trigger);
    return ExecutionMonitor::execute([&app] { app.exec(); });
}
