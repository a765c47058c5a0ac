/*
 * Checks the main menu against fake action sets, so an entry can be compared with a known text or
 * with the very action object it should be. Before each test init() makes a fresh ViewContext and
 * turns the diagnostic tools off; the tests then build a menu, a bar or a context menu from that
 * context, change the model, the configuration or the actions, and watch the menu follow. The last
 * test compares no pixels: it saves a light and a dark picture to look at.
 */
#include "main_menu/MainContextMenu.h"
#include "main_menu/MainMenuBar.h"
#include "main_menu/impl/MainMenus.h"

#include "view_context/ViewContext.h"

#include "FakeActionSets.h"
#include "ModelFixture.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "config/Config.h"
#include "config/DiagnosticsConfig.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace fake_action_sets;
using namespace main_menu_impl;

class TestMainMenu : public QObject
{
    Q_OBJECT

private:
    // Declared before the context, so it is built first and destroyed last.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_viewContext;

    // Flattens a menu into a list with "-" for separators, so order and grouping are checked in
    // one comparison. Hidden actions are listed too.
    static QStringList entries(const QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? "-" : action->text());
        return texts;
    }

    // Loads the stored settings, changes one flag and saves them back, so the other diagnostics
    // settings keep their values.
    static void setDiagnosticsEnabled(bool enabled)
    {
        DiagnosticsConfig config = DiagnosticsConfig::getFrom(Config::instance());
        config.setDiagnosticToolsEnabled(enabled);
        config.saveTo(Config::instance());
    }

