#include "ConsoleRun.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tst_crash_reproductions_cpp {

bool isMenuOffering(const QJsonObject &node, const QString &item)
{
    if (!AutomationClient::inherits(node, "QMenu"))
        return false;
    for (const QJsonValue &entry : node.value("items").toArray()) {
        if (entry.toObject().value("text") == item && entry.toObject().value("enabled").toBool())
            return true;
    }
    return false;
}

bool isFileDialog(const QJsonObject &node)
{
    return node.contains("title") && AutomationClient::inherits(node, "QFileDialog");
}

// The box Qt's file dialog opens, on its own stack, for a name not found.
bool isFileNotFoundBox(const QJsonObject &node)
{
    return AutomationClient::inherits(node, "QMessageBox") && node.value("title") == "Choose file to send";
}

bool isAlreadyRunningBox(const QJsonObject &node)
{
    return node.value("title") == "Operator Console Already Running";
}

// An X server of the test's own, on a display number that xvfb-run does not
// hand out, so that the test can take it away from the program.
class OwnXServer
{
public:
    bool start()
    {
        for (int number = 240; number < 300; ++number) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
                || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                continue;
            m_display = QStringLiteral(":%1").arg(number);
            m_process.start(QStringLiteral("Xvfb"),
                            {m_display, "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            if (QTest::qWaitFor([&] { return QFileInfo::exists(socket) || m_process.state() == QProcess::NotRunning; },
                                20000)
                && m_process.state() == QProcess::Running)
                return true;
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        return false;
    }

    QString display() const { return m_display; }

    // The server goes as it does at a desktop logout.
    void stop()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    ~OwnXServer()
    {
        if (m_process.state() != QProcess::NotRunning)
            stop();
    }

private:
    QProcess m_process;
    QString m_display;
};

} // namespace tst_crash_reproductions_cpp

// The shortest reproductions of crashes that a long random run of the real
// program found (tst_RandomRun), each ending with the program's own Exit,
// which must end it cleanly: exit code 0, no crash report, no sanitizer
// report.
class tst_CrashReproductions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The window goes while a screenshot's snip hides it.
    void exitDuringAScreenshot();
    // Exit from inside two nested loops: the file dialog of "Send file"
    // chosen in a menu (the Main Menu's Room menu, or the room tab's), and
    // the box a second start opens over it; or from inside three, with the
    // file dialog's own box for a name not found between them.
    void exitWhileTheFileDialogAndTheAlreadyRunningBoxAreOpen_data();
    void exitWhileTheFileDialogAndTheAlreadyRunningBoxAreOpen();
    // The X server goes away (a desktop logout, a lost display).
    void lostDisplayEndsTheProgramWithoutAFault();

private:
    ScriptedChatSession::Visitor visitor() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ConsoleRun> m_run;
};

void tst_CrashReproductions::initTestCase()
{
    QVERIFY2(!ConsoleProcess::programPath().isEmpty(), "OC_CONSOLE_PROGRAM names no program");
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
}

void tst_CrashReproductions::init()
{
    // Short paths: the program's single-instance socket and the hook's live in here.
    m_dir = std::make_unique<QTemporaryDir>("/tmp/oc-crash-XXXXXX");
    QVERIFY(m_dir->isValid());
    m_run = std::make_unique<ConsoleRun>(m_dir->path());
}

void tst_CrashReproductions::cleanup()
{
    if (QTest::currentTestFailed() && m_run)
        qWarning().noquote() << m_run->state();
    m_run.reset();
    m_dir.reset();
}

ScriptedChatSession::Visitor tst_CrashReproductions::visitor() const
{
    return ScriptedChatSession::Visitor();
}

void tst_CrashReproductions::exitDuringAScreenshot()
{
    QVERIFY(m_run->start());
    QVERIFY(m_run->logIn());
    QVERIFY(m_run->acceptCall(visitor()));
    QJsonObject screenshot;
    QVERIFY(QTest::qWaitFor([&] { return !(screenshot = m_run->action("Take a screenshot")).isEmpty(); },
                            ConsoleRun::kStateTimeout));
    QVERIFY(m_run->hook().act("trigger", screenshot));
    // The snip covers the screen once the window is out of the way.
    QVERIFY(!m_run->waitForNode([](const QJsonObject &node) {
                      return AutomationClient::inherits(node, "ScreenSnippingWidget");
                  })
                 .isEmpty());
    QVERIFY(m_run->exitByAction());
    QVERIFY2(m_run->endedCleanly(), qPrintable(m_run->faultReport()));
}

