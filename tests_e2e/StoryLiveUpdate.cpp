#include "ConsoleEndToEnd.h"

#include "stand_in/LiveUpdateStandIn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

// The operator closes the window, finds it again, and lets the program
// update itself: the update server's routes are served by the same TLS
// stand-in the program talks to; the new version's setup file is the ".run"
// installer the build made ($OC_SETUP_RUN), which installs into the
// program's home, ~/.local.
namespace story_live_update {

inline const QString kNewVersion = QStringLiteral("8.1.0");
inline const QString kSetupFileName = QStringLiteral("operator-console-setup.run");

bool isOfferDialog(const QJsonObject &node)
{
    return node.contains("title") && isClass(node, "live_update_impl::LiveUpdateDialog");
}

bool isReadyDialog(const QJsonObject &node)
{
    return node.contains("title") && isClass(node, "live_update_impl::UpdateIsReadyToInstallDialog");
}

// The button whose text, without the padding some buttons carry, is text.
QJsonObject paddedButton(const QJsonObject &dialog, const QString &text)
{
    const QList<QJsonObject> buttons = AutomationClient::findAll({dialog}, [&](const QJsonObject &node) {
        return isClass(node, "QAbstractButton") && node.value("text").toString().trimmed() == text;
    });
    return buttons.size() == 1 ? buttons.first() : QJsonObject();
}

// Empty when the dialog has the title and shows the sentence, else what it shows.
QString mismatch(const QJsonObject &dialog, const QString &title, const QString &sentence)
{
    const QString text = AutomationClient::allText(dialog);
    if (dialog.value("title").toString() == title && text.contains(sentence))
        return QString();
    return dialog.value("title").toString() + ":\n" + text;
}

QString queryValue(const RecordedRequest &request, const QString &name)
{
    for (const auto &item : request.queryItems()) {
        if (item.first == name)
            return QUrl::fromPercentEncoding(item.second.toUtf8());
    }
    return QString();
}

} // namespace story_live_update

using namespace story_live_update;

void tst_ConsoleEndToEnd::closingTheWindowKeepsTheProgramRunning()
{
    const QJsonObject window = mainWindow();
    QVERIFY(!window.isEmpty());
    QVERIFY(m_hook.act("close", window));
    // A profile hides its window on closing by default ("hide when closed")
    // and the program goes on in the tray; a bare X server has no tray, so
    // the window is only minimised there, never lost.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QJsonObject shown = mainWindow();
            if (!m_console->isRunning() || shown.isEmpty() || shown.value("minimized").toBool())
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout));
    QVERIFY2(m_console->isRunning(), "closing the window ended the program");

    // The window's show/hide action (the tray menu's) brings it back.
    QJsonObject show = actionWithText("Show Operator Console");
    if (show.isEmpty())
        show = actionWithText("Hide to System Tray");
    QVERIFY(!show.isEmpty());
    QVERIFY(m_hook.act("trigger", show));
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QJsonObject shown = mainWindow();
            if (!shown.isEmpty() && !shown.value("minimized").toBool())
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout));
    QVERIFY(statusBarShows({"Profile: default", "Status: Offline"}));
}

