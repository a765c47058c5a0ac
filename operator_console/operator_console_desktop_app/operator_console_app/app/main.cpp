/*
 * Starts the operator console: it settles the environment and the crash callback, refuses to run
 * without a display, then builds the Application and runs its event loop under MonitoredEventLoop.
 * The order matters, as environment variables and the command line must be dealt with before the
 * Application object exists. The loop's result becomes the exit code.
 */
#include "operator_console_app/impl/Application.h"
#include "operator_console_app/impl/CommandLine.h"
#include "operator_console_app/impl/GraphicalSession.h"
#include "operator_console_app/impl/MonitoredEventLoop.h"
#include "operator_console_app/impl/StartupTimeReporter.h"

#include "error_report/CrashReportDialog.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "qtaux_core/misc/NamedMutexHandle.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>

using operator_console_app_impl::Application;
using operator_console_app_impl::CommandLine;
using operator_console_app_impl::GraphicalSession;
using operator_console_app_impl::MonitoredEventLoop;
using operator_console_app_impl::StartupTimeReporter;

int main(int argc, char** argv)
{
    // Comes first so that the measured start includes the set-up below.
    StartupTimeReporter::markProgramStart();
    // For the installer only: the program never tests it.
    NamedMutexHandle installerMutex(QStringLiteral("QvnOpConsoleNamedMutexForInnoSetup"));
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    ExecutionMonitor::setCrashReportCallbackFunction(CrashReportDialog::showCrashReport);

    // Answering the version or a wrong command line needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (CommandLine::endsBeforeStart(arguments)) {
        // Must be set before the Application is built, because Qt picks its platform plugin in
        // that constructor.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
               GraphicalSession::isMissing(arguments, environment)) {
        // The framework would abort the process with a core dump.
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(GraphicalSession::missingMessage(arguments.value(0), environment)));
        return 1;
    }

    // Lives outside the inner block, so the Application is already destroyed when the code is
    // returned.
    int result = 0;
    {
        Application application(argc, argv);
        result = MonitoredEventLoop::run([&application] { return application.exec(); });
    }
    return result;
}
