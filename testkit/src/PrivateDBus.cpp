/*
 * Runs a dbus-daemon as a child process on a socket in the object's own temporary folder. Starting
 * writes the configuration, launches the daemon and waits for the address it prints; every failure
 * leaves its reason in m_why.
 */
#include "PrivateDBus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

PrivateDBus::~PrivateDBus()
{
    // Waits for the killed daemon to end, for at most five seconds, before the process object and
    // then the folder with its socket are destroyed.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

bool PrivateDBus::start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        m_why = QStringLiteral("dbus-daemon is not installed");
        return false;
    }
    QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly)) {
        m_why = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    // Credentials over the socket only: the other mechanisms want a keyring
    // in the home folder and leave a client waiting without one.
    config.write("<busconfig><type>session</type><listen>unix:dir=" + m_dir.path().toUtf8()
                 + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>");
    config.close();
    // Without forking the daemon stays this object's child, so the destructor's kill reaches it.
    m_daemon.start(program, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    const QDeadlineTimer deadline(10000);
    // A read may bring only part of a line, hence the loop until a whole line is there, the daemon
    // has ended or ten seconds are over.
    while (!m_daemon.canReadLine() && m_daemon.state() != QProcess::NotRunning && !deadline.hasExpired())
        m_daemon.waitForReadyRead(int(deadline.remainingTime()));
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_why = QStringLiteral("the bus did not start: ") + QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return false;
    }
    return true;
}