private slots:
    // Qt Test calls this before each test function and before each data row.
    void init()
    {
        m_viewContext.reset(createViewContext(Config::instance()->profiles().first()));
        setDiagnosticsEnabled(false);
    }
    // Runs after a failed test as well, since a failing QCOMPARE just returns from the test
    // function.
    void cleanup() { m_viewContext.reset(); }

    void menuBarHoldsTheSixMenusAndNoContextMenu()
    {
        QWidget window;
        MainMenuBar bar(m_viewContext.get(), &window);
        // Unlike NoContextMenu, this policy does not pass the right click on to the parent.
        QCOMPARE(bar.contextMenuPolicy(), Qt::PreventContextMenu);
        QStringList titles;
        for (QAction* action : bar.actions())
            titles << action->text();
        // Diagnostics is listed even though init() turned it off: a hidden action stays in
        // actions().
        QCOMPARE(titles, QStringList({"File", "View", "Room", "Tools", "Help", "Diagnostics"}));
    }

    void menusHoldTheSharedActionsInOrder()
    {
        QWidget window;
        const QList<QMenu*> menus = createMainMenus(m_viewContext.get(), &window);
        QCOMPARE(entries(menus.at(0)), QStringList({"Login", "Logout on all devices", "-", "My Status", "-", "Show Operator Console", "Close", "-", "Exit"}));
        // Index 3 is "My Status", as separators count: Login is 0, Logout 1, the separator 2.
        QCOMPARE(menus.at(0)->actions().at(3)->menu()->actions(),
                 QList<QAction*>({coreActionsOf(m_viewContext.get())->m_online,
                                  coreActionsOf(m_viewContext.get())->m_away}));
        QCOMPARE(entries(menus.at(1)),
                 QStringList({"Menu Bar", "Sidebar", "Status Bar", "Split Mode", "-", "Dark Mode"}));
        // Index 2, the Room menu, has its own test below.
        QCOMPARE(entries(menus.at(3)), QStringList({"Canned responses", "Blocked IPs", "Files transfer manager", "-", "Profile Manager", "Options", "-", "Language"}));
        QCOMPARE(entries(menus.at(4)),
                 QStringList({"Online User Manual", "Home Page", "F.A.Q", "F.A.Q - Shortcuts", "Prices", "-",
                              "Send Error Report", "Check for New Version", "-", "About"}));
        QCOMPARE(entries(menus.at(5)),
                 QStringList({"Open Log Viewer", "Network Diagnostics", "-", "Simulate Division by Zero",
                              "Simulate Assert Failure", "Simulate Fatal Error"}));
        // The very objects of the sets, not copies.
        QCOMPARE(menus.at(1)->actions().at(3), windowActionsOf(m_viewContext.get())->m_splitMode);
        QCOMPARE(menus.at(0)->actions().last(), globalActionsOf(m_viewContext.get())->m_exit);
    }

    void roomMenuFollowsTheCurrentRoom()
    {
        QWidget window;
        RoomMenu menu(m_viewContext.get(), &window);
        QCOMPARE(entries(&menu), QStringList({"room -1", "-"}));
        model_fixture::addRoom(m_viewContext->model(), 7);
        m_viewContext->setCurrentRoomId(7);
        // QTRY_COMPARE runs the event loop until the lists match or the time is up, so the rebuild
        // may come a little later.
        QTRY_COMPARE(entries(&menu), QStringList({"room 7", "-"}));
    }

    void diagnosticsMenuFollowsTheConfiguration()
    {
        QWidget window;
        MainMenuBar bar(m_viewContext.get(), &window);
        QAction* diagnostics = bar.actions().last();
        QVERIFY(!diagnostics->isVisible());
        setDiagnosticsEnabled(true);
        QTRY_VERIFY(diagnostics->isVisible());
        setDiagnosticsEnabled(false);
        QTRY_VERIFY(!diagnostics->isVisible());
    }

    void disabledBlockedIpsTellsWhyOnHover()
    {
        QWidget window;
        ToolsMenu menu(m_viewContext.get(), &window);
        QAction* blockedIps = windowActionsOf(m_viewContext.get())->m_blockedIps;
        blockedIps->setToolTip("This option is currently disabled for you and can be enabled by the account admin");
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Asked for once the menu is on screen, when its entries have been laid out.
        const QPoint over = menu.actionGeometry(blockedIps).center();

        blockedIps->setEnabled(true);
        QHelpEvent enabledHover(QEvent::ToolTip, over, menu.mapToGlobal(over));
        QApplication::sendEvent(&menu, &enabledHover);
        // An enabled entry shows no tooltip, although one is set on it.
        QVERIFY(!QToolTip::isVisible());

        blockedIps->setEnabled(false);
        QHelpEvent disabledHover(QEvent::ToolTip, over, menu.mapToGlobal(over));
        // sendEvent() returns true only if the event was handled, so the menu has to take this
        // hover itself.
        QVERIFY(QApplication::sendEvent(&menu, &disabledHover));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), blockedIps->toolTip());

        const QPoint other = menu.actionGeometry(windowActionsOf(m_viewContext.get())->m_cannedResponses).center();
        QTest::mouseMove(&menu, other);
        QTRY_VERIFY(!QToolTip::isVisible());
        menu.close();
    }

    void toolsMenuOutlivesTheWindowsActions()
    {
        // The window's action sets go first when the window is destroyed,
        // while a pop-up waiting for its deletion in a nested loop lives on.
        QWidget window;
        // Declared after its parent, so it is destroyed first and leaves the window's list of
        // children; the window would otherwise delete an object on the stack.
        ToolsMenu menu(m_viewContext.get(), &window);
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        delete windowActionsOf(m_viewContext.get());
        // A destroyed QAction removes itself from the menus that show it.
        QVERIFY(!entries(&menu).contains("Blocked IPs"));
        const QPoint over = menu.actionGeometry(menu.actions().constFirst()).center();
        QHelpEvent hover(QEvent::ToolTip, over, menu.mapToGlobal(over));
        // There is no result to compare: the hover, the mouse move and the close just have to get
        // through without touching a deleted action.
        QApplication::sendEvent(&menu, &hover);
        QTest::mouseMove(&menu, over);
        menu.close();
    }

    void contextMenuIsFreshEachTimeAndGoesWhenClosed()
    {
        QWidget window;
        window.show();
        QPointer<MainContextMenu> first = new MainContextMenu(m_viewContext.get(), &window);
        QPointer<MainContextMenu> second = new MainContextMenu(m_viewContext.get(), &window);
        QVERIFY(first != second);
        QCOMPARE(first->actions().size(), 6);
        QVERIFY(!first->actions().last()->isVisible());
        first->popup(QPoint(10, 10));
        QTRY_VERIFY(first->isVisible());
        first->close();
        // The QPointer turns null when the menu is deleted; the wait leaves time for a deletion
        // that comes through the event loop.
        QTRY_VERIFY(first.isNull());
        delete second;
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        // The style belongs to the application, so the one set for the first palette row is still
        // there for the next.
        if (qobject_cast<MStyle*>(QApplication::style()) == nullptr)
            rendering::useProgramStyle();
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        QWidget window;
        rendering::fillWithPalette(&palette, &window);
        auto* bar = new MainMenuBar(m_viewContext.get(), &window);
        bar->setPalette(palette.qPalette());
        window.resize(420, 30);
        // No layout holds the bar, so it gets its size by hand.
        bar->resize(420, bar->sizeHint().height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenu* file = bar->actions().first()->menu();
        file->setPalette(palette.qPalette());
        file->popup(window.mapToGlobal(QPoint(0, bar->height())));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        const QPixmap barImage = bar->grab();
        const QPixmap fileImage = file->grab();
        // The bar goes above the menu: a bar of 420 by 24 and a menu of 200 by 180 give a sheet of
        // 420 by 204.
        QImage sheet(qMax(barImage.width(), fileImage.width()), barImage.height() + fileImage.height(),
                     QImage::Format_ARGB32_Premultiplied);
        // A new QImage is uninitialised, and the strip beside the narrower picture is not painted
        // over later.
        sheet.fill(palette.qPalette().window().color());
        QPainter painter(&sheet);
        painter.drawPixmap(0, 0, barImage);
        painter.drawPixmap(0, barImage.height(), fileImage);
        painter.end();
        file->close();
        QVERIFY(sheet.save(Screenshots::pngPath(dark ? "main_menu_dark" : "main_menu_light")));
    }
};

OC_TEST_MAIN(TestMainMenu)

#include "tst_MainMenu.moc"
