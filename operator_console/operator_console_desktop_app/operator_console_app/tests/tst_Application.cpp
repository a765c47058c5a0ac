#include "operator_console_app/impl/Application.h"
#include "operator_console_app/impl/DisplayLanguageManager.h"
#include "operator_console_app/impl/MainWindowRegistry.h"

#include "qtaux_mstyle/MStyle.h"
#include "application_config_core/Profile.h"
#include "config/CommonConfig.h"
#include "config/Config.h"
#include "config/GeneralConfig.h"
#include "global_actions/GlobalActions.h"
#include "main_window/MainWindow.h"
#include "network_events/Network.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/info_button/InfoButton.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/mtext_field/MTextField.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "view_context/ViewContext.h"

#include "OcTest.h"

#include <QSize>
#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using operator_console_app_impl::Application;
using operator_console_app_impl::DisplayLanguageManager;
using operator_console_app_impl::MainWindowRegistry;

// The real application object, built once with empty settings: what its
// start-up leaves behind, the profile manager window, the display-language
// switch inside the running process, and the end after the last window.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void startupOpensTheFirstProfile();
    void profileManagerWindow();
    void profilesWindowDrivesTheMainWindows();
    void languageSwitchRebuildsTheWindows();
    void onlyTheWakeUpMessageWakes_data();
    void onlyTheWakeUpMessageWakes();
    void exitEndsTheEventLoopAfterTheLastWindow();

private:
    static Application* app() { return Application::instance(); }
    static QList<MainWindow*> windows() { return app()->mainWindowRegistry()->mainWindowList(); }
    static ToolWidget* loginPane(MainWindow* window);
    static QWidget* activeProfileManager();
    static bool startupLoginDone(MainWindow* window);
    static MainWindow* windowOf(const QString& profileName);
};

// The main window of a profile, or null.
MainWindow* TestApplication::windowOf(const QString& profileName)
{
    for (MainWindow* window : windows()) {
        if (window->viewContext()->profile()->profileName() == profileName)
            return window;
    }
    return nullptr;
}

// The pane asking for the operator's login data of the window's profile.
ToolWidget* TestApplication::loginPane(MainWindow* window)
{
    const QString profileName = window->viewContext()->profile()->profileName();
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        auto* pane = qobject_cast<ToolWidget*>(widget);
        if (pane && pane->window()->isVisible() && pane->key().profileName() == profileName
            && pane->key().toolWidgetName().endsWith(QLatin1String("LoginLogoutAction")))
            return pane;
    }
    return nullptr;
}

// The active window when it is the profile manager: neither a main window
// nor one of their panes.
QWidget* TestApplication::activeProfileManager()
{
    QWidget* active = QApplication::activeWindow();
    if (qobject_cast<MainWindow*>(active) || qobject_cast<ToolWidget*>(active))
        return nullptr;
    return active;
}

// A new window logs in by itself a moment after it opens; with no login data
// stored, the attempt ends offline with the login pane open and the window
// shown and activated. Tests that move or activate windows wait for that end
// first, or the pane's activation lands in the middle of them.
bool TestApplication::startupLoginDone(MainWindow* window)
{
    Network* network = window->viewContext()->network();
    return network->findChild<QTimer*>(QStringLiteral("autologinTimer")) == nullptr
        && network->networkState().isOffline() && loginPane(window) != nullptr;
}

void TestApplication::startupOpensTheFirstProfile()
{
    QCOMPARE(QCoreApplication::organizationName(), "Quorvane");
    QCOMPARE(QCoreApplication::applicationName(), "QuorvaneConsole");
    QCOMPARE(QCoreApplication::applicationVersion(), "7.2.6.26111618");
    QCOMPARE(QGuiApplication::applicationDisplayName(), "Quorvane Live Chat Operator Console");
    QVERIFY(qobject_cast<MStyle*>(QApplication::style()) != nullptr);
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    // The windows carry the launcher's icon and name its desktop entry.
    QCOMPARE(QGuiApplication::windowIcon().availableSizes().size(), 8);
    QCOMPARE(QGuiApplication::windowIcon().availableSizes().first(), QSize(16, 16));
    QCOMPARE(QGuiApplication::windowIcon().availableSizes().last(), QSize(256, 256));
    QCOMPARE(QGuiApplication::desktopFileName(), "example.chat_service.QuorvaneConsole");
    QVERIFY(app()->globalActions() != nullptr);

    // Empty settings: the one default profile opens and opens by itself from now on.
    QCOMPARE(windows().size(), 1);
    Profile* profile = Config::instance()->profiles().first();
    QCOMPARE(windows().first()->viewContext()->profile(), profile);
    QCOMPARE(windows().first()->viewContext()->globalActions(), app()->globalActions());
    QVERIFY(profile->isActive());
    QVERIFY(GeneralConfig::getFrom(profile).autostart());
    QTRY_VERIFY(windows().first()->isVisible());
    // The automatic login finds no login data and asks for it.
    QTRY_VERIFY_WITH_TIMEOUT(startupLoginDone(windows().first()), 20000);
    QVERIFY(windows().first()->isVisible());
}

