/*
 * Tests the guard that lets one instance of an application run and turns later starts into
 * messages to it. As this takes several processes, the test program starts itself with "--probe";
 * testMain then branches to runProbe, which prints its role for the parent to read. Other slots
 * use the guard of the test process itself, through its socket and its lock class. Environment and
 * application name must be set before the guard is first asked for, which initTestCase does here
 * and runProbe does in the children.
 */
#include "qtaux_core/single_instance_app_guard/SingleApplicationInstanceGuard.h"
#include "qtaux_core/single_instance_app_guard/desktop/InstanceLock.h"
#include "qtaux_core/single_instance_app_guard/desktop/SingleApplicationInstanceGuardImpl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include "OcTest.h"

#include <cstdio>

namespace tst_single_instance_guard_cpp {

// The test program doubles as the application under test: started with
// "--probe <name>", it takes the guard and reports what it became.
int runProbe(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The names identify the instance, so they come before the first call of instance().
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
    QCoreApplication::setOrganizationName("Quorvane");
    QCoreApplication::setOrganizationDomain("example.test");
    auto* guard = SingleApplicationInstanceGuard::instance();
    // As the application does: a guard that failed ends the program itself.
    if (guard->hasFailed()) {
        std::printf("%s\n", guard->isPrimary() ? "primary failed" : "failed");
        // Standard output is a pipe here and thus buffered; without the flush the parent would
        // wait for a line that has not left the process.
        std::fflush(stdout);
        return app.exec();
    }
    if (guard->isSecondary()) {
        guard->sendMessage("wake_up!");
        // Sending can fail as well, so the state is asked again before the role is printed.
        std::printf("%s\n", guard->hasFailed() ? "failed" : "secondary");
        std::fflush(stdout);
        return guard->hasFailed() ? app.exec() : 0;
    }
    // The handler is connected before "primary" is printed, as the parent starts a secondary once
    // it has read that line.
    QObject::connect(guard, &SingleApplicationInstanceGuard::messageFromSecondary, [](const QByteArray& message) {
        std::printf("message:%s\n", message.constData());
        std::fflush(stdout);
    });
    std::printf("primary\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace tst_single_instance_guard_cpp

class tst_SingleInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondaryWakesPrimary_andKilledPrimaryDoesNotLockOut();
    void keyIsHexAndSocketIsOwnerOnly();
    void lockIsExclusiveUntilReleased();
    void linesBecomeMessages_data();
    void linesBecomeMessages();
    void sendOnPrimaryDoesNothing();
    void primaryThatCannotListenEndsWithAFailure();
    void aGuardThatCannotDecideEndsAtOnceWithAFailure_data();
    void aGuardThatCannotDecideEndsAtOnceWithAFailure();

private:
    QProcess* startProbe(const QString& appName);
    // A probe of its own in that runtime folder, with TMPDIR in the short
    // folder of the test: should the runtime folder be refused, the
    // fallback below TMPDIR can take a socket.
    void startProbeIn(QProcess* probe, const QString& runtimeDir, const QString& appName) const;
    static QByteArray readLine(QProcess* process);

    // Shared by the guard of this process and the probes from startProbe. The folder and what the
    // probes leave in it are removed with the test object.
    QTemporaryDir m_runtimeDir{QDir::rootPath() + "tmp/oc-guard-XXXXXX"};
    // Holds the process id, so test runs at the same time do not meet in one instance.
    QString m_appName;
};

void tst_SingleInstanceGuard::initTestCase()
{
    // A short runtime folder of our own: socket paths are limited in length.
    QVERIFY(m_runtimeDir.isValid());
    // Children of startProbe inherit this variable; startProbeIn replaces it for its own probe.
    qputenv("XDG_RUNTIME_DIR", m_runtimeDir.path().toLocal8Bit());
    m_appName = QString("GuardTest%1").arg(QCoreApplication::applicationPid());
    // The suffix keeps the guard of this process apart from the probes, which would otherwise
    // become its secondaries.
    QCoreApplication::setApplicationName(m_appName + "-inproc");
    QCoreApplication::setOrganizationName("Quorvane");
    QCoreApplication::setOrganizationDomain("example.test");
}

QProcess* tst_SingleInstanceGuard::startProbe(const QString& appName)
{
    // Owned by the test object, so a probe left over after a failed check is ended when that
    // object is destroyed. Its error output goes to the test's own, whereas startProbeIn leaves it
    // readable for the checks on error messages.
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // testMain looks for "--probe" as its first argument, so the leading test name has to be taken
    // off before it is called.
    process->start(QCoreApplication::applicationFilePath(), {"tst_SingleInstanceGuard", "--probe", appName});
    return process;
}

void tst_SingleInstanceGuard::startProbeIn(QProcess* probe, const QString& runtimeDir, const QString& appName) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtimeDir);
    environment.insert("TMPDIR", m_runtimeDir.path());
    probe->setProcessEnvironment(environment);
    probe->start(QCoreApplication::applicationFilePath(), {"tst_SingleInstanceGuard", "--probe", appName});
}

