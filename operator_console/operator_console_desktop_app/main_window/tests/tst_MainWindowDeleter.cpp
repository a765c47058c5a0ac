#include "MainWindowFixture.h"

#include "main_window/impl/NetworkEventHandler.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/GeneralConfig.h"
#include "view_context/CurrentViewIndex.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace main_window_test;

class TestMainWindowDeleter : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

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
        addRoom(context, 5);
        context->setCurrentView(CurrentViewIndex::Team);

        QElapsedTimer elapsed;
        elapsed.start();
        window->startGentleDeletion();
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
        QCOMPARE(finished.count(), 1);
    }

    void windowGoneDuringTheDelayIsLogged()
    {
        QPointer<MainWindow> window = openWindow();
        networkOf(window->viewContext())->setNetworkState(NetworkState::Connecting);
        MessageCapture capture;
        window->startGentleDeletion();
        delete window;
        QTRY_VERIFY_WITH_TIMEOUT(capture.contains(QtCriticalMsg, "m_mainWindow == nullptr"), 10000);
    }
};

OC_TEST_MAIN(TestMainWindowDeleter)
#include "tst_MainWindowDeleter.moc"