void TestApplication::profileManagerWindow()
{
    QTRY_VERIFY_WITH_TIMEOUT(startupLoginDone(windows().first()), 20000);
    app()->showProfileManager();
    QPointer<QWidget> window;
    QTRY_VERIFY((window = activeProfileManager()) != nullptr);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(window->parent() == nullptr);
    // Open: only raised.
    app()->showProfileManager();
    QCOMPARE(QApplication::activeWindow(), window.data());
    // Rebuilt on request.
    app()->reopenProfileManager();
    QTRY_VERIFY(window.isNull());
    QPointer<QWidget> rebuilt;
    QTRY_VERIFY((rebuilt = activeProfileManager()) != nullptr);
    // Closed: the next request builds a new one.
    rebuilt->close();
    QTRY_VERIFY(rebuilt.isNull());
    app()->reopenProfileManager();
    QTest::qWait(10);
    QVERIFY(rebuilt.isNull());
}

void TestApplication::profilesWindowDrivesTheMainWindows()
{
    QTRY_VERIFY_WITH_TIMEOUT(startupLoginDone(windows().first()), 20000);
    app()->showProfileManager();
    QPointer<QWidget> manager;
    QTRY_VERIFY((manager = activeProfileManager()) != nullptr);
    // A profile's row: its name ("<name> - Closed" when closed) beside its
    // open switch. The switch stands for the row.
    auto switchOf = [&manager](const QString& name) -> MCheckBox* {
        for (MCheckBox* activeSwitch : manager->findChildren<MCheckBox*>()) {
            for (MLabel* label : activeSwitch->parentWidget()->findChildren<MLabel*>(Qt::FindDirectChildrenOnly)) {
                if (label->text() == name || label->text().startsWith(name + QStringLiteral(" - ")))
                    return activeSwitch;
            }
        }
        return nullptr;
    };

    // A profile created from the window opens its own main window: its one
    // button besides the help's.
    QList<MButton*> buttons = manager->findChildren<MButton*>();
    buttons.removeIf([](const MButton* button) { return qobject_cast<const InfoButton*>(button) != nullptr; });
    QCOMPARE(buttons.size(), 1);
    buttons.first()->click();
    // The name field of the create window, the one text field shown
    // outside the main windows.
    auto findNameField = []() -> MTextField* {
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets) {
            auto* field = qobject_cast<MTextField*>(widget);
            if (field != nullptr && field->isVisible() && qobject_cast<MainWindow*>(field->window()) == nullptr)
                return field;
        }
        return nullptr;
    };
    MTextField* nameField = nullptr;
    QTRY_VERIFY((nameField = findNameField()) != nullptr);
    nameField->setText(QStringLiteral("Second"));
    emit nameField->returnPressed();
    QTRY_VERIFY(windowOf(QStringLiteral("Second")) != nullptr);
    QCOMPARE(windows().size(), 2);
    QTRY_VERIFY(switchOf(QStringLiteral("Second")) != nullptr);

    // The switch closes and opens it.
    QPointer<MainWindow> second = windowOf(QStringLiteral("Second"));
    switchOf(QStringLiteral("Second"))->setChecked(false);
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 20000);
    QCOMPARE(windows().size(), 1);
    switchOf(QStringLiteral("Second"))->setChecked(true);
    QTRY_VERIFY(windowOf(QStringLiteral("Second")) != nullptr);

    // Renaming an open profile reopens its window under the new name.
    second = windowOf(QStringLiteral("Second"));
    QVERIFY(Config::instance()->renameProfile(QStringLiteral("Second"), QStringLiteral("Renamed")));
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 20000);
    QTRY_VERIFY(windowOf(QStringLiteral("Renamed")) != nullptr);
    QTRY_VERIFY(switchOf(QStringLiteral("Renamed")) != nullptr);

    // Deleting one of two open profiles removes its window; the program runs on.
    QPointer<MainWindow> renamed = windowOf(QStringLiteral("Renamed"));
    QVERIFY(Config::instance()->deleteProfile(QStringLiteral("Renamed")));
    QTRY_VERIFY_WITH_TIMEOUT(renamed.isNull(), 20000);
    QCOMPARE(windows().size(), 1);
    QTRY_COMPARE(manager->findChildren<MCheckBox*>().size(), 1);
    QVERIFY(manager);
    QTRY_VERIFY_WITH_TIMEOUT(startupLoginDone(windows().first()), 20000);
    manager->close();
    QTRY_VERIFY(manager.isNull());
}

