/*
 * Exercises the core actions of a window over a steered network and checks their texts, enabled
 * states, check marks and effects. init() builds a new window with its actions for each test
 * function and each data row, and cleanup() destroys it, while the settings store lasts as long as
 * the test object. The tests set a network state, a presence or a palette, or trigger an action,
 * and then read the result back. QTRY_ checks stand where the result may need the event loop.
 * Where a dialog blocks, a timer acts from inside its modal loop.
 */
#include "CoreActionsFixture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "core_actions/AbstractCoreActions.h"
#include "core_actions/impl/OperatorLoginDialog.h"
#include "core_actions/impl/SendErrorReportAction.h"
#include "core_actions/impl/ServicePages.h"
#include "error_report/ErrorReportDialog.h"
#include "network_gui/NetworkDiagnosticsWidget.h"
#include "config/LoginConfig.h"
#include "model_core/Model.h"
#include "palette_settings/PaletteConfig.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QPointer>
#include <QMenu>
#include <QTimer>
#include <QUrlQuery>

using namespace core_actions_test;

class TestCoreActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aNewWindowOfflineSet();
    void followsTheNetworkState_data();
    void followsTheNetworkState();
    void presenceFollowsTheModel();
    void awayAsksTheServerAndLeavesTheModel();
    void loginLogoutCommands_data();
    void loginLogoutCommands();
    void loginDialogOncePerProfile();
    void forceLogout();
    void darkModeStopsFollowingTheSystem();
    void errorReportAddresses();
    void errorReportDialogOverTheWindow();
    void errorReportFromAMenuOfAWindowThatGoes();
    void networkDiagnosticsWindow();

private:
    // Declared before m_window, so it is constructed first and destroyed last, and the window can
    // rely on the store throughout its life.
    TemporarySettingsStore m_store;
    std::unique_ptr<Window> m_window;
    // Owned by the view context, its parent; not to be used once m_window has been reset.
    CoreActions* m_actions = nullptr;
};

void TestCoreActions::init()
{
    m_window = std::make_unique<Window>(defaultProfile());
    // The first argument is the context the actions work on, the second their QObject parent. Here
    // both are the same object; followsTheNetworkState() passes a null parent instead.
    m_actions = AbstractCoreActions::create(m_window->viewContext(), m_window->viewContext());
    m_window->viewContext()->setCoreActions(m_actions);
}

void TestCoreActions::cleanup()
{
    // Without this, init() would construct the next window while the old one still existed, since
    // make_unique runs before the assignment releases the old object. It does nothing if the test
    // has already reset the window.
    m_window.reset();
}

