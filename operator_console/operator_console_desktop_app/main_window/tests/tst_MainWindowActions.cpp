/*
 * Drives the main window's actions on a real, exposed window and checks their texts, shortcuts,
 * enabled state and effects. init() builds a fresh context and window before each test function or
 * data row, and cleanup() destroys them. Settings live longer than the window, so a test that
 * saves a changed profile relies on cleanup() to write it back. Tests reach the actions through
 * the window's own context or, for shortcuts, through the list of actions added to the window
 * widget.
 */
#include "MainWindowFixture.h"

#include "main_window/MainWindow.h"
#include "main_window/impl/MainWindowActionsImpl.h"
#include "main_window/impl/MainWindowImpl.h"
#include "main_window/impl/TrayPresence.h"

#include "access_restrictions_view/AccessRestrictionsDialog.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "main_menu/MainContextMenu.h"

#include "config/GeneralConfig.h"
#include "config/ViewConfig.h"
#include "model_core/MyOperatorPermissions.h"
#include "view_context/CoreActions.h"
#include "view_context/MainWindowActions.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace main_window_test;

class TestMainWindowActions : public QObject
{
    Q_OBJECT

private:
    // One store serves the whole test object, not one test, which is why cleanup() has to restore
    // the settings that the tests change.
    TemporarySettingsStore m_store;
    // Goes null by itself when the window is destroyed. The close test waits for exactly that, and
    // cleanup() can then still delete it, as deleting a null pointer does nothing.
    QPointer<MainWindow> m_window;

    ViewContext* context() const { return m_window->viewContext(); }
    MainWindowActions* actions() const { return context()->mainWindowActions(); }