void tst_ConsoleEndToEnd::liveUpdateStartsTheInstallerAndTheProgramEnds()
{
    const QString home = m_dir->path() + "/home";
    const QString setupFolder = home + "/.cache/live-update";
    const QString setupFile = setupFolder + '/' + kSetupFileName;
    const QString installedProgram = home + "/.local/bin/operator_console_desktop_app";
    const QString launcher = home + "/.local/share/applications/example.chat_service.QuorvaneConsole.desktop";
    QByteArray installer;
    {
        QFile run(qEnvironmentVariable("OC_SETUP_RUN"));
        QVERIFY2(run.open(QIODevice::ReadOnly), qPrintable("no .run installer: " + run.fileName()));
        installer = run.readAll();
    }
    auto *updates = new LiveUpdateStandIn(m_server);
    updates->setVersion(kNewVersion);
    updates->setFilename(kSetupFileName);
    updates->setSetupFile(installer);
    // An earlier download broke off halfway: the program asks the server for
    // the checksum of what it has, and goes on from there.
    QVERIFY(QDir().mkpath(setupFolder));
    QVERIFY(QFile::setPermissions(setupFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const qsizetype half = installer.size() / 2;
    {
        QFile partial(setupFile);
        QVERIFY(partial.open(QIODevice::WriteOnly));
        QCOMPARE(partial.write(installer.left(half)), qint64(half));
    }

    const QJsonObject check = actionWithText("Check for New Version");
    QVERIFY(check.value("enabled").toBool());
    QVERIFY(m_hook.act("trigger", check));
    const QJsonObject offer = waitForNode(isOfferDialog, "the update offer");
    const QString offerShown =
        mismatch(offer, "Operator Console Update",
                 "New version " + kNewVersion
                     + " of the Operator Console is available for download with our Auto Update system");
    QVERIFY2(offerShown.isEmpty(), qPrintable(offerShown));
    QVERIFY(AutomationClient::allText(offer).contains(kSetupFileName));
    // The operator's check (a periodic one may have come by as well).
    QList<RecordedRequest> manualChecks;
    for (const RecordedRequest &request : updates->infoRequests()) {
        if (queryValue(request, "is-manual-check") == "true")
            manualChecks.append(request);
    }
    QCOMPARE(manualChecks.size(), 1);
    const RecordedRequest &info = manualChecks.first();
    QCOMPARE(queryValue(info, "version"), QString("7.2.6"));
    QCOMPARE(queryValue(info, "accounts"), kAccount + ':' + kOperator);
    shoot("14a-update-offer");

    const QJsonObject download = paddedButton(offer, "Download and Install");
    QVERIFY(!download.isEmpty());
    QVERIFY(m_hook.act("click", download));
    const QJsonObject ready = waitForNode(isReadyDialog, "the ready-to-install question");
    const QString readyShown =
        mismatch(ready, "New Operator Console is Ready to Install",
                 "The Operator Console version " + kNewVersion + " downloaded successfully and ready to install.");
    QVERIFY2(readyShown.isEmpty(), qPrintable(readyShown));
    // The offer hid itself once the file was complete and verified.
    QVERIFY(AutomationClient::findAll(m_hook.tree(), isOfferDialog).isEmpty());
    // The checksum of the part at hand was asked for, and only the rest was fetched.
    QCOMPARE(updates->checksumRequests().size(), 1);
    QCOMPARE(queryValue(updates->checksumRequests().first(), "offset"), QString::number(half));
    QCOMPARE(updates->downloadRequests().size(), 1);
    QCOMPARE(queryValue(updates->downloadRequests().first(), "offset"), QString::number(half));
    {
        QFile downloaded(setupFile);
        QVERIFY(downloaded.open(QIODevice::ReadOnly));
        QCOMPARE(downloaded.readAll(), installer);
    }
    QVERIFY(!QFile::exists(installedProgram));
    shoot("14b-update-downloaded");

    const QJsonObject proceed = paddedButton(ready, "Continue");
    QVERIFY(!proceed.isEmpty());
    QVERIFY(m_hook.act("click", proceed));
    // The installer ran from the verified copy, made executable for its
    // owner only, and installed the new copy with its launcher, which it
    // writes last.
    const QByteArray exec = "\nExec=\"" + QFile::encodeName(installedProgram) + "\"\n";
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     QFile entry(launcher);
                     if (entry.open(QIODevice::ReadOnly) && entry.readAll().contains(exec))
                         return true;
                     QTest::qWait(100);
                     return false;
                 },
                 kStateTimeout),
             qPrintable(m_console->output().right(2000)));
    QVERIFY(QFileInfo(installedProgram).isExecutable());
    QVERIFY(QFileInfo(home + "/.local/share/QuorvaneConsole/sound").isDir());
    QCOMPARE(QFileInfo(setupFile).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther),
             QFile::Permissions(QFile::ExeOwner));
    // The program made way for the installer.
    m_hook.disconnect();
    if (!m_console->waitForEnd(kStateTimeout))
        dumpState("the program did not end after starting the installer");
    QVERIFY(!m_console->isRunning());
    QCOMPARE(m_console->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_console->exitCode(), 0);
}