void TestApplication::languageSwitchRebuildsTheWindows()
{
    QPointer<MainWindow> before = windows().first();
    QTRY_VERIFY_WITH_TIMEOUT(startupLoginDone(before), 20000);
    app()->showProfileManager();
    QPointer<QWidget> managerBefore;
    QTRY_VERIFY((managerBefore = activeProfileManager()) != nullptr);

    CommonConfig common = CommonConfig::getFrom(Config::instance());
    common.setDisplayLanguage(Tr::German);
    common.saveTo(Config::instance());
    QTest::qWait(0);
    // Stored, not applied.
    QCOMPARE(Tr::language(), Tr::English);
    // "Yes, restart now ".
    app()->findChild<DisplayLanguageManager*>()->applyStoredDisplayLanguage();
    QCOMPARE(Tr::language(), Tr::German);
    QCOMPARE(app()->globalActions()->exitAction()->text(), "Beenden");
    QTRY_VERIFY(before.isNull());
    QTRY_VERIFY(managerBefore.isNull());
    QCOMPARE(windows().size(), 1);
    QVERIFY(Config::instance()->profiles().first()->isActive());
    // The rebuilt window logs in by itself again; then the manager, open
    // again, is raised and closed.
    QTRY_VERIFY_WITH_TIMEOUT(startupLoginDone(windows().first()), 20000);
    app()->showProfileManager();
    QPointer<QWidget> managerAfter;
    QTRY_VERIFY((managerAfter = activeProfileManager()) != nullptr);
    managerAfter->close();

    common.setDisplayLanguage(Tr::English);
    common.saveTo(Config::instance());
    QTest::qWait(0);
    app()->findChild<DisplayLanguageManager*>()->applyStoredDisplayLanguage();
    QCOMPARE(Tr::language(), Tr::English);
}

void TestApplication::onlyTheWakeUpMessageWakes_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("wakes");
    QTest::newRow("wake_up!") << QByteArray("wake_up!") << true;
    QTest::newRow("more after it") << QByteArray("wake_up!!") << false;
    QTest::newRow("other case") << QByteArray("WAKE_UP!") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestApplication::onlyTheWakeUpMessageWakes()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, wakes);
    MainWindow* window = windows().first();
    QTRY_VERIFY_WITH_TIMEOUT(startupLoginDone(window), 20000);
    window->showMinimized();
    bool boxShown = false;
    // The box runs modally; close it from inside its loop.
    QTimer::singleShot(0, [&boxShown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxShown = true;
            box->reject();
        }
    });
    QMetaObject::invokeMethod(app(), "handleSecondaryAppMsg", Q_ARG(QByteArray, message));
    QTest::qWait(10);
    QCOMPARE(boxShown, wakes);
    QCOMPARE(!window->isMinimized(), wakes);
    window->showNormal();
}

void TestApplication::exitEndsTheEventLoopAfterTheLastWindow()
{
    QPointer<MainWindow> window = windows().first();
    // A window closed to the tray keeps the program running.
    window->hide();
    QTest::qWait(20);
    QVERIFY(window);

    QTimer::singleShot(0, app()->globalActions()->exitAction(), &QAction::trigger);
    QTimer::singleShot(30000, app(), [] { QCoreApplication::exit(42); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(window.isNull());
    QVERIFY(windows().isEmpty());
    QVERIFY(!Config::instance()->profiles().first()->isActive());
}

namespace tst_application_cpp {

int testApplicationMain(int argc, char** argv)
{
    // The windows log in by themselves: point every chat-server address at
    // a closed local port so that nothing leaves the machine.
    for (const char* name : {"OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_2", "OC_DISPATCH_HOST_3", "OC_DISPATCH_HOST_4"})
        qputenv(name, "127.0.0.1:9");
    qputenv("OC_DISPATCH_FALLBACK_ADDRESS", "127.0.0.1");
    // The single-instance guard listens on a local socket, whose path must stay short.
    QTemporaryDir runtimeDir("/tmp/oc-run-XXXXXX");
    QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    int appArgc = 1;
    Application application(appArgc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace tst_application_cpp

OC_TEST_CUSTOM_MAIN(tst_application_cpp::testApplicationMain)
#include "tst_Application.moc"
