#include "application_logger/ApplicationLoggerConfig.h"

#include "OcTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Two real starts of the program: the second wakes the first and ends at
// once with 0; the first keeps running and answers the wake-up. A second
// start that cannot tell or reach the first ends at once with 1.
class TestSecondInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondStartWakesTheFirst_data();
    void secondStartWakesTheFirst();
    void aStartThatCannotReachOrTellTheFirstEndsWithOne_data();
    void aStartThatCannotReachOrTellTheFirstEndsWithOne();

private:
    QProcessEnvironment environment(const QString& runtimeDir = QString()) const;
    // Starts the first instance and waits until it is up and running.
    bool startFirst(QProcess* first, const QString& runtimeDir) const;
    static void stop(QProcess* process);
    QTemporaryDir m_runtimeDir{"/tmp/oc-run-XXXXXX"};
    static QString program() { return QCoreApplication::applicationDirPath() + "/operator_console_desktop_app"; }
};

void TestSecondInstance::initTestCase()
{
    QVERIFY(m_runtimeDir.isValid());
    QVERIFY(QFile::setPermissions(m_runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The program's settings: log lines go to the console, so that the test
    // sees what the first instance does.
    const QString file = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Quorvane/QuorvaneConsole.conf");
    QSettings settings(file, QSettings::IniFormat);
    const ApplicationLoggerConfig console(true, false, LogSeverity(LogSeverity::Info), 1048576, 10, false, QString(),
                                          QString());
    settings.setValue("common_configs/diagnostics/m_applicationLoggerConfig", console.toHexString());
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

QProcessEnvironment TestSecondInstance::environment(const QString& runtimeDir) const
{
    // The window logs in by itself: every chat-server address is a closed local port.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The instances meet through a local socket, whose path must stay short.
    environment.insert("XDG_RUNTIME_DIR", runtimeDir.isEmpty() ? m_runtimeDir.path() : runtimeDir);
    for (const char* name : {"OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_2", "OC_DISPATCH_HOST_3", "OC_DISPATCH_HOST_4"})
        environment.insert(name, "127.0.0.1:9");
    environment.insert("OC_DISPATCH_FALLBACK_ADDRESS", "127.0.0.1");
    // The update check a few seconds after the start, and any web-API or
    // error-report request, go to a closed local port too.
    for (const char* name : {"OC_WEB_API_BASE_URL", "OC_LIVE_UPDATE_BASE_URL", "OC_ERROR_REPORT_BASE_URL"})
        environment.insert(name, "https://127.0.0.1:9");
    return environment;
}

void TestSecondInstance::secondStartWakesTheFirst_data()
{
    QTest::addColumn<QStringList>("secondArguments");
    QTest::newRow("plain second start") << QStringList();
    QTest::newRow("from the start-at-login entry") << QStringList{"--autostart"};
}

void TestSecondInstance::secondStartWakesTheFirst()
{
    QFETCH(QStringList, secondArguments);

    QProcess first;
    QVERIFY(startFirst(&first, QString()));
    QString firstOutput;
    auto readFirst = [&first, &firstOutput] {
        firstOutput += QString::fromUtf8(first.readAll());
        return firstOutput;
    };

    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(program(), secondArguments);
    // Not a blocking wait: the first instance's output must keep flowing.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    const QString secondOutput = QString::fromUtf8(second.readAllStandardError() + second.readAllStandardOutput());
    QVERIFY2(!secondOutput.contains("Application proxy:"), qPrintable(secondOutput));

    QTRY_VERIFY_WITH_TIMEOUT(readFirst().contains("Woken up by a second start of the program"), 30000);
    QCOMPARE(first.state(), QProcess::Running);

    stop(&first);
}

bool TestSecondInstance::startFirst(QProcess* first, const QString& runtimeDir) const
{
    first->setProcessEnvironment(environment(runtimeDir));
    first->setProcessChannelMode(QProcess::MergedChannels);
    first->start(program());
    if (!first->waitForStarted())
        return false;
    // Up and running: the configurators have run.
    QByteArray output;
    QDeadlineTimer deadline(30000);
    while (!output.contains("Application proxy:") && first->waitForReadyRead(int(deadline.remainingTime())))
        output += first->readAll();
    return output.contains("Application proxy:");
}

void TestSecondInstance::stop(QProcess* process)
{
    process->terminate();
    if (!process->waitForFinished(10000)) {
        process->kill();
        process->waitForFinished();
    }
}

void TestSecondInstance::aStartThatCannotReachOrTellTheFirstEndsWithOne_data()
{
    QTest::addColumn<bool>("firstKeepsRunning");
    QTest::addColumn<QString>("message");
    // The first instance holds the lock, but its socket leads nowhere.
    QTest::newRow("the first cannot be reached") << true << "Failed to connect to QLocalServer";
    // The lock file cannot even be opened (a folder is in its place).
    QTest::newRow("the lock cannot be tried") << false << "Failed to take the instance lock";
}

void TestSecondInstance::aStartThatCannotReachOrTellTheFirstEndsWithOne()
{
    QFETCH(bool, firstKeepsRunning);
    QFETCH(QString, message);
    QTemporaryDir runtimeDir("/tmp/oc-run-XXXXXX");
    QVERIFY(runtimeDir.isValid());
    QVERIFY(QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcess first;
    QVERIFY(startFirst(&first, runtimeDir.path()));
    // The first instance's lock file and socket, named by the instance key.
    const QStringList locks = QDir(runtimeDir.path()).entryList({"*.instance"}, QDir::Files);
    QCOMPARE(locks.size(), 1);
    const QString lockPath = runtimeDir.filePath(locks.first());
    const QString socketPath = lockPath.chopped(QStringLiteral(".instance").size());
    if (firstKeepsRunning) {
        // A link to itself: connecting fails at once.
        QVERIFY(QFile::remove(socketPath));
        QVERIFY(QFile::link(QFileInfo(socketPath).fileName(), socketPath));
    } else {
        stop(&first);
        QVERIFY(QFile::remove(lockPath));
        QVERIFY(QDir().mkdir(lockPath));
    }

    QElapsedTimer clock;
    clock.start();
    QProcess second;
    second.setProcessEnvironment(environment(runtimeDir.path()));
    second.start(program());
    // At once, not after waiting for a first instance to answer (30 s).
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);
    const QString output = QString::fromUtf8(second.readAllStandardError() + second.readAllStandardOutput());
    QVERIFY2(output.contains(message), qPrintable(output));
    QVERIFY2(!output.contains("Application proxy:"), qPrintable(output));
    if (firstKeepsRunning) {
        QCOMPARE(first.state(), QProcess::Running);
        stop(&first);
    }
}

OC_TEST_GUILESS_MAIN(TestSecondInstance)
#include "tst_SecondInstance.moc"
