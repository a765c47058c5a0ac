#include "BoxAnswerer.h"
#include "LiveUpdateFixture.h"
#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/widget_util/ProgramMainWindow.h"
#include "live_update/impl/LiveUpdateChecksumGetter.h"
#include "live_update/impl/LiveUpdateDialog.h"
#include "live_update/impl/LiveUpdateDownloader.h"
#include "live_update/impl/LiveUpdateImpl.h"
#include "live_update/impl/SetupFolder.h"
#include "live_update/impl/UpdateIsReadyToInstallDialog.h"
#include "live_update/impl/Util.h"

#include "OcTest.h"
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace live_update_impl;

namespace tst_live_update_dialog {

// The offer dialog of the stand-in's offer, with the setup folder in a
// fresh cache folder whose path holds a blank.
struct DialogFixture : LiveUpdateFixture
{
    // The setup file is set before open() can ask for an offer, because the offer carries the size
    // and checksum of the file the server holds at that moment.
    explicit DialogFixture(const QByteArray& script = QByteArray())
    {
        // QStandardPaths takes the cache folder from XDG_CACHE_HOME on Linux, so the setup file
        // lands below this temporary folder and not in the user's own cache. The download test
        // checks for this path.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path() + "/cache with blank"));
        marker = cache.path() + "/installed-marker";
        // The default setup file is a shell script that creates the marker, so a test can tell
        // whether the file was really run. With the cache at /tmp/a it writes to
        // '/tmp/a/installed-marker'; the quotes keep the path one word for the shell.
        update.setSetupFile(script.isEmpty() ? "#!/bin/sh\necho started > '" + QFile::encodeName(marker) + "'\n"
                                             : script);
        // One hour (3600000 ms), far longer than a test runs, so the first automatic check does
        // not mix its own request or windows into the test.
        impl.setFirstCheckDelayMillis(3600000);
        impl.setConfig(config());
    }
    // Runs before the members are destroyed, so the dialog goes while impl, whose pointer and
    // access manager it was given, still exists. If the dialog is already gone, the QPointer gives
    // null and the delete does nothing.
    ~DialogFixture() { delete dialog.data(); }

    // Uses the offer as it stands at the moment of the call, so overrides on update must be set
    // before it. An earlier dialog is not deleted here, only the pointer to it is replaced: a test
    // that opens twice deletes the first one itself.
    LiveUpdateDialog* open(bool critical = false)
    {
        LiveUpdateInfo info;
        LiveUpdateInfoGetterParse(update.offerText(true, critical), &info);
        dialog = new LiveUpdateDialog(&impl, info, impl.networkAccessManager());
        dialog->show();
        return dialog;
    }
    static void LiveUpdateInfoGetterParse(const QByteArray& text, LiveUpdateInfo* info);

    // Buttons and labels are found by their place among the dialog's children: button 0 downloads,
    // button 1 cancels, label 0 describes the offer and label 1 shows the status. A button or
    // label placed before these in the dialog would shift the indexes.
    QPushButton* mainButton() const { return dialog->findChildren<QPushButton*>().at(0); }
    QPushButton* cancelButton() const { return dialog->findChildren<QPushButton*>().at(1); }
    QString status() const { return dialog->findChildren<QLabel*>().at(1)->text(); }
    QString description() const { return dialog->findChildren<QLabel*>().at(0)->text(); }
    // The question is a window of its own, not part of the offer dialog, so it is looked for among
    // the top-level widgets. Only a visible one counts: one that is closed but not yet deleted
    // gives null, as does none at all.
    UpdateIsReadyToInstallDialog* ready() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<UpdateIsReadyToInstallDialog*>(widget); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    // Declared before impl and so destroyed after it: the temporary folder is removed only when
    // impl no longer exists.
    QTemporaryDir cache;
    QString marker;
    LiveUpdateImpl impl;
    // The dialog can go before the fixture does, by its own deletion after a cancel or by a test's
    // delete. The QPointer then turns null, which is what the tests wait for.
    QPointer<LiveUpdateDialog> dialog;
};

// A main window of the program in its own palette, shown and active: the
// live-update windows belong to it.
struct ProgramWindow
{
    // The palette is filled before the watcher gets it, so the window does not start in unset
    // colours. Marking and showing come here, before a test opens a dialog, and the ready question
    // then has this window as its parent.
    explicit ProgramWindow(bool dark = false)
    {
        setDark(dark);
        new MPaletteWatcher(&palette, &window);
        ProgramMainWindow::mark(&window);
        window.resize(320, 200);
        window.show();
        window.activateWindow();
    }
    // Rebuilds the same MPalette object in place, so whatever follows it sees a switch at run
    // time. Both variants are derived from the same middle grey.
    void setDark(bool dark)
    {
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        else
            palette.buildLight(QColor(0x80, 0x80, 0x80));
    }

