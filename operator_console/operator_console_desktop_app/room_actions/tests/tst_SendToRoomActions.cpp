/*
 * Follows the two sending actions from the trigger to the request signal of the view context; the
 * tests look at that signal and nothing is really sent. The clipboard part runs the watcher's
 * timers by hand to decide when a change is noticed. The file part answers the dialog from a timer
 * while it is open, and checks which folder it opens in and which one is remembered in
 * GeneralConfig. The last tests take away the room or the window in the middle of the choice.
 */
#include "RoomActionsFixture.h"

#include "room_actions/impl/ClipboardImageWatcher.h"
#include "room_actions/impl/SendFileToRoomAction.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/GeneralConfig.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace room_actions_test;
using room_actions_impl::ClipboardImageWatcher;

// Sending the clipboard's image and chosen files to a room.
class TestSendToRoomActions : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // Runs the pending check now instead of after its delay.
    static void fire(QTimer* timer)
    {
        // A clipboard change must already have started the timer. The wait below ends only because
        // the timer stops after one shot.
        QVERIFY(timer->isActive());
        const int interval = timer->interval();
        // start(0) also overwrites the interval, which is why it was read before and is put back
        // afterwards. Setting it on a stopped timer does not start it again.
        timer->start(0);
        QTRY_VERIFY(!timer->isActive());
        timer->setInterval(interval);
    }

    static void setRememberedFolder(const QString& folder)
    {
        // Loads the whole config and changes one field, so saving keeps the other values.
        GeneralConfig config = GeneralConfig::getFrom(defaultProfile());
        config.setSendFileDirPath(folder);
        config.saveTo(defaultProfile());
    }

    // Triggers the action and hands the file dialog it opens to answer once
    // it is up.
    static void triggerWithDialog(QAction* action, const std::function<void(QFileDialog*)>& answer)
    {
        bool answered = false;
        std::function<void()> poll;
        poll = [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                answered = true;
                answer(dialog);
                return;
            }
            QTimer::singleShot(10, qApp, poll);
        };
        QTimer::singleShot(0, qApp, poll);
        // The action may be gone when this returns, as the answer can delete the window; it is not
        // used again.
        action->trigger();
        QTRY_VERIFY(answered);
    }

