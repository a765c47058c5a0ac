/*
 * Drives popup menus through their public calls and checks the widgets that result: rows grouped
 * into sections, action bars, overlays and submenus. The helpers read a menu's sections and rows
 * back from its child widgets and layouts, so the checks depend on that parentage. Tests that open
 * a menu hold it in a QPointer, because the menu deletes itself once it is triggered or closed.
 * Hiding, the action's signal and deletion must come in that order, and QTRY checks let the event
 * loop finish the deferred steps.
 */
#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"
#include "qtaux_widgets_middle/mmenu/MMenu.h"
#include "qtaux_widgets_middle/mmenu/impl/MMenuParts.h"

#include "qtaux_widgets_middle/action_widget/impl/ActionWidget.h"
#include "qtaux_widgets_base/mbutton/MAction.h"

#include "qtaux_gui/DpiInfo.h"

#include "OcTest.h"

#include <QAction>
#include <QCursor>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace tst_mmenu_cpp {

QList<mmenu_impl::MMenuSection*> sectionsOf(const MMenu* menu)
{
    // Direct children only, so that sections of a submenu parented to this menu are not counted as
    // its own.
    return menu->findChildren<mmenu_impl::MMenuSection*>(QString(), Qt::FindDirectChildrenOnly);
}

QList<QWidget*> rowsOf(const mmenu_impl::MMenuSection* section)
{
    QList<QWidget*> rows;
    // Counts layout items, so a spacer or nested layout would show up as a null row and raise the
    // size the tests compare.
    for (int i = 0; i < section->layout()->count(); ++i)
        rows << section->layout()->itemAt(i)->widget();
    return rows;
}

} // namespace tst_mmenu_cpp

class TestMMenu : public QObject
{
    Q_OBJECT

private slots:
    void firstRowMakesSection_data();
    void firstRowMakesSection();
    void sectionsApartAndWide();
    void destructiveFirstInBar();
    void triggerHidesThenDeletes();
    void submenuOpensOverOverlay();
    void clearEmptiesMenu();
    void contextMenuPositionTakenAtCall();
};

void TestMMenu::firstRowMakesSection_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("title") << 0;
    QTest::newRow("text") << 1;
    QTest::newRow("action") << 2;
    QTest::newRow("section then action") << 3;
}

void TestMMenu::firstRowMakesSection()
{
    using namespace tst_mmenu_cpp;
    QFETCH(int, kind);
    MMenu menu;
    if (kind == 0)
        menu.addTitle(QStringLiteral("Title"));
    else if (kind == 1)
        menu.addText(QStringLiteral("Text"));
    else if (kind == 2)
        menu.addAction(QStringLiteral("Action"));
    else {
        // The row added next must go into this still empty section; opening another would give two
        // sections and fail the count.
        menu.addSection();
        menu.addAction(QStringLiteral("Action"));
    }
    QCOMPARE(sectionsOf(&menu).size(), 1);
    QCOMPARE(rowsOf(sectionsOf(&menu).first()).size(), 1);
}

void TestMMenu::sectionsApartAndWide()
{
    using namespace tst_mmenu_cpp;
    QWidget window;
    window.resize(500, 400);
    auto* menu = new MMenu(&window);
    menu->addAction(QStringLiteral("One"));
    menu->addSection();
    menu->addAction(QStringLiteral("Two"));
    menu->addAction(QStringLiteral("Three"));
    const auto sections = sectionsOf(menu);
    QCOMPARE(sections.size(), 2);
    QCOMPARE(rowsOf(sections.at(1)).size(), 2);
    menu->adjustSize();
    window.show();
    menu->show();
    // QRect::bottom() is top + height - 1, hence the extra -1: a section at 0 with height 30 has
    // bottom 29, and a next top of 36 gives 36 - 29 - 1 = 6.
    QCOMPARE(sections.at(1)->geometry().top() - sections.at(0)->geometry().bottom() - 1, DpiInfo(menu).scaledY(6));
    QVERIFY(sections.at(0)->width() >= DpiInfo(menu).scaledX(140));
}

