#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace operator_console_app_impl {

// Logs once how long the program took from the start of main to the first
// paint of its first window: the start-up time the operator waits for.
class StartupTimeReporter : public QObject
{
    Q_OBJECT

public:
    // Called first thing in main.
    static void markProgramStart();
    static qint64 millisecondsSinceProgramStart();

    // Watches the window until its first paint, then logs and goes.
    static void watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit StartupTimeReporter(QWidget* window);

    static QElapsedTimer& programStartTimer();
};

} // namespace operator_console_app_impl
