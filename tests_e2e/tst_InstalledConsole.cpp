#include "AutomationClient.h"
#include "ConsoleEndToEnd.h"
#include "ConsoleProcess.h"
#include "OptionsDriver.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program installed as a user installs it (`cmake --install` into a
// temporary prefix): the desktop's validators pass its launcher and its
// AppStream description, and the installed program, started on an X server,
// reaches its login window with its sounds and dictionaries found under the
// prefix's share folder, carries the window class its launcher names, names
// itself in its start-at-login entry and writes nothing under the prefix.
class tst_InstalledConsole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFilesPassTheDesktopsValidators();
    void installedProgramFindsItsFilesUnderThePrefix();

private:
    // The program's output: stdout and stderr merged, exit code 0 or a message.
    static QString run(const QString &program, const QStringList &arguments, int *exitCode);
    // Every file and link under folder, relative to it.
    static QStringList filesUnder(const QString &folder);

    QTemporaryDir m_dir{"/tmp/oc-installed-XXXXXX"};
    QString m_prefix;
    QString m_desktopId = QStringLiteral("example.chat_service.QuorvaneConsole");
};

QString tst_InstalledConsole::run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(300000);
    *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll()) + (finished ? "" : process.errorString());
}

QStringList tst_InstalledConsole::filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

void tst_InstalledConsole::initTestCase()
{
    QVERIFY2(!ConsoleProcess::programPath().isEmpty(), "OC_CONSOLE_PROGRAM names no program");
    QVERIFY(m_dir.isValid());
    m_prefix = m_dir.path() + "/prefix";
    int exitCode = -1;
    const QString output = run(qEnvironmentVariable("OC_CMAKE_COMMAND"),
                               {"--install", qEnvironmentVariable("OC_BUILD_DIR"), "--prefix", m_prefix}, &exitCode);
    QVERIFY2(exitCode == 0, qPrintable(output));
}

void tst_InstalledConsole::installedFilesPassTheDesktopsValidators()
{
    QCOMPARE(QDir(m_prefix + "/bin").entryList(QDir::Files), QStringList{"operator_console_desktop_app"});
    const QString share = m_prefix + "/share/";
    QStringList expected{"applications/" + m_desktopId + ".desktop", "metainfo/" + m_desktopId + ".metainfo.xml",
                         "icons/hicolor/scalable/apps/" + m_desktopId + ".svg"};
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected << QString("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(m_desktopId);
    for (const QString &file : expected)
        QVERIFY2(QFileInfo(share + file).isFile(), qPrintable(file));

    int exitCode = -1;
    QString output = run("desktop-file-validate", {share + expected.at(0)}, &exitCode);
    QVERIFY2(exitCode == 0, qPrintable("desktop-file-validate: " + output));
    output = run("appstreamcli", {"validate", "--no-net", share + expected.at(1)}, &exitCode);
    QVERIFY2(exitCode == 0, qPrintable("appstreamcli validate: " + output));
}

void tst_InstalledConsole::installedProgramFindsItsFilesUnderThePrefix()
{
    using namespace options_driver;
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    const QStringList installed = filesUnder(m_prefix);
    ChatServerStandIn server;
    QVERIFY(server.isListening());
    const QString home = m_dir.path() + "/home";
    ConsoleProcess console(home, server.baseUrl(), sharedTestCertificates().caBundlePath());
    const QString program = m_prefix + "/bin/operator_console_desktop_app";
    console.setProgram(program);
    const QString hookSocket = m_dir.path() + "/hook";
    QVERIFY(console.start(hookSocket));
    AutomationClient hook;
    QVERIFY2(hook.connectTo(hookSocket, kStateTimeout, [&] { return console.isRunning(); }),
             qPrintable(console.output()));
    QVERIFY2(!shownNode(hook, isLoginDialog).isEmpty(), qPrintable(console.output()));
    // The desktop groups the window under the launcher by its class.
    const QString title = shownNode(hook, isMainWindow).value("title").toString();
    int exitCode = -1;
    const QString wmClass = run("xprop", {"-name", title, "WM_CLASS"}, &exitCode);
    QFile launcher(m_prefix + "/share/applications/" + m_desktopId + ".desktop");
    QVERIFY(launcher.open(QIODevice::ReadOnly));
    const QByteArray launcherText = launcher.readAll();
    QVERIFY(launcherText.contains("\nStartupWMClass=QuorvaneConsole\n"));
    QVERIFY2(exitCode == 0 && wmClass.trimmed().endsWith(", \"QuorvaneConsole\""), qPrintable(wmClass));

    // The dictionaries: the Spelling page shows the default language chosen,
    // which it does only for a dictionary the installed lex/ folder holds.
    QVERIFY(openOptions(hook));
    QVERIFY2(!openOptionsPage(hook, "Spelling", [](const QJsonObject &node) {
                  return isClass(node, "MLabel") && node.value("text").toString() == "English (USA)";
              }).isEmpty(),
             "the Spelling page shows no English (USA) dictionary");
    // The sounds: they lie in the same folder as the dictionaries, and a
    // test of one finds them (a missing folder is reported in a box while
    // the click is handled, before the hook answers again).
    QCOMPARE(QDir(m_prefix + "/share/QuorvaneConsole/sound").entryList({"*.wav"}, QDir::Files).size(), 10);
    const QJsonObject test =
        openOptionsPage(hook, "Notifications", [](const QJsonObject &node) { return isButton(node, "Test"); });
    QVERIFY(!test.isEmpty());
    QVERIFY(hook.act("click", test));
    QVERIFY(!shownNode(hook, isOptionsWidget).isEmpty());
    QVERIFY(AutomationClient::findAll(hook.tree(), [](const QJsonObject &node) {
                return node.value("title") == "Sound directory not found";
            }).isEmpty());

    // Installed, it starts at login by default, by its installed path.
    QFile autostart(home + "/.config/autostart/QuorvaneConsole.desktop");
    QVERIFY(autostart.open(QIODevice::ReadOnly));
    QVERIFY2(autostart.readAll().contains("\nExec=\"" + QFile::encodeName(program) + "\" --autostart\n"),
             qPrintable(autostart.fileName()));
    QCOMPARE(filesUnder(m_prefix), installed);
}

OC_TEST_GUILESS_MAIN(tst_InstalledConsole)
#include "tst_InstalledConsole.moc"