    // Declared before window and so destroyed after it: the watcher ties the two together, and the
    // window must not outlive the palette it follows.
    MPalette palette;
    QMainWindow window;
};

// The window shows in the program window's colours.
bool showsIn(QWidget* widget, const ProgramWindow& program)
{
    // Compares both the MPalette found for the widget and the QPalette it paints with, as one
    // could follow a switch while the other kept the former colours. The window and window text
    // colours stand for the rest of the palette.
    return MPalette::fromObject(widget)->isDark() == program.palette.isDark()
        && widget->palette().color(QPalette::Window) == program.palette.qPalette().color(QPalette::Window)
        && widget->palette().color(QPalette::WindowText)
        == program.palette.qPalette().color(QPalette::WindowText);
}

// Saves the picture as name_dark or name_light after fitting the widget to its present text.
// QVERIFY returns only from this function: when saving fails the test is marked as failed, but the
// caller goes on.
void saveShot(QWidget* widget, const QString& name, bool dark)
{
    widget->adjustSize();
    QVERIFY(widget->grab().toImage().save(Screenshots::pngPath(name + (dark ? "_dark" : "_light"))));
}

} // namespace tst_live_update_dialog

#include "live_update/impl/LiveUpdateInfoGetter.h"

// Defined down here because the parser's header is included only just above. The parser's result
// is not passed on; after a refused text info keeps its default values.
void tst_live_update_dialog::DialogFixture::LiveUpdateInfoGetterParse(const QByteArray& text, LiveUpdateInfo* info)
{
    LiveUpdateInfoGetter::parse(QString::fromUtf8(text), info);
}