void tst_CrashReproductions::exitWhileTheFileDialogAndTheAlreadyRunningBoxAreOpen_data()
{
    QTest::addColumn<bool>("fromMainMenu");
    QTest::addColumn<QString>("missingFile");
    QTest::newRow("Main Menu > Room > Send file") << true << QString();
    QTest::newRow("room tab's menu > Send file") << false << QString();
    QTest::newRow("Main Menu > Room > Send file, a name not found") << true << "/nonexistent/file";
}

void tst_CrashReproductions::exitWhileTheFileDialogAndTheAlreadyRunningBoxAreOpen()
{
    using namespace tst_crash_reproductions_cpp;
    QFETCH(bool, fromMainMenu);
    QFETCH(QString, missingFile);
    QVERIFY(m_run->start());
    QVERIFY(m_run->logIn());
    QVERIFY(m_run->acceptCall(visitor()));
    AutomationClient &hook = m_run->hook();
    if (fromMainMenu) {
        QVERIFY(hook.act("trigger", m_run->action("Main Menu")));
        const QJsonObject mainMenu =
            m_run->waitForNode([](const QJsonObject &node) { return isMenuOffering(node, "Room"); });
        QVERIFY(!mainMenu.isEmpty());
        QVERIFY(hook.act("chooseMenuItem", mainMenu, {{"text", "Room"}}));
    } else {
        const QString nickName = visitor().nickName;
        const QJsonObject tab = m_run->waitForNode([&](const QJsonObject &node) {
            return AutomationClient::inherits(node, "room_tab_pane_impl::RoomTab")
                && AutomationClient::allText(node).contains(nickName);
        });
        QVERIFY(!tab.isEmpty());
        QVERIFY(hook.act("contextMenu", tab));
    }
    const QJsonObject roomMenu =
        m_run->waitForNode([](const QJsonObject &node) { return isMenuOffering(node, "Send file"); });
    QVERIFY(!roomMenu.isEmpty());
    QVERIFY(hook.act("chooseMenuItem", roomMenu, {{"text", "Send file"}}));
    const QJsonObject dialog = m_run->waitForNode(isFileDialog);
    QVERIFY(!dialog.isEmpty());
    if (!missingFile.isEmpty()) {
        const QList<QJsonObject> nameFields = AutomationClient::findAll({dialog}, [](const QJsonObject &node) {
            return AutomationClient::inherits(node, "QLineEdit") && node.value("objectName") == "fileNameEdit";
        });
        QCOMPARE(nameFields.size(), 1);
        QVERIFY(hook.act("type", nameFields.first(), {{"text", missingFile}}));
        QVERIFY(!m_run->waitForNode([&](const QJsonObject &node) {
                          return node.value("id") == nameFields.first().value("id")
                              && node.value("text") == missingFile;
                      })
                     .isEmpty());
        QVERIFY(hook.act("key", nameFields.first(), {{"key", "Return"}}));
        QVERIFY(!m_run->waitForNode(isFileNotFoundBox).isEmpty());
    }

    ConsoleProcess second(m_run->home(), m_run->server()->baseUrl(), sharedTestCertificates().caBundlePath());
    QVERIFY(second.start(QString()));
    QVERIFY(second.waitForEnd(ConsoleRun::kStateTimeout));
    QVERIFY(!m_run->waitForNode(isAlreadyRunningBox).isEmpty());

    QVERIFY(m_run->exitByAction());
    QVERIFY2(m_run->endedCleanly(), qPrintable(m_run->faultReport()));
}

void tst_CrashReproductions::lostDisplayEndsTheProgramWithoutAFault()
{
    using namespace tst_crash_reproductions_cpp;
    OwnXServer xServer;
    QVERIFY2(xServer.start(), "no X server of the test's own could be started");
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", xServer.display().toLocal8Bit());
    // The program takes its environment when it is made.
    m_run = std::make_unique<ConsoleRun>(m_dir->path());
    qputenv("DISPLAY", display);
    QVERIFY(m_run->start());
    QVERIFY(m_run->logIn());
    QVERIFY(m_run->acceptCall(visitor()));
    m_run->hook().disconnect();

    xServer.stop();
    QVERIFY(m_run->console().waitForEnd(ConsoleRun::kStateTimeout));
    // Without its display the program cannot go on; it ends by itself, on
    // no signal and with no fault on its way out.
    QCOMPARE(m_run->console().exitStatus(), QProcess::NormalExit);
    QVERIFY2(m_run->faultReport().isEmpty(), qPrintable(m_run->faultReport()));
}

OC_TEST_GUILESS_MAIN(tst_CrashReproductions)
#include "tst_CrashReproductions.moc"