void TestCoreActions::aNewWindowOfflineSet()
{
    // The actions and the texts below are paired by index, so an action added here needs its text
    // at the same position.
    const QList<QAction*> actions = {m_actions->setPresenceStatusToOnlineAction(),
                                     m_actions->setPresenceStatusToAwayAction(), m_actions->sendErrorReportAction(),
                                     m_actions->checkForNewVersionAction(), m_actions->toggleDarkModeAction(),
                                     m_actions->networkDiagnosticsAction(), m_actions->loginLogoutAction(), m_actions->forceLogoutAction()};
    const QStringList texts = {"Online", "Away", "Send Error Report to Quorvane", "Check for New Version", "Dark Mode",
                               "Network Diagnostics", "Login", "Logout on all devices"};
    for (int i = 0; i < actions.size(); ++i) {
        QVERIFY(actions[i]);
        QCOMPARE(actions[i]->text(), texts[i]);
        QCOMPARE(actions[i]->parent(), m_actions);
        QVERIFY(actions[i]->icon().isNull());
    }
    QCOMPARE(m_actions->parent(), m_window->viewContext());
    // Two calls must give the same object: callers connect to it and place it in menus, so the
    // getter may not create an action per call.
    QCOMPARE(m_actions->loginLogoutAction(), m_actions->loginLogoutAction());
    // The steered network has not been logged in yet, so presence is disabled, and a disabled
    // presence action carries no mark even though the other one is unmarked too.
    QVERIFY(!m_actions->setPresenceStatusToOnlineAction()->isEnabled());
    QVERIFY(!m_actions->setPresenceStatusToOnlineAction()->isChecked());
    QVERIFY(!m_actions->setPresenceStatusToAwayAction()->isEnabled());
    QVERIFY(!m_actions->setPresenceStatusToAwayAction()->isChecked());
    QVERIFY(!m_actions->forceLogoutAction()->isEnabled());
    QVERIFY(m_actions->setPresenceStatusToOnlineAction()->actionGroup()->isExclusive());
    QCOMPARE(m_actions->setPresenceStatusToOnlineAction()->actionGroup(), m_actions->setPresenceStatusToAwayAction()->actionGroup());
    QCOMPARE(m_actions->loginLogoutAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    // A QAction's shortcut works only once the action has been added to a widget, so this
    // membership is what makes the key sequence above take effect in the window.
    QVERIFY(m_window->mainWindow()->actions().contains(m_actions->loginLogoutAction()));
    // Without "--diagnostics" the diagnostics action exists but is hidden.
    QVERIFY(!m_actions->networkDiagnosticsAction()->isVisible());
    // Qt reports a hidden action as disabled, so it has to be made visible before its enabled
    // state says anything.
    m_actions->networkDiagnosticsAction()->setVisible(true);
    QVERIFY(m_actions->networkDiagnosticsAction()->isEnabled());
    QVERIFY(m_actions->networkDiagnosticsAction()->isCheckable());
    QVERIFY(m_actions->toggleDarkModeAction()->isCheckable());
    QVERIFY(!m_actions->loginLogoutAction()->isCheckable());
}

void TestCoreActions::followsTheNetworkState_data()
{
    // The state travels as an int and is cast back in the test, so the column needs no metatype
    // for NetworkState.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("loginText");
    QTest::addColumn<bool>("presenceEnabled");
    QTest::addColumn<bool>("forceLogoutEnabled");
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << "Login" << false << false;
    QTest::newRow("getting chat web config") << int(NetworkState::GettingChatWebConfig) << "Cancel Login" << false << false;
    QTest::newRow("connecting") << int(NetworkState::Connecting) << "Cancel Login" << false << false;
    QTest::newRow("authenticating") << int(NetworkState::Authenticating) << "Cancel Login" << false << false;
    QTest::newRow("logged in") << int(NetworkState::LoggedIn) << "Logout" << true << true;
    // The mixed case: presence stays enabled as when logged in, the login action reads as during a
    // login attempt, and the forced logout is off.
    QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << "Cancel Login" << true << false;
}

void TestCoreActions::followsTheNetworkState()
{
    QFETCH(int, state);
    QFETCH(QString, loginText);
    QFETCH(bool, presenceEnabled);
    QFETCH(bool, forceLogoutEnabled);
    // The comparisons below do not wait, so the actions must have adjusted by the time this call
    // returns.
    m_window->network()->setNetworkState(NetworkState(state));
    QCOMPARE(m_actions->loginLogoutAction()->text(), loginText);
    QCOMPARE(m_actions->setPresenceStatusToOnlineAction()->isEnabled(), presenceEnabled);
    QCOMPARE(m_actions->setPresenceStatusToAwayAction()->isEnabled(), presenceEnabled);
    // Any presence but Away checks Online, Offline included.
    QCOMPARE(m_actions->setPresenceStatusToOnlineAction()->isChecked(), presenceEnabled);
    QVERIFY(!m_actions->setPresenceStatusToAwayAction()->isChecked());
    QCOMPARE(m_actions->forceLogoutAction()->isEnabled(), forceLogoutEnabled);
    // A window made in that state starts the same.
    CoreActions* second = AbstractCoreActions::create(m_window->viewContext(), nullptr);
    // This set was created after the state change and received no event for it, so its values must
    // come from the adjustment made during construction.
    QCOMPARE(second->loginLogoutAction()->text(), loginText);
    QCOMPARE(second->setPresenceStatusToOnlineAction()->isEnabled(), presenceEnabled);
    QCOMPARE(second->forceLogoutAction()->isEnabled(), forceLogoutEnabled);
    // Created without a parent, so the test has to delete it, and does so while the view context
    // it uses still exists.
    delete second;
}

void TestCoreActions::presenceFollowsTheModel()
{
    QAction* online = m_actions->setPresenceStatusToOnlineAction();
    QAction* away = m_actions->setPresenceStatusToAwayAction();
    m_window->network()->setNetworkState(NetworkState::LoggedIn);
    Model* model = m_window->viewContext()->model();
    // Each change of the model must move both marks: one action is checked and the other cleared
    // by the same event.
    model->setMyPresenceStatus(OperatorPresenceStatus::Away);
    QVERIFY(away->isChecked());
    QVERIFY(!online->isChecked());
    model->setMyPresenceStatus(OperatorPresenceStatus::Online);
    QVERIFY(online->isChecked());
    QVERIFY(!away->isChecked());
    model->setMyPresenceStatus(OperatorPresenceStatus::Away);
    // The model was last set to Away, yet both marks must go, because a mark also requires the
    // enabled state. The exclusive group allows this, as it does not force one action to be
    // checked when marks are cleared from code.
    m_window->network()->setNetworkState(NetworkState::SteadyOffline);
    QVERIFY(!online->isChecked() && !away->isChecked());
    QVERIFY(!online->isEnabled() && !away->isEnabled());
}

void TestCoreActions::awayAsksTheServerAndLeavesTheModel()
{
    m_window->network()->setNetworkState(NetworkState::LoggedIn);
    Model* model = m_window->viewContext()->model();
    model->setMyPresenceStatus(OperatorPresenceStatus::Online);
    // Created after the status was set to Online, so that change is not counted and any event
    // recorded here would come from the trigger.
    QSignalSpy modelEvents(model, &Model::modelEvent);
    // Commands may have been recorded before this point, so the checks below count from here: one
    // more after Away, two more after Online.
    const qsizetype commandsBefore = m_window->network()->commands().size();
    m_actions->setPresenceStatusToAwayAction()->trigger();
    QCOMPARE(m_window->network()->commands().size(), commandsBefore + 1);
    QCOMPARE(model->myPresenceStatus().value(), int(OperatorPresenceStatus::Online));
    QCOMPARE(modelEvents.count(), 0);
    // The click's mark shows until the server's answer settles both.
    QVERIFY(m_actions->setPresenceStatusToAwayAction()->isChecked());
    // No model event has arrived, so Online was not cleared by adjust(); the exclusive group
    // unchecked it when Away became checked.
    QVERIFY(!m_actions->setPresenceStatusToOnlineAction()->isChecked());
    model->setMyPresenceStatus(OperatorPresenceStatus::Away);
    QVERIFY(m_actions->setPresenceStatusToAwayAction()->isChecked());
    m_actions->setPresenceStatusToOnlineAction()->trigger();
    QCOMPARE(m_window->network()->commands().size(), commandsBefore + 2);
}

void TestCoreActions::loginLogoutCommands_data()
{
    // The expected count also decides the dialog check: 1 means the trigger ends a session or an
    // attempt and no login form may appear, 0 means it asks for a login and the form must be
    // there.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("logoutCalls");
    QTest::newRow("logged in") << int(NetworkState::LoggedIn) << 1;
    QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << 1;
    QTest::newRow("connecting") << int(NetworkState::Connecting) << 1;
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << 0;
}

void TestCoreActions::loginLogoutCommands()
{
    QFETCH(int, state);
    QFETCH(int, logoutCalls);
    m_window->network()->setNetworkState(NetworkState(state));
    m_actions->loginLogoutAction()->trigger();
    // An absolute count is enough, because init() gives every data row a new network whose counter
    // has not been used.
    QCOMPARE(m_window->network()->logoutCalls(), logoutCalls);
    const bool hasDialog = !m_window->mainWindow()->findChildren<core_actions_impl::OperatorLoginDialog*>().isEmpty()
        || ToolWidget::find(ToolWidgetKey(QStringLiteral("core_actions_impl::LoginLogoutAction"),
                                          defaultProfile()->profileName(), QString()))
            != nullptr;
    QCOMPARE(hasDialog, logoutCalls == 0);
}

void TestCoreActions::loginDialogOncePerProfile()
{
    const ToolWidgetKey key(QStringLiteral("core_actions_impl::LoginLogoutAction"), defaultProfile()->profileName(),
                            QString());
    // Starts from no login window for this profile; one left over from an earlier test or data row
    // would be caught here.
    QVERIFY(ToolWidget::find(key) == nullptr);
    m_actions->loginLogoutAction()->trigger();
    ToolWidget* first = ToolWidget::find(key);
    QVERIFY(first);
    int inFirst = 0;
    // OperatorLoginDialog declares no Q_OBJECT, so Qt's meta-object cannot tell it from a plain
    // QWidget. The loop therefore asks for the C++ type with dynamic_cast.
    for (QWidget* widget : first->findChildren<QWidget*>())
        inFirst += dynamic_cast<core_actions_impl::OperatorLoginDialog*>(widget) != nullptr;
    QCOMPARE(inFirst, 1);
    // Neither init() nor this test shows the main window, so it must have become visible through
    // the trigger.
    QVERIFY(m_window->mainWindow()->isVisible());
    m_actions->loginLogoutAction()->trigger();
    QCOMPARE(ToolWidget::find(key), first);
    int dialogs = 0;
    // Searches all widgets of the application, not just the children of the first window, so a
    // second form with another parent or none would be counted as well.
    for (QWidget* widget : QApplication::allWidgets())
        dialogs += dynamic_cast<core_actions_impl::OperatorLoginDialog*>(widget) != nullptr;
    QCOMPARE(dialogs, 1);

    // Another profile has a login window of its own.
    Profile* other = Config::instance()->createProfile(QStringLiteral("Second Desk"));
    QVERIFY(other);
    Window otherWindow(other);
    CoreActions* otherActions = AbstractCoreActions::create(otherWindow.viewContext(), otherWindow.viewContext());
    otherActions->loginLogoutAction()->trigger();
    ToolWidget* second = ToolWidget::find(ToolWidgetKey(QStringLiteral("core_actions_impl::LoginLogoutAction"),
                                                        QStringLiteral("Second Desk"), QString()));
    QVERIFY(second);
    QVERIFY(second != first);
    // Removed before otherWindow, a local that is destroyed only when the function ends.
    delete second;
}

void TestCoreActions::forceLogout()
{
    m_window->network()->setNetworkState(NetworkState::LoggedIn);
    QVERIFY(m_actions->forceLogoutAction()->isEnabled());
    m_actions->forceLogoutAction()->trigger();
    // RecordingNetwork counts the call and then goes to SteadyOffline; that change of state is
    // what disables the action in the next check.
    QCOMPARE(m_window->network()->forceLogoutCalls(), 1);
    QVERIFY(!m_actions->forceLogoutAction()->isEnabled());
}

void TestCoreActions::darkModeStopsFollowingTheSystem()
{
    Profile* profile = defaultProfile();
    PaletteConfig following = PaletteConfig::getFrom(profile);
    following.setMode(true);
    following.setDarkMode(false);
    following.saveTo(profile);
    // The trigger below flips the current mark, so it must be off first. Going from off to on
    // hands true to onTriggered(), which saves dark mode; starting from on, the same trigger would
    // save light mode.
    QTRY_VERIFY(!m_actions->toggleDarkModeAction()->isChecked());
    m_actions->toggleDarkModeAction()->trigger();
    QTRY_VERIFY(PaletteConfig::getFrom(profile).isDarkMode());
    QVERIFY(!PaletteConfig::getFrom(profile).useSystemMode());
    QVERIFY(m_actions->toggleDarkModeAction()->isChecked());
    // A change made elsewhere moves the check mark.
    PaletteConfig light = PaletteConfig::getFrom(profile);
    light.setDarkMode(false);
    light.saveTo(profile);
    QTRY_VERIFY(!m_actions->toggleDarkModeAction()->isChecked());
}

void TestCoreActions::errorReportAddresses()
{
    // A login that was never filled in still gives both labelled lines and the blank line after
    // them, so the report text keeps its shape.
    LoginConfig empty;
    QCOMPARE(core_actions_impl::SendErrorReportAction::leadingText(empty),
             QStringLiteral("Account Name: \r\nOperator Login: \r\n\r\n"));
    LoginConfig acme;
    acme.setCompanyLogin(QStringLiteral("acme"));
    acme.setOperatorLogin(QStringLiteral("john"));
    QCOMPARE(core_actions_impl::SendErrorReportAction::leadingText(acme),
             QStringLiteral("Account Name: acme\r\nOperator Login: john\r\n\r\n"));
    const QUrl upload = core_actions_impl::ServicePages::errorReportUploadUrl();
    QCOMPARE(upload.path(), QStringLiteral("/cgi-bin/windows-operator-console.cgi"));
    QCOMPARE(upload.scheme(), QStringLiteral("https"));
    const QUrlQuery query(core_actions_impl::ServicePages::supportChatUrl(QString(), QString()));
    // Empty names stay in the query as items with empty values instead of being left out. The
    // exact comparison also fixes the order and requires that the configured address brings no
    // items of its own.
    QCOMPARE(query.queryItems(), (QList<QPair<QString, QString>>{{"source", "error_report"}, {"company", ""}, {"operator", ""}}));
    QCOMPARE(core_actions_impl::ServicePages::chatAppsPageUrl().path(), QStringLiteral("/live-chat-apps"));
    QCOMPARE(core_actions_impl::ServicePages::passwordRecoveryUrl().path(), QStringLiteral("/password-recovery"));
}

void TestCoreActions::errorReportDialogOverTheWindow()
{
    QPointer<QWidget> shown;
    QTimer closer;
    // exec() returns only when the dialog closes, so the test cannot close it from its own next
    // line. The timer fires inside the modal loop and tries every 10 ms until the active modal
    // widget is the error report dialog.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<ErrorReportDialog*>(QApplication::activeModalWidget())) {
            shown = dialog;
            closer.stop();
            dialog->reject();
        }
    });
    closer.start(10);
    // Only queues the dialog and returns; it opens once the wait below runs the event loop.
    m_actions->sendErrorReportAction()->trigger();
    QTRY_VERIFY(!closer.isActive());
    // The guarded pointer turns null when the dialog is destroyed, which shows that it deletes
    // itself after closing.
    QTRY_VERIFY(shown.isNull());
}