void TestMMenu::destructiveFirstInBar()
{
    MMenu menu;
    auto* cancel = new MAction(QStringLiteral("Cancel"), &menu);
    auto* remove = new MAction(QStringLiteral("Delete"), &menu);
    remove->setDestructive(true);
    // Cancel is passed first, yet the bar must put the destructive action ahead of it.
    menu.addActions({cancel, remove}, Qt::Horizontal);
    auto* bar = menu.findChild<mmenu_impl::MMenuActionBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->actionWidgets().size(), 2);
    QCOMPARE(bar->actionWidgets().at(0)->action(), remove);
    QCOMPARE(bar->actionWidgets().at(1)->action(), cancel);
    QVERIFY(bar->actionWidgets().at(0)->contentAlignment().testFlag(Qt::AlignHCenter));

    MMenu plain;
    // Plain QActions carry no destructive flag, so the bar keeps the order they were given in.
    auto* a = new QAction(QStringLiteral("A"), &plain);
    auto* b = new QAction(QStringLiteral("B"), &plain);
    plain.addActions({a, b}, Qt::Horizontal);
    auto* plainBar = plain.findChild<mmenu_impl::MMenuActionBar*>();
    QCOMPARE(plainBar->actionWidgets().at(0)->action(), a);
}

void TestMMenu::triggerHidesThenDeletes()
{
    QWidget window;
    window.resize(500, 400);
    window.show();
    QPointer<MMenu> menu = new MMenu(&window);
    MAction* action = menu->addAction(QStringLiteral("Go"));
    menu->popup();
    QTRY_VERIFY(menu->isVisible());
    bool hiddenWhenRun = false;
    // Reads the menu's visibility while the action runs. The menu must be hidden by then but not
    // yet deleted, since the lambda still goes through the pointer.
    connect(action, &QAction::triggered, this, [&] { hiddenWhenRun = !menu->isVisible(); });
    menu->findChild<ActionWidget*>()->onClicked();
    // Checked without returning to the event loop, so the action has to fire inside onClicked().
    QVERIFY(hiddenWhenRun);
    QTRY_VERIFY(!menu);
    QTRY_VERIFY(window.findChildren<QWidget*>(QStringLiteral("OverlayWidget")).isEmpty());
}

void TestMMenu::submenuOpensOverOverlay()
{
    QWidget window;
    window.resize(500, 400);
    window.show();
    QPointer<MMenu> menu = new MMenu(&window);
    menu->addAction(QStringLiteral("First"));
    // The submenu starts as a child of the menu, so it outlives that menu only if it is given
    // another parent before the deletion.
    QPointer<MMenu> submenu = new MMenu(QStringLiteral("More"), menu);
    submenu->addAction(QStringLiteral("Deep"));
    menu->addMenu(submenu);
    QVERIFY(submenu->isHidden());
    menu->popup();
    const auto rows = menu->findChildren<ActionWidget*>();
    ActionWidget* more = nullptr;
    for (ActionWidget* row : rows) {
        // The search is recursive and may also return the submenu's own rows, so the wanted row is
        // picked by its action and not by position.
        if (row->action() == submenu->menuAction())
            more = row;
    }
    QVERIFY(more);
    more->onClicked();
    QTRY_VERIFY(!menu);
    // The first menu is gone here; the submenu must have survived it and then open inside the same
    // window.
    QVERIFY(submenu);
    QTRY_VERIFY(submenu->isVisible());
    QVERIFY(window.isAncestorOf(submenu));
}

void TestMMenu::clearEmptiesMenu()
{
    using namespace tst_mmenu_cpp;
    MMenu menu;
    menu.addTitle(QStringLiteral("Title"));
    menu.addAction(QStringLiteral("One"));
    menu.clear();
    // Checked at once, so clear() has to detach or delete the sections itself and cannot leave
    // that to a deferred delete.
    QVERIFY(sectionsOf(&menu).isEmpty());
    menu.addAction(QStringLiteral("Again"));
    QCOMPARE(sectionsOf(&menu).size(), 1);
}

void TestMMenu::contextMenuPositionTakenAtCall()
{
    QCursor::setPos(QPoint(40, 50));
    QPointer<ContextMenuBase> menu = new ContextMenuBase;
    menu->addAction(QStringLiteral("Item"));
    menu->popup();
    // Moves the cursor between the call and the actual opening: the menu must keep 40, 50 and not
    // follow to 200, 220.
    QCursor::setPos(QPoint(200, 220));
    QCOMPARE(menu->popupPosition(), QPoint(40, 50));
    // popup() only schedules the opening; the menu appears once the event loop runs.
    QVERIFY(!menu->isVisible());
    QTRY_VERIFY(menu->isVisible());
    menu->close();
    QTRY_VERIFY(!menu);
}

OC_TEST_MAIN(TestMMenu)

#include "tst_MMenu.moc"
