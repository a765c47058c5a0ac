/*
 * Measures the time from markProgramStart to a window's first paint with one process-wide timer.
 * watch attaches a reporter to the window as child and event filter, and the reporter removes
 * itself after logging.
 */
#include "operator_console_app/impl/StartupTimeReporter.h"

#include <QDebug>
#include <QEvent>
#include <QWidget>

namespace operator_console_app_impl {

QElapsedTimer& StartupTimeReporter::programStartTimer()
{
    static QElapsedTimer timer;
    return timer;
}

void StartupTimeReporter::markProgramStart()
{
    programStartTimer().start();
}

qint64 StartupTimeReporter::millisecondsSinceProgramStart()
{
    // Gives -1 when markProgramStart has not run.
    return programStartTimer().isValid() ? programStartTimer().elapsed() : -1;
}

void StartupTimeReporter::watch(QWidget* window)
{
    new StartupTimeReporter(window);
}

StartupTimeReporter::StartupTimeReporter(QWidget* window)
    : QObject(window)
{
    window->installEventFilter(this);
}

bool StartupTimeReporter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        qInfo().noquote() << QStringLiteral("First main window painted %1 ms after the program started")
                                 .arg(millisecondsSinceProgramStart());
        // Removed at once, because deleteLater waits for the event loop and another paint before
        // that would log again.
        watched->removeEventFilter(this);
        deleteLater();
    }
    // The paint event still goes on to the window.
    return false;
}

} // namespace operator_console_app_impl
