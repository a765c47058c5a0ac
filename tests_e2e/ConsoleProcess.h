#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// The real console program, started on the X server of $DISPLAY with a home
// and configuration folder of its own and the service's endpoints pointed at
// a stand-in. Its output is kept for the test's failure messages.
class ConsoleProcess
{
public:
    // The program named by $OC_CONSOLE_PROGRAM; empty when it is not built.
    static QString programPath();

    // homeDir: the temporary home; serviceUrl: "https://127.0.0.1:<port>"
    // of the stand-in; caBundlePath: the stand-in's CA.
    ConsoleProcess(const QString &homeDir, const QString &serviceUrl, const QString &caBundlePath);
    ~ConsoleProcess();

    // Starts this program instead of programPath()'s (an installed copy).
    void setProgram(const QString &path) { m_program = path; }
    // Runs the program through this command and its arguments (a heap
    // profiler, say): the command gets the program and its arguments last.
    void setWrapper(const QStringList &command) { m_wrapper = command; }
    // Starts the program; with a hook socket path the automation hook listens there.
    bool start(const QString &hookSocketPath, const QStringList &arguments = {});
    // Waits for the end; false when it did not end in time.
    bool waitForEnd(int timeoutMillis);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    int exitCode() const { return m_process.exitCode(); }
    // The program's own process; with a wrapper the first of the wrapper's
    // descendants that runs the program, or 0 while there is none.
    qint64 processId();
    // Ends the program's own process at once (SIGKILL), leaving a wrapper to
    // end on its own.
    void kill();
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    // Everything the program wrote so far (standard output and error).
    QString output();

private:
    QString m_program = programPath();
    QStringList m_wrapper;
    qint64 m_programPid = 0;
    QProcessEnvironment m_environment;
    QProcess m_process;
    QByteArray m_output;
};
