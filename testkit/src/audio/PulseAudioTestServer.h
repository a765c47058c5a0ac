#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A private PulseAudio daemon for one test: no default configuration, one
// null sink "test_sink" and a native-protocol socket in a temporary folder,
// which PULSE_SERVER points at while the server object lives. Nothing
// reaches a real device.
class PulseAudioTestServer
{
public:
    PulseAudioTestServer();
    ~PulseAudioTestServer();

    // Starts the daemon and waits until it answers; false (with why()) when
    // it cannot, for the test to skip.
    bool start();
    void kill();
    bool isRunning() const;
    const QString& why() const { return m_why; }

    // Stops the daemon as a hung or suspended server is (SIGSTOP) while the
    // guard lives, and resumes it (SIGCONT) when the guard goes, also when
    // the test fails in between.
    class Stall
    {
    public:
        explicit Stall(qint64 pid);
        ~Stall();
        Stall(const Stall&) = delete;
        Stall& operator=(const Stall&) = delete;

    private:
        qint64 m_pid;
    };
    // Null when the daemon is not running.
    [[nodiscard]] std::unique_ptr<Stall> stall() const;

    // Runs pactl with the arguments; its standard output, or a null array on failure.
    QByteArray pactl(const QStringList& arguments) const;
    // The sink (by name) each playing stream is connected to.
    QStringList sinkInputSinks() const;

private:
    // Directly under /tmp: the server's socket lives in here, and a socket
    // path has at most 107 bytes, which a temporary folder deep inside a
    // build tree can exceed (the server then binds a cut-off path and cannot
    // start again after a restart).
    QTemporaryDir m_dir{QStringLiteral("/tmp/oc-pa-XXXXXX")};
    QString m_socket;
    QByteArray m_previousServer;
    std::unique_ptr<QProcess> m_daemon;
    bool startOnce(const QString& program);

    QString m_why;
};