private slots:
    void clipboardTextThenImage()
    {
        RoomActionsWindow w;
        w.addRoom(3);
        QAction* action = w.actions(3)->sendImageFromClipboardAction();
        ClipboardImageWatcher* watcher = ClipboardImageWatcher::instance();
        // Created before the clipboard changes, so that all checks are counted.
        QSignalSpy checks(watcher, &ClipboardImageWatcher::checked);
        QSignalSpy requests(w.viewContext(), &ViewContext::sendImageToRoomRequested);

        QGuiApplication::clipboard()->setText(QStringLiteral("just text"));
        QList<int> delays;
        for (QTimer* timer : watcher->checkTimers())
            delays << timer->interval();
        // One change leads to three checks: at once, after 100 ms and after 1000 ms.
        QCOMPARE(delays, (QList<int>{0, 100, 1000}));
        for (QTimer* timer : watcher->checkTimers())
            fire(timer);
        // Three timers with one check each; the round for the image brings the count to 6.
        QCOMPARE(checks.size(), 3);
        QVERIFY(!action->isEnabled());

        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QGuiApplication::clipboard()->setImage(image);
        for (QTimer* timer : watcher->checkTimers())
            fire(timer);
        QCOMPARE(checks.size(), 6);
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(requests.size(), 1);
        // The signal carries the room id first and the image second; the size shows that it is the
        // image set above.
        QCOMPARE(requests.at(0).at(0).toLongLong(), 3);
        QCOMPARE(requests.at(0).at(1).value<QImage>().size(), QSize(40, 30));

        // Text copied, and the action triggered before the checks ran.
        QGuiApplication::clipboard()->setText(QStringLiteral("just text"));
        // No event loop has run since the text was set, so the action does not know about it yet.
        QVERIFY(action->isEnabled());
        MessageCapture capture;
        // The trigger looks at the clipboard again: it logs the message and sends nothing, so the
        // number of requests stays at 1.
        action->trigger();
        QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("No image in clipboard")));
        QCOMPARE(requests.size(), 1);
        for (QTimer* timer : watcher->checkTimers())
            fire(timer);
        QVERIFY(!action->isEnabled());
    }

    void chosenFilesAreSentAndTheFolderRemembered()
    {
        QTemporaryDir start;
        QTemporaryDir other;
        QVERIFY(start.isValid() && other.isValid());
        QStringList paths;
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            // The files are in another folder than the one the dialog opens in, so that the
            // remembered folder has to change.
            QFile file(other.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            paths << QFileInfo(file).absoluteFilePath();
        }
        setRememberedFolder(start.path());
        RoomActionsWindow w;
        w.addRoom(3);
        QSignalSpy requests(w.viewContext(), &ViewContext::sendFilesToRoomRequested);
        QString title;
        QString openedIn;
        triggerWithDialog(w.actions(3)->sendFileToRoomAction(), [&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            // Read before setDirectory(), which would replace the folder the dialog was opened
            // with.
            openedIn = dialog->directory().absolutePath();
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
            dialog->setDirectory(other.path());
            // "fileNameEdit" is the object name inside Qt's own dialog, so this needs the widget
            // dialog and not the platform's. Several names are given in quotes, separated by
            // spaces.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("\"a.txt\" \"b.txt\" \"c.txt\""));
            // accept() is protected in QFileDialog and can be called from here only by its name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QCOMPARE(title, QStringLiteral("Choose file to send"));
        QCOMPARE(openedIn, QDir(start.path()).absolutePath());
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toLongLong(), 3);
        QStringList sent = requests.at(0).at(1).toStringList();
        // The order of the files does not matter; paths was filled in alphabetical order.
        sent.sort();
        QCOMPARE(sent, paths);
        QCOMPARE(GeneralConfig::getFrom(defaultProfile()).sendFileDirPath(), QDir(other.path()).absolutePath());
    }

    void cancelledDialogRemembersNothing()
    {
        QTemporaryDir start;
        setRememberedFolder(start.path());
        RoomActionsWindow w;
        w.addRoom(3);
        QSignalSpy requests(w.viewContext(), &ViewContext::sendFilesToRoomRequested);
        triggerWithDialog(w.actions(3)->sendFileToRoomAction(), [](QFileDialog* dialog) {
            // Moves to another folder before rejecting, so that remembering it by mistake would
            // show in the last check.
            dialog->setDirectory(QDir::tempPath());
            dialog->reject();
        });
        QCOMPARE(requests.size(), 0);
        QCOMPARE(GeneralConfig::getFrom(defaultProfile()).sendFileDirPath(), start.path());
    }

    // Without a usable remembered folder the dialog opens in the home
    // folder, never in the working folder (the program's own, when started
    // from a launcher).
    void withoutARememberedFolderTheHomeFolder_data()
    {
        QTest::addColumn<QString>("remembered");
        QString gone;
        {
            // The folder is removed at the end of this block, which leaves a path that no longer
            // exists.
            QTemporaryDir dir;
            gone = dir.path();
        }
        QTest::newRow("nothing remembered") << QString();
        QTest::newRow("a folder that is gone") << gone;
        QTest::newRow("a relative path") << QStringLiteral("sub");
    }

    void withoutARememberedFolderTheHomeFolder()
    {
        QFETCH(QString, remembered);
        QTemporaryDir working;
        // Makes the relative path "sub" lead to an existing folder, so the home folder must be
        // chosen because the path is relative and not because it is missing.
        QVERIFY(QDir(working.path()).mkdir(QStringLiteral("sub")));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        setRememberedFolder(remembered);
        RoomActionsWindow w;
        w.addRoom(3);
        QString openedIn;
        triggerWithDialog(w.actions(3)->sendFileToRoomAction(), [&](QFileDialog* dialog) {
            openedIn = dialog->directory().absolutePath();
            dialog->reject();
        });
        // The working folder belongs to the whole process. It is put back before the comparisons,
        // as a failed one leaves the function at once.
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(openedIn, QDir::home().absolutePath());
        // A cancelled dialog leaves even an unusable remembered value as it was.
        QCOMPARE(GeneralConfig::getFrom(defaultProfile()).sendFileDirPath(), remembered);
    }

    // The room may go while the dialog is open: the request is still made
    // (the window then says that the file cannot be sent).
    void roomGoneWhileChoosing()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.txt")));
        // The dialog accepts existing files only, so the file has to be there.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        setRememberedFolder(dir.path());
        RoomActionsWindow w;
        w.addRoom(3);
        QSignalSpy requests(w.viewContext(), &ViewContext::sendFilesToRoomRequested);
        triggerWithDialog(w.actions(3)->sendFileToRoomAction(), [&](QFileDialog* dialog) {
            // Deleted while the dialog is still open, before the choice is confirmed.
            w.model()->roomPool()->deleteRoom(3);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("a.txt"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QCOMPARE(requests.size(), 1);
    }

    // The main window goes while the dialog is open, taking the dialog, the
    // view context and the action along.
    void windowGoneWhileChoosing()
    {
        RoomActionsWindow w;
        w.addRoom(3);
        // The dialog is destroyed from within its own event loop, so the answer does not use it.
        // The code after the dialog must cope with the action being gone too.
        triggerWithDialog(w.actions(3)->sendFileToRoomAction(), [&](QFileDialog*) { w.deleteWindow(); });
        QVERIFY(!w.window());
    }

    // Chosen in a menu of the window (a room tab's), which goes with the
    // window while the dialog is open: the menu has done its own work with
    // the trigger before the dialog runs.
    void windowAndItsMenuGoneWhileChoosing()
    {
        RoomActionsWindow w;
        w.addRoom(3);
        QAction* action = w.actions(3)->sendFileToRoomAction();
        w.window()->show();
        // A child of the window, so deleteWindow() deletes it as well; it must not be used after
        // the click.
        auto* menu = new QMenu(w.window());
        menu->addAction(action);
        menu->popup(w.window()->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        bool answered = false;
        // The trigger comes from a mouse click here, so triggerWithDialog() does not fit, and a
        // repeating timer looks for the dialog instead.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // Stopped before the window goes, so that the timer does not fire a second time.
                answer.stop();
                answered = true;
                w.deleteWindow();
            }
        });
        answer.start(10);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // The click may return before the dialog is up, so the answer is waited for.
        QTRY_VERIFY(answered);
        QVERIFY(!w.window());
    }
};

OC_TEST_MAIN(TestSendToRoomActions)
#include "tst_SendToRoomActions.moc"
