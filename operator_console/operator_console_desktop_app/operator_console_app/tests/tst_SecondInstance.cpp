#include "application_logger/ApplicationLoggerConfig.h"

#include "OcTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Two real starts of the program: the second wakes the first and ends at
// once with 0; the first keeps running and answers the wake-up.
class TestSecondInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondStartWakesTheFirst_data();
    void secondStartWakesTheFirst();

private:
    QProcessEnvironment environment() const;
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

QProcessEnvironment TestSecondInstance::environment() const
{
    // The window logs in by itself: every chat-server address is a closed local port.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The instances meet through a local socket, whose path must stay short.
    environment.insert("XDG_RUNTIME_DIR", m_runtimeDir.path());
    for (const char* name : {"OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_2", "OC_DISPATCH_HOST_3", "OC_DISPATCH_HOST_4"})
        environment.insert(name, "127.0.0.1:9");
    environment.insert("OC_DISPATCH_FALLBACK_ADDRESS", "127.0.0.1");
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
    first.setProcessEnvironment(environment());
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(program());
    QVERIFY(first.waitForStarted());
    QString firstOutput;
    auto readFirst = [&first, &firstOutput] {
        firstOutput += QString::fromUtf8(first.readAll());
        return firstOutput;
    };
    // Up and running: the configurators have run.
    QTRY_VERIFY_WITH_TIMEOUT(readFirst().contains("Application proxy:"), 30000);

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

    first.terminate();
    if (!first.waitForFinished(10000)) {
        first.kill();
        first.waitForFinished();
    }
}

OC_TEST_GUILESS_MAIN(TestSecondInstance)
#include "tst_SecondInstance.moc"