// The private slots are the tests. A slot ending in _data fills the table for the test of the same
// name, which then runs once for each row, with init() before each run.
class TestLiveUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    // Puts back the usual 30 s and 60 s, since the palette test shortens them for the whole
    // process, and forgets the links recorded by the test before.
    void init()
    {
        Util::setTimeoutsMillis(30000, 60000);
        m_opened.clear();
        // With these handlers QDesktopServices passes web links to openUrl below, so no browser
        // starts during the tests.
        QDesktopServices::setUrlHandler("https", this, "openUrl");
        QDesktopServices::setUrlHandler("http", this, "openUrl");
    }

    void theDescriptionNamesTheOffer()
    {
        using namespace tst_live_update_dialog;
        DialogFixture f;
        f.open(false);
        // Dark red marks the wording of a critical offer, so a normal one must not contain it.
        QVERIFY(!f.description().contains("#800000"));
        QVERIFY(f.description().contains("<td>Is Critical:</td><td></td><td>No</td>"));
        QVERIFY(f.description().contains("<td>Version:</td><td>&nbsp;&nbsp;</td><td>8.1.0</td>"));
        QCOMPARE(f.mainButton()->text(), QString("   Download and Install   "));
        QCOMPARE(f.cancelButton()->text(), QString("Cancel"));
        QCOMPARE(f.dialog->windowTitle(), QString("Operator Console Update"));
        delete f.dialog.data();
        f.open(true);
        QVERIFY(f.description().contains("<font color=\"#800000\">"));
        QVERIFY(f.description().contains("Operator Console version 7.2.6 currently installed"));
        QVERIFY(f.description().contains("<td>Is Critical:</td><td></td><td>Yes</td>"));
    }

    // The label's signal is emitted by hand in place of a click. Of the two links only the https
    // one may reach openUrl, so the list holds exactly that URL.
    void onlyWebLinksOpen()
    {
        using namespace tst_live_update_dialog;
        DialogFixture f;
        f.open();
        auto* label = f.dialog->findChildren<QLabel*>().at(0);
        emit label->linkActivated("file:///etc/passwd");
        emit label->linkActivated("https://127.0.0.1/manual");
        QCOMPARE(m_opened, QList<QUrl>({QUrl("https://127.0.0.1/manual")}));
    }

    // The update server need not name a SHA-256 hash: size and checksum
    // verify the file then, over the same verified connection.
    void aVerifiedDownloadStartsTheInstallerOnce_data()
    {
        QTest::addColumn<bool>("offersSha256");
        QTest::newRow("with SHA-256") << true;
        QTest::newRow("without SHA-256") << false;
    }

    // Goes the whole way: download, check, question, start. The marker proves that the script ran,
    // and the quit signal must come once, so that the installer can replace a program that is no
    // longer running.
    void aVerifiedDownloadStartsTheInstallerOnce()
    {
        using namespace tst_live_update_dialog;
        QFETCH(bool, offersSha256);
        DialogFixture f;
        f.update.setOfferSha256(offersSha256);
        // A same-named file in the home folder is never touched.
        const QString homeFile = QDir::homePath() + "/operator-console-setup.run";
        QFile home(homeFile);
        QVERIFY(home.open(QIODevice::WriteOnly));
        home.write("the user's own file");
        home.close();
        f.open();
        QSignalSpy quit(&f.impl, &LiveUpdateImpl::applicationQuitRequired);
        f.mainButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.ready(), 10000);
        QVERIFY(f.dialog->setupFilePath().contains("cache with blank/live-update/"));
        // The offer dialog is hidden rather than deleted while the question is open; it is still
        // asked for its file path further down.
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(f.ready()->windowTitle() == "New Operator Console is Ready to Install");
        f.ready()->findChildren<QPushButton*>().at(0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(f.marker), 10000);
        QCOMPARE(quit.size(), 1);
        QVERIFY(QFile::exists(f.dialog->setupFilePath()));
        QVERIFY(home.open(QIODevice::ReadOnly));
        QCOMPARE(home.readAll(), QByteArray("the user's own file"));
        home.remove();
    }

    // The offer is made for these very bytes, so size and checksums match and the question
    // appears; only the start fails. No quit signal may follow, since the user would be left with
    // neither the installer nor the program.
    void aFailedStartKeepsTheProgramRunning()
    {
        using namespace tst_live_update_dialog;
        DialogFixture f(QByteArray("\x01\x02 not a program"));
        f.open();
        QSignalSpy quit(&f.impl, &LiveUpdateImpl::applicationQuitRequired);
        f.mainButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.ready(), 10000);
        // In place before the click, so that a box opened by it cannot be missed.
        BoxAnswerer boxes;
        f.ready()->findChildren<QPushButton*>().at(0)->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.count, 1, 10000);
        QVERIFY(boxes.text.contains("operator-console-setup.run"));
        QCOMPARE(boxes.icon, QMessageBox::Critical);
        QCOMPARE(quit.size(), 0);
    }

    // A new offer replaces the dialog while the box of a failed start is
    // open: the box closes onto a dialog that is gone.
    void anOfferReplacedWhileTheFailedStartBoxIsOpen()
    {
        using namespace tst_live_update_dialog;
        DialogFixture f(QByteArray("\x01\x02 not a program"));
        f.open();
        f.mainButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.ready(), 10000);
        BoxAnswerer boxes([&](QMessageBox*) { delete f.dialog.data(); });
        f.ready()->findChildren<QPushButton*>().at(0)->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.count, 1, 10000);
        QVERIFY(f.dialog.isNull());
        // The question has to go as well: with its dialog deleted there is no offer left for it to
        // act on. It may close on a later turn of the event loop, so this waits.
        QTRY_VERIFY(!f.ready());
    }

    // The question belongs to the main window and dies with it; the hidden
    // offer goes along instead of waiting, spent, for the next check.
    void theOfferGoesWithTheQuestionsMainWindow()
    {
        using namespace tst_live_update_dialog;
        // Held by pointer so that the window can be destroyed in the middle of the test, while the
        // fixture and its dialog are still there.
        auto program = std::make_unique<ProgramWindow>();
        DialogFixture f;
        f.open();
        f.mainButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.ready(), 10000);
        QCOMPARE(f.ready()->parentWidget(), &program->window);
        program.reset();
        QTRY_VERIFY(f.dialog.isNull());
    }

    // Each row changes one value of the offer and leaves the file itself intact, so the download
    // ends normally and only the check can fail. The third row shows that a matching SHA-256 does
    // not make up for a wrong checksum: both have to agree.
    void aMismatchRemovesTheFileAndOffersARetry_data()
    {
        QTest::addColumn<bool>("offersSha256");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("SHA-256 differs") << true << "Sha256" << QString(64, '0');
        QTest::newRow("checksum differs, no SHA-256") << false << "Checksum"
                                                      << "12345";
        QTest::newRow("checksum differs, SHA-256 matches") << true << "Checksum"
                                                           << "12345";
    }

    // The refused file must be gone, so that the next attempt starts fresh and not from bytes that
    // already failed the check. The main button then offers that attempt.
    void aMismatchRemovesTheFileAndOffersARetry()
    {
        using namespace tst_live_update_dialog;
        QFETCH(bool, offersSha256);
        QFETCH(QString, key);
        QFETCH(QString, value);
        DialogFixture f;
        f.update.setOfferSha256(offersSha256);
        f.update.setOfferOverrides({{key, value}});
        f.open();
        f.mainButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.status().contains("invalid setup file checksum"), 10000);
        QVERIFY(!QFile::exists(f.dialog->setupFilePath()));
        QCOMPARE(f.mainButton()->text(), QString("   Try Download Again   "));
        QVERIFY(f.mainButton()->isEnabled());
        QVERIFY(!f.ready());
    }

    // The file is checked again just before it starts: one changed since
    // the download (same size) is not started, SHA-256 offered or not.
    void aFileChangedBeforeTheStartIsNotStarted_data()
    {
        QTest::addColumn<bool>("offersSha256");
        QTest::newRow("with SHA-256") << true;
        QTest::newRow("without SHA-256") << false;
    }

    void aFileChangedBeforeTheStartIsNotStarted()
    {
        using namespace tst_live_update_dialog;
        QFETCH(bool, offersSha256);
        DialogFixture f;
        f.update.setOfferSha256(offersSha256);
        f.open();
        QSignalSpy quit(&f.impl, &LiveUpdateImpl::applicationQuitRequired);
        f.mainButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.ready(), 10000);
        QFile file(f.dialog->setupFilePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The script ends in a quote and a line feed, so this turns the quote (39) into X (88) and
        // keeps the size. With h = h * 31 + byte the changed byte is multiplied once more by 31,
        // so the checksum moves by 49 * 31 = 1519 and shows the change even when no SHA-256 is
        // offered.
        bytes[bytes.size() - 2] = 'X';
        // readAll() left the position at the end; without going back, the write would append and
        // the size alone would give the change away.
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        BoxAnswerer boxes;
        f.ready()->findChildren<QPushButton*>().at(0)->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.count, 1, 10000);
        QCOMPARE(boxes.icon, QMessageBox::Critical);
        QVERIFY2(boxes.text.contains("differs from the offer"), qPrintable(boxes.text));
        QCOMPARE(quit.size(), 0);
        QVERIFY(!QFile::exists(f.marker));
    }

    // The first attempt finds no file, asks for no checksum and breaks off after 3000 of 20000
    // bytes. The second asks for the checksum of those 3000 bytes and, as it matches, downloads
    // from offset 3000. That makes one checksum request in all.
    void aBrokenDownloadResumesAfterTheChecksum()
    {
        using namespace tst_live_update_dialog;
        ProgramWindow program;
        DialogFixture f(QByteArray(20000, 'x'));
        f.update.setDownloadAnswer(LiveUpdateStandIn::DownloadAnswer::DropAfterBytes, 3000);
        f.open();
        f.mainButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.mainButton()->isEnabled(), 10000);
        QCOMPARE(f.mainButton()->text(), QString("   Try Download Again   "));
        QVERIFY(f.status().contains("Network or other error encountered during download."));
        QCOMPARE(QFileInfo(f.dialog->setupFilePath()).size(), qint64(3000));
        // Ends dark, so the question further down opens under a dark palette; its own loop then
        // tests the switch back to light.
        for (bool dark : {false, true}) {
            program.setDark(dark);
            QVERIFY(showsIn(f.dialog, program));
            saveShot(f.dialog, "live_update_dialog_retry", dark);
        }

        f.update.setDownloadAnswer(LiveUpdateStandIn::DownloadAnswer::File);
        f.mainButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.ready(), 10000);
        QCOMPARE(f.update.checksumRequests().size(), 1);
        QCOMPARE(f.update.downloadRequests().last().target.contains("offset=3000"), true);
        for (bool dark : {true, false}) {
            program.setDark(dark);
            QVERIFY(showsIn(f.ready(), program));
            saveShot(f.ready(), "live_update_ready_to_install", dark);
        }
    }

    // The file already there holds "zzzz" while the server's begins with "yyyy". Each byte is one
    // higher, so the checksums over 4 bytes differ by 31^3 + 31^2 + 31 + 1 = 30784. The request
    // for the checksum names offset 4, and the download then starts again at offset 0.
    void aDifferingChecksumRestartsFromTheBeginning()
    {
        using namespace tst_live_update_dialog;
        DialogFixture f(QByteArray(5000, 'y'));
        f.open();
        // The partial file has to be there before the click, so the test makes the folder itself.
        QVERIFY(SetupFolder::ensure(SetupFolder::path()));
        QFile partial(f.dialog->setupFilePath());
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write("zzzz");
        partial.close();
        f.mainButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.ready(), 10000);
        QVERIFY(f.update.checksumRequests().first().target.contains("offset=4"));
        QVERIFY(f.update.downloadRequests().last().target.contains("offset=0"));
    }

    void refusedOffersDownloadNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("file name") << "Filename"
                                   << "-setup.run"
                                   << "is not allowed";
        QTest::newRow("size 0") << "Size"
                                << "0"
                                << "is not allowed";
        // 1 GiB is 1024 * 1024 * 1024 = 1073741824 bytes; this is one more.
        QTest::newRow("size over 1 GiB") << "Size"
                                         << "1073741825"
                                         << "is not allowed";
    }

    // The refusal comes within the click itself, so the status is read without waiting. The button
    // is disabled because another attempt with the same offer would be refused again.
    void refusedOffersDownloadNothing()
    {
        using namespace tst_live_update_dialog;
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, message);
        DialogFixture f;
        f.update.setOfferOverrides({{key, value}});
        f.open();
        f.mainButton()->click();
        QVERIFY(f.status().contains("#e00000"));
        QVERIFY2(f.status().contains(message), qPrintable(f.status()));
        QVERIFY(!f.mainButton()->isEnabled());
        // Gives the event loop a turn, so that anything the click had queued runs before the
        // server's lists are read.
        QTest::qWait(0);
        QVERIFY(f.update.downloadRequests().isEmpty());
        QVERIFY(f.update.checksumRequests().isEmpty());
    }

    // The server never answers, so the cancel comes while the download is still waiting. The file
    // exists although no byte arrived, because the downloader opens it before it sends the
    // request. Its path is taken before the cancel, as the dialog is gone afterwards.
    void cancelKeepsThePartialFile()
    {
        using namespace tst_live_update_dialog;
        ProgramWindow program;
        DialogFixture f(QByteArray(20000, 'x'));
        f.update.setDownloadAnswer(LiveUpdateStandIn::DownloadAnswer::NoAnswer);
        f.open();
        f.mainButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(f.update.downloadRequests().size(), 1, 10000);
        for (bool dark : {false, true}) {
            program.setDark(dark);
            saveShot(f.dialog, "live_update_dialog_download", dark);
        }
        const QString path = f.dialog->setupFilePath();
        f.cancelButton()->click();
        QTRY_VERIFY(f.dialog.isNull());
        QVERIFY(QFile::exists(path));
    }

    void aRequestEndingAfterCancelChangesNothing_data()
    {
        QTest::addColumn<bool>("checksum");
        QTest::newRow("the download") << false;
        QTest::newRow("the checksum of a partial file") << true;
    }

    // A closed offer goes on the next turn of the event loop; a download or
    // checksum that ends before that (its last bytes were already on their
    // way) neither removes the file, starts another download nor asks
    // anything.
    void aRequestEndingAfterCancelChangesNothing()
    {
        using namespace tst_live_update_dialog;
        QFETCH(bool, checksum);
        DialogFixture f(QByteArray(20000, 'x'));
        f.update.setDownloadAnswer(LiveUpdateStandIn::DownloadAnswer::NoAnswer);
        f.open();
        const QString path = f.dialog->setupFilePath();
        // A file already in place makes the click begin with a checksum request instead of a
        // download. The block closes the file, so its four bytes are on disk before the click.
        if (checksum) {
            QVERIFY(SetupFolder::ensure(SetupFolder::path()));
            QFile partial(path);
            QVERIFY(partial.open(QIODevice::WriteOnly));
            partial.write("zzzz");
        }
        f.mainButton()->click();
        QPointer<QObject> request;
        if (checksum) {
            // Found before the event loop can take the answer.
            request = f.dialog->findChild<LiveUpdateChecksumGetter*>();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(f.update.downloadRequests().size(), 1, 10000);
            request = f.dialog->findChild<LiveUpdateDownloader*>();
        }
        QVERIFY(request);
        const QString status = f.status();
        f.cancelButton()->click();
        // No event loop has run since the click, so both objects must still be there; otherwise
        // the signals below would reach nobody and prove nothing.
        QVERIFY(f.dialog && request);
        // The signal is emitted by hand, as if the last bytes had just come in. Without the
        // cancel, 12345 would be a differing checksum and start a download from offset 0, and an
        // error-free end of the download would have the still empty file checked, found wrong and
        // removed.
        if (auto* getter = qobject_cast<LiveUpdateChecksumGetter*>(request))
            emit getter->done(12345, false, QString());
        else
            emit qobject_cast<LiveUpdateDownloader*>(request)->done(false);
        QCOMPARE(f.status(), status);
        QVERIFY(!f.mainButton()->isEnabled());
        if (checksum)
            QVERIFY(!f.dialog->findChild<LiveUpdateDownloader*>());
        QVERIFY(!f.ready());
        QTRY_VERIFY(f.dialog.isNull());
        QVERIFY(QFile::exists(path));
    }

    // The offer and the boxes of a check show in the colours of the main
    // window they belong to, follow its switches and keep its last colours
    // when it goes.
    void theWindowsFollowTheMainWindowsPalette()
    {
        using namespace tst_live_update_dialog;
        for (bool critical : {false, true}) {
            for (bool dark : {false, true}) {
                ProgramWindow program(dark);
                DialogFixture f;
                f.open(critical);
                QVERIFY(showsIn(f.dialog, program));
                // Rich text takes its link colour from the palette only when told.
                QVERIFY(f.description().contains("a {color: " + program.palette.link().name() + ";}"));
                // The dark red is for light windows only; a critical offer in a dark window must
                // not contain it.
                if (critical)
                    QCOMPARE(f.description().contains("<font color=\"#800000\">"), !dark);
                saveShot(f.dialog, critical ? "live_update_dialog_critical" : "live_update_dialog_offer", dark);
            }
        }
        for (bool dark : {false, true}) {
            ProgramWindow program(dark);
            DialogFixture f;
            f.update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer::UpToDate);
            bool followed = false;
            // The colours are read while the box is open, since it is gone after the wait. A
            // QVERIFY in here would only leave the callback, so the result is kept in followed,
            // which starts as false and fails the test if the callback does not run.
            BoxAnswerer boxes([&](QMessageBox* box) {
                followed = showsIn(box, program) && box->text().contains(program.palette.link().name());
                saveShot(box, "live_update_up_to_date", dark);
            });
            f.impl.checkForUpdate();
            QTRY_COMPARE_WITH_TIMEOUT(boxes.count, 1, 10000);
            QVERIFY(followed);
        }
        {
            // Keeps the failing check short. The setting outlasts this block, but the part after
            // it sends no request and init() restores it for the next test.
            Util::setTimeoutsMillis(300, 300);
            ProgramWindow program(true);
            DialogFixture f;
            f.update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer::HttpError);
            bool followed = false;
            BoxAnswerer boxes([&](QMessageBox* box) { followed = showsIn(box, program); });
            f.impl.checkForUpdate();
            QTRY_COMPARE_WITH_TIMEOUT(boxes.count, 1, 10000);
            QCOMPARE(boxes.icon, QMessageBox::Critical);
            QVERIFY(followed);
        }
        // The last part takes an open dialog from dark to light and back and then destroys its
        // window. The dark colour is copied first, because the palette goes with the window.
        auto program = std::make_unique<ProgramWindow>(true);
        DialogFixture f;
        f.open();
        program->setDark(false);
        QVERIFY(showsIn(f.dialog, *program));
        program->setDark(true);
        const QColor darkWindow = program->palette.qPalette().color(QPalette::Window);
        program.reset();
        QVERIFY(MPalette::fromObject(f.dialog)->isDark());
        QCOMPARE(f.dialog->palette().color(QPalette::Window), darkWindow);
    }

public slots:
    // QDesktopServices calls its handler by name with the URL as the single argument, so this has
    // to stay a slot with this name and signature.
    void openUrl(const QUrl& url) { m_opened.append(url); }

private:
    QList<QUrl> m_opened;
};

OC_TEST_MAIN(TestLiveUpdateDialog)
#include "tst_LiveUpdateDialog.moc"