void tst_SingleInstanceGuard::primaryThatCannotListenEndsWithAFailure()
{
    // A runtime folder too deep for a socket address, whatever TMPDIR and
    // HOME are: the program cannot tell a second start from the first, and
    // must not pretend it ran. The folders are owner-only, as a runtime
    // folder must be, so that the folder is taken and not replaced by a
    // fallback.
    QString deep = m_runtimeDir.path();
    for (const QChar letter : {QChar('d'), QChar('e')}) {
        // Each round adds 61 characters. With the 20 of the base folder that makes 142, and a
        // slash and the 40 of the key bring it to 183, well past the 107 that a socket address can
        // hold on Linux.
        deep += "/" + QString(60, letter);
        // mkdir creates a single level, so the outer folder must exist before the inner one.
        QVERIFY(QDir().mkdir(deep));
        QVERIFY(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QVERIFY(deep.size() + 1 + SingleApplicationInstanceGuardImpl::instanceKey().size() > 107);
    QProcess probe;
    startProbeIn(&probe, deep, m_appName + "-deep");
    // The lock was taken, which makes the probe primary, and then listening failed.
    QCOMPARE(readLine(&probe), QByteArray("primary failed"));
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    QVERIFY2(errors.contains("Failed to start QLocalServer"), qPrintable(errors));
    // QStandardPaths warns when it rejects a runtime folder. No such warning means that the deep
    // folder itself was used.
    QVERIFY2(!errors.contains("QStandardPaths"), qPrintable(errors));
}

void tst_SingleInstanceGuard::aGuardThatCannotDecideEndsAtOnceWithAFailure_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QByteArray>("verdict");
    QTest::addColumn<QString>("message");
    // Not a lock another instance holds: no waiting for a first instance.
    QTest::newRow("the lock file cannot be opened")
        << "lock" << QByteArray("failed") << "Failed to take the instance lock";
    // The first instance holds the lock, but its socket leads nowhere.
    QTest::newRow("the first instance cannot be reached")
        << "socket" << QByteArray("failed") << "Failed to connect to QLocalServer";
}

void tst_SingleInstanceGuard::aGuardThatCannotDecideEndsAtOnceWithAFailure()
{
    QFETCH(QString, broken);
    QFETCH(QByteArray, verdict);
    QFETCH(QString, message);
    QTemporaryDir runtimeDir(QDir::rootPath() + "tmp/oc-guard-XXXXXX");
    QVERIFY(runtimeDir.isValid());
    const QString appName = m_appName + "-" + broken;

    // A first instance leaves its lock file and socket, named by the key.
    QProcess first;
    startProbeIn(&first, runtimeDir.path(), appName);
    QCOMPARE(readLine(&first), QByteArray("primary"));
    // The folder is new, so the one lock file in it belongs to the first probe. Its name is the
    // socket path plus ".instance", which gives the socket path without working out the key of
    // another process.
    const QStringList locks = QDir(runtimeDir.path()).entryList({"*.instance"}, QDir::Files);
    QCOMPARE(locks.size(), 1);
    const QString lockPath = runtimeDir.filePath(locks.first());
    const QString socketPath = lockPath.chopped(QStringLiteral(".instance").size());
    if (broken == "lock") {
        first.kill();
        QVERIFY(first.waitForFinished(20000));
        QVERIFY(QFile::remove(lockPath));
        // A folder in place of the lock file cannot be opened for writing. The first probe is gone
        // by now, so the failure cannot come from a lock that is held.
        QVERIFY(QDir().mkdir(lockPath));
    } else {
        // A link to itself: connecting fails at once, not after the wait
        // for a primary that is still starting.
        QVERIFY(QFile::remove(socketPath));
        // The link target is a bare file name and is resolved in the link's own folder, hence the
        // loop. The first probe goes on running and holds the lock.
        QVERIFY(QFile::link(QFileInfo(socketPath).fileName(), socketPath));
    }

    QElapsedTimer clock;
    clock.start();
    QProcess probe;
    startProbeIn(&probe, runtimeDir.path(), appName);
    QCOMPARE(readLine(&probe), verdict);
    QVERIFY(probe.waitForFinished(20000));
    // The two waits above may take 20 seconds each, so the total needs a limit of its own.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
    first.kill();
    // Not checked, because in the "lock" case the process has already ended and the wait then
    // returns false.
    first.waitForFinished(20000);
}

QByteArray tst_SingleInstanceGuard::readLine(QProcess* process)
{
    QDeadlineTimer deadline(20000);
    // One wake-up may bring part of a line, so waiting goes on until a full line is there, the
    // process ends or the 20 seconds run out. After a timeout the result is empty or incomplete,
    // and the caller's comparison fails on it.
    while (!process->canReadLine() && !deadline.hasExpired()) {
        if (!process->waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    return process->readLine().trimmed();
}

void tst_SingleInstanceGuard::secondaryWakesPrimary_andKilledPrimaryDoesNotLockOut()
{
    QProcess* primary = startProbe(m_appName);
    QCOMPARE(readLine(primary), QByteArray("primary"));

    QProcess* secondary = startProbe(m_appName);
    QCOMPARE(readLine(secondary), QByteArray("secondary"));
    QVERIFY(secondary->waitForFinished(20000));
    QCOMPARE(secondary->exitCode(), 0);
    // The secondary's exit code shows that it was content; this line shows that the message
    // arrived.
    QCOMPARE(readLine(primary), QByteArray("message:wake_up!"));

    // A crash leaves the lock file and the socket file behind.
    primary->kill();
    QVERIFY(primary->waitForFinished(20000));
    QVERIFY(QFileInfo::exists(m_runtimeDir.path()));

    QProcess* next = startProbe(m_appName);
    QCOMPARE(readLine(next), QByteArray("primary"));
    QProcess* another = startProbe(m_appName);
    // Becoming primary again is not enough: the new one must also have replaced the stale socket,
    // or this secondary could not reach it.
    QCOMPARE(readLine(another), QByteArray("secondary"));
    QVERIFY(another->waitForFinished(20000));
    QCOMPARE(readLine(next), QByteArray("message:wake_up!"));
    next->terminate();
    QVERIFY(next->waitForFinished(20000));

    // Another application identity is a separate instance.
    QProcess* other = startProbe(m_appName + "-other");
    QCOMPARE(readLine(other), QByteArray("primary"));
    other->kill();
    other->waitForFinished(20000);
}

void tst_SingleInstanceGuard::keyIsHexAndSocketIsOwnerOnly()
{
    const QString key = SingleApplicationInstanceGuardImpl::instanceKey();
    QVERIFY2(QRegularExpression("^[0-9a-f]{40}$").match(key).hasMatch(), qPrintable(key));
    // This call comes before the look at the socket, since it may be the first one to create the
    // guard and with it the socket.
    QVERIFY(SingleApplicationInstanceGuard::instance()->isPrimary());
    const QFileInfo socket(SingleApplicationInstanceGuardImpl::socketPath());
    QVERIFY(socket.exists());
    QCOMPARE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
}

void tst_SingleInstanceGuard::lockIsExclusiveUntilReleased()
{
    const QString path = m_runtimeDir.filePath("exclusive.lock");
    InstanceLock second;
    {
        // Both objects live in one process, so the lock must belong to the opened file. Record
        // locks of fcntl belong to the process and would let the second object in.
        InstanceLock first;
        QVERIFY(first.tryLock(path));
        QVERIFY(!second.tryLock(path));
        // No error text means that another holder has the lock, whereas a lock file that cannot be
        // opened, as at the end of this slot, sets one. The difference separates a secondary from
        // a failure.
        QVERIFY(second.errorString().isEmpty());
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    }
    // Leaving the block destroyed the first object and released the lock; the object refused
    // before can be used again.
    QVERIFY(second.tryLock(path));

    InstanceLock unopenable;
    QVERIFY(!unopenable.tryLock(m_runtimeDir.filePath("missing-folder/x.lock")));
    QVERIFY(!unopenable.errorString().isEmpty());
}

void tst_SingleInstanceGuard::linesBecomeMessages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("messages");
    QTest::addColumn<bool>("closed");
    const qint64 maxBytes = SingleApplicationInstanceGuardImpl::maxMessageBytes;
    QTest::newRow("two lines") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"} << false;
    QTest::newRow("unterminated tail is dropped") << QByteArray("a\r\ntail") << QList<QByteArray>{"a"} << false;
    // Lines end at the line feed, and the two bytes of "\r\n" are expected there. With a bare line
    // feed the x goes too, which leaves an empty message.
    QTest::newRow("inner line feed splits") << QByteArray("x\ny\r\n") << QList<QByteArray>{"", "y"} << false;
    // The limit counts the line ending: maxBytes - 2 characters and "\r\n" make exactly maxBytes.
    // One more character, as in the next row, is too long.
    QTest::newRow("the longest line") << QByteArray(maxBytes - 2, 'x') + "\r\n"
                                      << QList<QByteArray>{QByteArray(maxBytes - 2, 'x')} << false;
    // The message before the long line is still delivered, while the "b" after it is lost with the
    // connection.
    QTest::newRow("a longer line closes the connection")
        << "a\r\n" + QByteArray(maxBytes - 1, 'x') + "\r\nb\r\n"
        << QList<QByteArray>{"a"} << true;
    // The limit must also act before any line end arrives, or a client could fill the memory by
    // not sending one.
    QTest::newRow("a line without end closes the connection") << QByteArray(2 * maxBytes, 'x') << QList<QByteArray>{}
                                                              << true;
}

void tst_SingleInstanceGuard::linesBecomeMessages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, messages);
    QFETCH(bool, closed);
    auto* guard = SingleApplicationInstanceGuard::instance();
    QVERIFY(guard->isPrimary());
    QSignalSpy spy(guard, &SingleApplicationInstanceGuard::messageFromSecondary);

    QLocalSocket client;
    client.connectToServer(SingleApplicationInstanceGuardImpl::socketPath(), QIODevice::WriteOnly);
    QVERIFY(client.waitForConnected(5000));
    client.write(bytes);
    QVERIFY(client.waitForBytesWritten(5000));
    // The guard runs in this same thread, so it receives the bytes only while the event loop
    // turns, which this macro sees to.
    QTRY_COMPARE(spy.size(), messages.size());
    // Where no message is expected, the comparison above passes at once, and this wait gives a
    // wrong one time to show up.
    QTest::qWait(50); // nothing more may follow
    QCOMPARE(spy.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toByteArray(), messages.at(i));
    if (closed)
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
    else
        QCOMPARE(client.state(), QLocalSocket::ConnectedState);
}

void tst_SingleInstanceGuard::sendOnPrimaryDoesNothing()
{
    auto* guard = SingleApplicationInstanceGuard::instance();
    QSignalSpy spy(guard, &SingleApplicationInstanceGuard::messageFromSecondary);
    guard->sendMessage("ignored");
    QTest::qWait(20);
    QCOMPARE(spy.size(), 0);
}

namespace tst_single_instance_guard_cpp {

// The branch comes before any application object is made, because runProbe creates its own and a
// process may have just one.
int testMain(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--probe") == 0)
        return runProbe(argc, argv);
    QCoreApplication app(argc, argv);
    tst_SingleInstanceGuard test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace tst_single_instance_guard_cpp

OC_TEST_CUSTOM_MAIN(tst_single_instance_guard_cpp::testMain)
#include "tst_SingleInstanceGuard.moc"
