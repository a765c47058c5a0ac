/*
 * Runs a pulseaudio process out of a temporary folder and questions it through the pactl tool. The
 * constructor already points PULSE_SERVER at the socket, so pactl and clients in this process look
 * there even before start(). start() tries startOnce() up to three times, and startOnce() counts
 * as successful only when "pactl info" gets an answer. The other methods work on the one process
 * held in m_daemon, which is null before the first attempt and after kill().
 */
#include "audio/PulseAudioTestServer.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QDebug>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

PulseAudioTestServer::PulseAudioTestServer()
    : m_socket(m_dir.filePath(QStringLiteral("native")))
    , m_previousServer(qgetenv("PULSE_SERVER"))
{
    qputenv("PULSE_SERVER", "unix:" + m_socket.toUtf8());
}

PulseAudioTestServer::~PulseAudioTestServer()
{
    kill();
    // A null value means that the variable was not set before, an empty one that it was set to
    // nothing; each state is restored as it was.
    if (m_previousServer.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", m_previousServer);
}

namespace pulse_audio_test_server_cpp {

QByteArray daemonLogOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace pulse_audio_test_server_cpp

bool PulseAudioTestServer::start()
{
    using namespace pulse_audio_test_server_cpp;
    // A daemon started right after another was killed can fail to come up
    // on a busy machine: tried again, each failure's reason kept.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        m_why = QStringLiteral("pulseaudio or pactl is not installed");
        return false;
    }
    QStringList reasons;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startOnce(program))
            return true;
        // Each attempt starts the log file anew, so the text has to be read before the next
        // attempt overwrites it.
        const QString log = QString::fromLocal8Bit(daemonLogOf(m_dir.filePath(QStringLiteral("daemon.log")))).trimmed();
        reasons.append(log.isEmpty() ? m_why : m_why + QStringLiteral(" (") + log + QStringLiteral(")"));
    }
    m_why = reasons.join(QStringLiteral("; "));
    return false;
}

bool PulseAudioTestServer::startOnce(const QString& program)
{
    // The daemon is ended by SIGKILL and cannot remove its socket itself, so one left by an
    // earlier run is cleared here.
    QFile::remove(m_socket);
    // A clean environment: nothing of the test's own settings reaches the server.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    m_daemon = std::make_unique<QProcess>();
    m_daemon->setProcessEnvironment(environment);
    m_daemon->setStandardOutputFile(QProcess::nullDevice());
    m_daemon->setStandardErrorFile(m_dir.filePath(QStringLiteral("daemon.log")));
    // With --daemonize=no the process started here is the server itself, so kill() and stall()
    // reach it by its own process id.
    m_daemon->start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"), QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=test_sink rate=48000"), QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
    if (!m_daemon->waitForStarted(5000)) {
        m_why = QStringLiteral("the sound server did not start");
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (m_daemon->state() != QProcess::Running)
            break;
        // The process runs before its socket accepts clients; a non-null answer, even an empty
        // one, is the sign that it does.
        if (!pactl({QStringLiteral("info")}).isNull())
            return true;
        QThread::msleep(50);
    }
    m_why = QStringLiteral("the sound server did not answer");
    kill();
    return false;
}

void PulseAudioTestServer::kill()
{
    if (!m_daemon)
        return;
    // SIGKILL also ends a process that a Stall has stopped.
    m_daemon->kill();
    m_daemon->waitForFinished(5000);
    m_daemon.reset();
}

bool PulseAudioTestServer::isRunning() const
{
    return m_daemon && m_daemon->state() == QProcess::Running;
}

// The leading :: picks the system call; a plain kill would name the server's own method.
PulseAudioTestServer::Stall::Stall(qint64 pid)
    : m_pid(pid)
{
    ::kill(pid_t(m_pid), SIGSTOP);
}

PulseAudioTestServer::Stall::~Stall()
{
    ::kill(pid_t(m_pid), SIGCONT);
}

std::unique_ptr<PulseAudioTestServer::Stall> PulseAudioTestServer::stall() const
{
    // Without a process processId() is 0, and a signal to pid 0 would stop the test's own process
    // group.
    if (!isRunning())
        return nullptr;
    return std::make_unique<Stall>(m_daemon->processId());
}

QByteArray PulseAudioTestServer::pactl(const QStringList& arguments) const
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    QByteArray output = process.readAllStandardOutput();
    // Null is kept for failure, so a successful run that printed nothing returns an empty array
    // that is not null.
    if (output.isNull())
        output = QByteArray("");
    return output;
}

QStringList PulseAudioTestServer::sinkInputSinks() const
{
    // Sink indexes of the playing streams, turned into sink names.
    QHash<QString, QString> sinkNames;
    for (const QByteArray& line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() > 1)
            sinkNames.insert(QString::fromUtf8(fields.at(0)), QString::fromUtf8(fields.at(1)));
    }
    QStringList result;
    const QByteArray inputs = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    for (const QByteArray& line : inputs.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // An input line "3<tab>0" looks up sink index 0, which the sink line "0<tab>test_sink" has
        // mapped to "test_sink". An index without a sink gives an empty name, and the blank piece
        // after the last newline has one field and is skipped.
        if (fields.size() > 1)
            result.append(sinkNames.value(QString::fromUtf8(fields.at(1))));
    }
    return result;
}
