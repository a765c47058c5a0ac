#include "ConsoleProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTest>

#include <signal.h>

namespace console_process_cpp {

// The parent of every process, from /proc/<pid>/stat.
QMultiHash<qint64, qint64> childrenByParent()
{
    QMultiHash<qint64, qint64> children;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        children.insert(fields.value(1).toLongLong(), pid);
    }
    return children;
}

} // namespace console_process_cpp

QString ConsoleProcess::programPath()
{
    return qEnvironmentVariable("OC_CONSOLE_PROGRAM");
}

ConsoleProcess::ConsoleProcess(const QString &homeDir, const QString &serviceUrl, const QString &caBundlePath)
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    const QString authority = serviceUrl.section(QStringLiteral("://"), 1);
    for (const char *subDir : {".config", ".local/share", ".cache", "runtime", "tmp"})
        QDir().mkpath(homeDir + '/' + subDir);
    QFile::setPermissions(homeDir + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(homeDir + "/tmp", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_environment.insert("HOME", homeDir);
    m_environment.insert("XDG_CONFIG_HOME", homeDir + "/.config");
    m_environment.insert("XDG_DATA_HOME", homeDir + "/.local/share");
    m_environment.insert("XDG_CACHE_HOME", homeDir + "/.cache");
    m_environment.insert("XDG_RUNTIME_DIR", homeDir + "/runtime");
    m_environment.insert("TMPDIR", homeDir + "/tmp");
    // The X server of xvfb-run, in English, away from any desktop session.
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("LANG", "C.UTF-8");
    m_environment.insert("LC_ALL", "C.UTF-8");
    m_environment.insert("LANGUAGE", "en");
    // A session bus address that leads nowhere: without one the D-Bus
    // library would fork a helper to start a bus (for the accessibility
    // bridge and the desktop portal), and a fork from a program with
    // several threads is not safe (it hangs in a sanitizer build).
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + homeDir + "/runtime/no-session-bus");
    m_environment.remove("SESSION_MANAGER");
    // No desktop's platform theme either: the file dialogs are Qt's own
    // widgets, which the hook drives, never a desktop's native dialog.
    for (const char *name : {"QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION"})
        m_environment.remove(name);
    for (const char *name : {"OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_2", "OC_DISPATCH_HOST_3", "OC_DISPATCH_HOST_4",
                             "OC_DISPATCH_FALLBACK_ADDRESS"})
        m_environment.insert(name, authority);
    for (const char *name : {"OC_WEB_API_BASE_URL", "OC_LIVE_UPDATE_BASE_URL", "OC_ERROR_REPORT_BASE_URL"})
        m_environment.insert(name, serviceUrl);
    m_environment.insert("OC_EXTRA_CA_BUNDLE", caBundlePath);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyRead, [this] { m_output += m_process.readAll(); });
}

ConsoleProcess::~ConsoleProcess()
{
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool ConsoleProcess::start(const QString &hookSocketPath, const QStringList &arguments)
{
    QProcessEnvironment environment = m_environment;
    if (hookSocketPath.isEmpty())
        environment.remove("OC_AUTOMATION_SOCKET");
    else
        environment.insert("OC_AUTOMATION_SOCKET", hookSocketPath);
    m_process.setProcessEnvironment(environment);
    m_programPid = 0;
    if (m_wrapper.isEmpty())
        m_process.start(m_program, arguments);
    else
        m_process.start(m_wrapper.first(), m_wrapper.mid(1) + QStringList{m_program} + arguments);
    return m_process.waitForStarted(30000);
}

qint64 ConsoleProcess::processId()
{
    if (m_wrapper.isEmpty())
        return m_process.processId();
    if (m_programPid > 0 || !isRunning())
        return m_programPid;
    const QString program = QFileInfo(m_program).canonicalFilePath();
    const QMultiHash<qint64, qint64> children = console_process_cpp::childrenByParent();
    QList<qint64> queue{m_process.processId()};
    while (!queue.isEmpty()) {
        const qint64 pid = queue.takeFirst();
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == program) {
            m_programPid = pid;
            break;
        }
        queue.append(children.values(pid));
    }
    return m_programPid;
}

void ConsoleProcess::kill()
{
    const qint64 pid = processId();
    if (pid > 0)
        ::kill(pid_t(pid), SIGKILL);
}

bool ConsoleProcess::waitForEnd(int timeoutMillis)
{
    return QTest::qWaitFor([this] { return !isRunning(); }, timeoutMillis);
}

QString ConsoleProcess::output()
{
    m_output += m_process.readAll();
    return QString::fromLocal8Bit(m_output);
}