void TestCoreActions::errorReportFromAMenuOfAWindowThatGoes()
{
    // Chosen in a menu of the main window, which goes (with the menu) while
    // the dialog is open: the menu has done its own work with the trigger
    // before the dialog runs.
    QMainWindow* mainWindow = m_window->mainWindow();
    mainWindow->show();
    QAction* action = m_actions->sendErrorReportAction();
    // A child of the main window, so it is destroyed with it, while the action in it belongs to
    // m_actions.
    auto* menu = new QMenu(mainWindow);
    menu->addAction(action);
    menu->popup(mainWindow->mapToGlobal(QPoint(20, 20)));
    // The click below needs a menu that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    bool answered = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (qobject_cast<ErrorReportDialog*>(QApplication::activeModalWidget())) {
            // Stopped first, so that the timer cannot fire again while the window is being torn
            // down.
            closer.stop();
            answered = true;
            m_actions = nullptr;
            // Destroys the window, its menu, the action and the dialog's parent while exec() is
            // still running, so showDialog() may not touch the action or the dialog after exec()
            // returns.
            m_window.reset();
        }
    });
    closer.start(10);
    // A real mouse click takes the menu's own path of closing and triggering, which a direct
    // trigger() call would bypass.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(answered);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestCoreActions::networkDiagnosticsWindow()
{
    // The diagnostics window shows a real (offline) network's state machines.
    Window diagnosticsWindow(defaultProfile(), Window::RealNetwork);
    // A separate set of actions for the second window; m_actions stays tied to the steered network
    // from init().
    CoreActions* actions = AbstractCoreActions::create(diagnosticsWindow.viewContext(), diagnosticsWindow.viewContext());
    QAction* action = actions->networkDiagnosticsAction();
    action->setVisible(true);
    QMainWindow* mainWindow = diagnosticsWindow.mainWindow();
    const QString name = QStringLiteral("NetworkDiagnosticsWidget");
    action->trigger();
    // Found by object name among the descendants of the main window, so the diagnostics window
    // must be its child.
    QPointer<NetworkDiagnosticsWidget> window = mainWindow->findChild<NetworkDiagnosticsWidget*>(name);
    QVERIFY(window);
    QVERIFY(action->isChecked());
    QVERIFY(window->isVisible());
    // The dialog flag makes it a window of its own in spite of its parent; without a window flag
    // it would be drawn inside the main window.
    QVERIFY(window->windowFlags().testFlag(Qt::Dialog));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // Unchecking closes it; checking again opens a new one.
    action->trigger();
    QVERIFY(!action->isChecked());
    // Delete-on-close uses a deferred delete, so the object goes only after the event loop has
    // run, hence the wait.
    QTRY_VERIFY(window.isNull());
    action->trigger();
    window = mainWindow->findChild<NetworkDiagnosticsWidget*>(name);
    QVERIFY(window);
    // Closing by the window's own frame clears the check mark.
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(!action->isChecked());
    // Both windows opened in this test must be gone, which also rules out a leftover that the
    // lookup by name would not have returned.
    QCOMPARE(mainWindow->findChildren<NetworkDiagnosticsWidget*>().size(), 0);
}

OC_TEST_MAIN(TestCoreActions)
#include "tst_CoreActions.moc"
