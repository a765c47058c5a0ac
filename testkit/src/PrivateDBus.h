#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A message bus of the test's own (a dbus-daemon without service folders,
// so that nothing is started for a name nobody owns), for the session or
// the system bus variable. Set the variable before the process first uses
// that bus: Qt keeps its connection.
class PrivateDBus
{
public:
    PrivateDBus() = default;
    ~PrivateDBus();

    PrivateDBus(const PrivateDBus&) = delete;
    PrivateDBus& operator=(const PrivateDBus&) = delete;

    // Starts the daemon and reads its address; false (with why()) when it
    // cannot, for the test to skip.
    bool start();
    const QString& address() const { return m_address; }
    const QString& why() const { return m_why; }

private:
    // Directly under /tmp: the bus's socket lives in here, and a socket path
    // has at most 107 bytes, which a folder deep inside a build tree exceeds.
    QTemporaryDir m_dir{QStringLiteral("/tmp/oc-bus-XXXXXX")};
    QProcess m_daemon;
    QString m_address;
    QString m_why;
};