    // Sees only actions added to the widget itself, not those that merely sit in a menu. An action
    // without a shortcut contributes an empty string.
    static QStringList shortcutsOf(QWidget* window)
    {
        QStringList shortcuts;
        for (QAction* action : window->actions())
            shortcuts << action->shortcut().toString();
        return shortcuts;
    }

private slots:
    void init()
    {
        ViewContext* viewContext = createViewContext();
        m_window = MainWindow::create(viewContext);
        // The window has to exist before it can become the parent, so ownership is handed over
        // after create(). From here the context dies with the window and must not be deleted
        // separately.
        viewContext->setParent(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        // The override is static and outlives the window, so without this reset the "no tray" row
        // would leak into the tests after it.
        main_window_impl::TrayPresence::setTrayAvailableForTesting(std::nullopt);
        delete m_window;
        // A default ViewConfig overwrites whatever toggleActionsMirrorTheViewOptions() saved. That
        // test itself starts by expecting split mode off and the status bar shown.
        ViewConfig view;
        view.saveTo(defaultProfile());
        // Read, change one value, write: the other general settings stay as they are.
        GeneralConfig general = GeneralConfig::getFrom(defaultProfile());
        general.setHideWhenClose(false);
        general.saveTo(defaultProfile());
        QCoreApplication::processEvents();
    }

    void theSetIsRegisteredAndKeepsItsActions()
    {
        QVERIFY(dynamic_cast<main_window_impl::MainWindowActionsImpl*>(actions()) != nullptr);
        QCOMPARE(actions()->parent(), m_window.data());
        // Comparing two calls proves that the getter hands out one kept action. A new action per
        // call would lose connections and state set on an earlier one.
        QCOMPARE(actions()->closeAction(), actions()->closeAction());
        QCOMPARE(actions()->closeAction()->text(), QString("Close"));
        QCOMPARE(actions()->aboutAction()->text(), QString("About Quorvane Operator Console"));
        QCOMPARE(actions()->aboutAction()->menuRole(), QAction::AboutRole);
        QCOMPARE(actions()->mainMenuAction()->text(), QString("Main Menu"));
        QCOMPARE(actions()->toggleSideBarAction()->text(), QString("Sidebar"));
        QCOMPARE(actions()->showFileTransferManagerAction()->text(), QString("Files transfer manager"));
    }

    void windowShortcutsWorkWithoutAMenuBar()
    {
        // Qt delivers a window shortcut only if its action belongs to a widget, so the actions
        // must be added to the window and not just exist in the set.
        const QStringList shortcuts = shortcutsOf(m_window);
        for (const char* key : {"Ctrl+B", "Ctrl+M", "Ctrl+Shift+S"})
            QVERIFY2(shortcuts.contains(QString::fromLatin1(key)), key);
        // This action comes from the global set, so the check is for the same object and not for a
        // shortcut text.
        QVERIFY(m_window->actions().contains(context()->globalActions()->profileManagerAction()));
    }

    void showHideTextAndTrigger_data()
    {
        QTest::addColumn<bool>("trayAvailable");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }

    void showHideTextAndTrigger()
    {
        QFETCH(bool, trayAvailable);
        main_window_impl::TrayPresence::setTrayAvailableForTesting(trayAvailable);
        QAction* showHide = actions()->showHideMainWindowAction();
        // The text is the same in both rows: it follows the window's visibility, not whether there
        // is a tray.
        QCOMPARE(showHide->text(), QString("Hide to System Tray"));
        // Hidden directly, not through the action, to show that the text also follows changes made
        // elsewhere.
        m_window->hide();
        QCOMPARE(showHide->text(), QString("Show Operator Console"));
        showHide->trigger();
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimized());
        QCOMPARE(showHide->text(), QString("Hide to System Tray"));

        showHide->trigger();
        if (trayAvailable) {
            QVERIFY(!m_window->isVisible());
        } else {
            // Without a tray the window is only minimised, never lost.
            QVERIFY(m_window->isVisible());
            QVERIFY(m_window->isMinimized());
        }
        // The same trigger must bring the window back from both states the branch above left it
        // in: hidden with a tray, minimised without one.
        showHide->trigger();
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimized());
    }

    void closeActionDeletesGentlyEvenWhenClosingOnlyHides()
    {
        // With this setting on, an ordinary close would leave the window alive, so the action must
        // delete it by another path.
        GeneralConfig general = GeneralConfig::getFrom(defaultProfile());
        general.setHideWhenClose(true);
        general.saveTo(defaultProfile());
        actions()->closeAction()->trigger();
        // The deletion may wait for the network to finish, hence a limit well above the default of
        // five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(m_window.isNull(), 10000);
    }

    void blockedIpsFollowThePermission()
    {
        QAction* blockedIps = actions()->showAccessRestrictionsAction();
        QCOMPARE(blockedIps->shortcut(), QKeySequence("Ctrl+B"));
        QVERIFY(!blockedIps->isEnabled());
        QCOMPARE(blockedIps->toolTip(),
                 QString("This option is currently disabled for you and can be enabled by the account admin"));
        // The action is checked straight after this call without running the event loop, so the
        // permission change must reach it synchronously.
        context()->model()->myOperatorPermissions()->setBlockVisitors(true);
        QVERIFY(blockedIps->isEnabled());
        // Without a tool tip of its own an action shows its text.
        QCOMPARE(blockedIps->toolTip(), QString("Blocked IPs"));
        blockedIps->trigger();
        // The cast is unchecked and relies on create() returning a MainWindowImpl. The dialog is
        // visible right after trigger() returns, so the action shows it without blocking in a
        // loop.
        QVERIFY(static_cast<main_window_impl::MainWindowImpl*>(m_window.data())->accessRestrictionsDialog()->isVisible());
    }

    void onlineAwayShortcutSwitchesPresence_data()
    {
        // Enum values travel as int and are cast back in the test. The other columns are expected
        // trigger counts: from Away the toggle fires "online" once and "away" not at all, and from
        // Offline it fires neither.
        QTest::addColumn<int>("presence");
        QTest::addColumn<int>("toOnline");
        QTest::addColumn<int>("toAway");
        QTest::newRow("online") << int(OperatorPresenceStatus::Online) << 0 << 1;
        QTest::newRow("away") << int(OperatorPresenceStatus::Away) << 1 << 0;
        QTest::newRow("offline") << int(OperatorPresenceStatus::Offline) << 0 << 0;
    }

    void onlineAwayShortcutSwitchesPresence()
    {
        QFETCH(int, presence);
        QFETCH(int, toOnline);
        QFETCH(int, toAway);
        context()->model()->setMyPresenceStatus(OperatorPresenceStatus(presence));
        // Only what the toggle triggers is counted; the presence actions themselves may be enabled.
        context()->coreActions()->setPresenceStatusToOnlineAction()->setEnabled(true);
        context()->coreActions()->setPresenceStatusToAwayAction()->setEnabled(true);
        // The spies count triggered() of the two presence actions, so the toggle has to go through
        // those actions and not set the presence by itself.
        QSignalSpy online(context()->coreActions()->setPresenceStatusToOnlineAction(), &QAction::triggered);
        QSignalSpy away(context()->coreActions()->setPresenceStatusToAwayAction(), &QAction::triggered);
        QAction* toggle = nullptr;
        // The toggle is looked up by its shortcut among the window's actions, which also proves
        // that the key is bound to this window.
        for (QAction* action : m_window->actions()) {
            if (action->shortcut() == QKeySequence("Ctrl+Shift+S"))
                toggle = action;
        }
        QVERIFY(toggle != nullptr);
        QCOMPARE(toggle->text(), QString("Toggle Online Away State"));
        toggle->trigger();
        QCOMPARE(online.count(), toOnline);
        QCOMPARE(away.count(), toAway);
    }

    void toggleActionsMirrorTheViewOptions()
    {
        QAction* splitMode = actions()->toggleSplitModeAction();
        QAction* statusBar = actions()->toggleStatusBarAction();
        QVERIFY(splitMode->isCheckable());
        QVERIFY(!splitMode->isChecked());
        QVERIFY(statusBar->isChecked());

        // Written through the action...
        splitMode->setChecked(true);
        // Read back from the profile at once, so the action must save before setChecked() returns.
        QVERIFY(ViewConfig::getFrom(defaultProfile()).isSplitModeEnabled());

        // ...and followed when the options change elsewhere.
        ViewConfig view = ViewConfig::getFrom(defaultProfile());
        // The view was read after split mode was saved, so writing it back keeps split mode on. A
        // default ViewConfig here would switch it off and fail the last check.
        view.setStatusBarVisible(false);
        view.saveTo(defaultProfile());
        QTRY_VERIFY(!statusBar->isChecked());
        QVERIFY(splitMode->isChecked());
    }

    void mainMenuBuildsAFreshMenuEachTime()
    {
        // Both triggers return while their menus are still open, so the action must not block
        // until a menu closes.
        actions()->mainMenuAction()->trigger();
        actions()->mainMenuAction()->trigger();
        QList<MainContextMenu*> menus = m_window->findChildren<MainContextMenu*>();
        QCOMPARE(menus.size(), 2);
        QPointer<MainContextMenu> first = menus.first();
        QTRY_VERIFY(first->isVisible() || menus.last()->isVisible());
        for (MainContextMenu* menu : menus)
            menu->close();
        // Closed menus have to delete themselves, which happens in the event loop. Otherwise each
        // use would leave one more child on the window until it goes.
        QTRY_COMPARE(m_window->findChildren<MainContextMenu*>().size(), 0);
    }
};

// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included at the end.
OC_TEST_MAIN(TestMainWindowActions)

#include "tst_MainWindowActions.moc"
