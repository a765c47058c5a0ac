/*
 * Exercises startGentleDeletion(), which hides and disables the window at once, ends the network
 * session if there is one, and destroys the window later from the event loop. Each test opens its
 * own window, puts the network into a chosen state, starts the deletion and waits for a QPointer
 * to the window to go null. The cases cover the delay per network state, repeated requests, open
 * child dialogs, nested event loops and a window deleted from outside while the delay runs.
 */
#include "MainWindowFixture.h"

#include "main_window/impl/NetworkEventHandler.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/GeneralConfig.h"
#include "view_context/CurrentViewIndex.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace main_window_test;

class TestMainWindowDeleter : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // The settings are saved before create() so that the window starts with them: no automatic
    // login and not hidden in the tray. The context becomes a child of the window, and no caller
    // deletes either after a normal gentle deletion.
    static MainWindow* openWindow()
    {
        GeneralConfig config = GeneralConfig::getFrom(defaultProfile());
        config.setAutologin(false);
        config.setHideInSysTray(false);
        config.saveTo(defaultProfile());
        ViewContext* context = createViewContext();
        MainWindow* window = MainWindow::create(context);
        context->setParent(window);
        return window;
    }

private slots:
    void logsOutOrDisconnectsBeforeTheWindowGoes_data()
    {
        // Each row gives the expected calls and the shortest time the window must survive: logged
        // in means one logout and at least 1500 ms, connecting one disconnect and at least 500 ms,
        // steady offline no call and no minimum.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("logouts");
        QTest::addColumn<int>("disconnects");
        QTest::addColumn<int>("minimumDelayMillis");
        QTest::newRow("logged in") << int(NetworkState::LoggedIn) << 1 << 0 << 1500;
        QTest::newRow("connecting") << int(NetworkState::Connecting) << 0 << 1 << 500;
        QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << 0 << 1 << 500;
        QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << 0 << 1 << 500;
        QTest::newRow("steady offline") << int(NetworkState::SteadyOffline) << 0 << 0 << 0;
    }

    void logsOutOrDisconnectsBeforeTheWindowGoes()
    {
        QFETCH(int, state);
        QFETCH(int, logouts);
        QFETCH(int, disconnects);
        QFETCH(int, minimumDelayMillis);
        QPointer<MainWindow> window = openWindow();
        ViewContext* context = window->viewContext();
        SteerableNetwork* network = networkOf(context);
        network->setNetworkState(NetworkState(state));
        // A room is needed so that the later check for a non-empty pool can show that the model
        // was not cleared.
        addRoom(context, 5);
        context->setCurrentView(CurrentViewIndex::Team);

        QElapsedTimer elapsed;
        elapsed.start();
        window->startGentleDeletion();
        // These checks run before the event loop does, so hiding, disabling, removing the handler
        // and the logout or disconnect must all happen inside the call. The context dies with the
        // window, so it can only be read up to the wait below.
        QVERIFY(!window.isNull());
        QVERIFY(!window->isVisible());
        QVERIFY(!window->isEnabled());
        QVERIFY(window->findChild<main_window_impl::NetworkEventHandler*>() == nullptr);
        QCOMPARE(network->logoutCalls(), logouts);
        QCOMPARE(network->disconnectCalls(), disconnects);
        // The stand-in network is offline at once; with the handler gone the
        // window's model stays as it was (the left tool bar still shows Chats
        // for an offline console).
        QVERIFY(!context->model()->roomPool()->isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
        // Only the lower bound is checked here; the upper one is the ten-second wait above.
        QVERIFY(elapsed.elapsed() >= minimumDelayMillis);
    }

    void secondRequestOnlyLogs()
    {
        QPointer<MainWindow> window = openWindow();
        networkOf(window->viewContext())->setNetworkState(NetworkState::LoggedIn);
        MessageCapture capture;
        window->startGentleDeletion();
        window->startGentleDeletion();
        QVERIFY(capture.contains(QtCriticalMsg, "Gentle deletion of MainWindow already in progress"));
        // Still one logout after two requests: the second must not start the sequence again.
        QCOMPARE(networkOf(window->viewContext())->logoutCalls(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
    }

    void childWindowsCloseFirst()
    {
        QPointer<MainWindow> window = openWindow();
        auto* dialog = new QDialog(window);
        dialog->show();
        QSignalSpy finished(dialog, &QDialog::finished);
        window->startGentleDeletion();
        QTRY_VERIFY(window.isNull());
        // QDialog does not emit finished() when it is merely destroyed, so a count of one shows
        // that the dialog was closed properly before the window took it down.
        QCOMPARE(finished.count(), 1);
    }

    // Three loops open: a dialog of the window, a box on the stack that the
    // dialog opened (as Qt's file dialog does for a name not found), and a
    // loop over both (a second start's box) in which the window goes. The
    // window goes without freeing the box; both return, closed.
    void dialogsInsideTheirLoopsOutliveTheWindow()
    {
        QPointer<MainWindow> window = openWindow();
        QPointer<QDialog> dialog = new QDialog(window);
        int boxResult = -1;
        bool wasWindowGoneInTheThirdLoop = false;
        // Zero timers are queued before each exec(), so their lambdas run inside the loop that
        // exec() starts. This nests the loops: dialog, then box, then the third one.
        QTimer::singleShot(0, dialog, [&] {
            // The box lives on the stack but is a child of the dialog. If the window deleted the
            // dialog, the dialog would delete the box, which was never allocated with new.
            QMessageBox box(QMessageBox::Warning, "Not found", "/nonexistent/file", QMessageBox::Ok, dialog);
            QTimer::singleShot(0, &box, [&] {
                window->startGentleDeletion();
                QEventLoop third;
                QTimer poll;
                connect(&poll, &QTimer::timeout, &third, [&] {
                    if (window.isNull())
                        third.quit();
                });
                poll.start(10);
                // Ends the loop if the window never goes. The flag set afterwards tells that
                // timeout from success.
                QTimer::singleShot(10000, &third, &QEventLoop::quit);
                third.exec();
                wasWindowGoneInTheThirdLoop = window.isNull();
            });
            boxResult = box.exec();
        });
        const int dialogResult = dialog->exec();
        QVERIFY(wasWindowGoneInTheThirdLoop);
        QVERIFY(!dialog.isNull());
        // The window must have released the dialog instead of deleting it, so the test now owns it
        // and deletes it at the end.
        QCOMPARE(dialog->parent(), nullptr);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialogResult, int(QDialog::Rejected));
        // The initial -1 is replaced only once box.exec() has returned.
        QVERIFY(boxResult != -1);
        delete dialog;
    }

    void windowGoneDuringTheDelayIsLogged()
    {
        QPointer<MainWindow> window = openWindow();
        // Connecting brings a delay of at least 500 ms, so the window is still there to be deleted
        // by hand while the gentle deletion is pending.
        networkOf(window->viewContext())->setNetworkState(NetworkState::Connecting);
        MessageCapture capture;
        window->startGentleDeletion();
        delete window;
        // The pending step must notice that its window has gone and log it, not use the dangling
        // pointer.
        QTRY_VERIFY_WITH_TIMEOUT(capture.contains(QtCriticalMsg, "m_mainWindow == nullptr"), 10000);
    }
};

OC_TEST_MAIN(TestMainWindowDeleter)
#include "tst_MainWindowDeleter.moc"
