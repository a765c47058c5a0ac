/*
 * Tests the assembled operator list through its public widgets: options page, header layout,
 * menus, tool bar and selection. All tests share one default profile, so init() puts the settings
 * and the stored layout back before each of them. Changes are made as a user would make them, by
 * check boxes, actions or header changes, and then checked both in the widget and in the stored
 * settings. Storing and the reactions to it may come later, hence the settle() calls and the QTRY
 * macros.
 */
#include "OperatorListConfigChange.h"

#include "operator_list_view/InviteOperatorButton.h"
#include "operator_list_view/OperatorListView.h"
#include "operator_list_view/impl/Actions.h"
#include "operator_list_view/impl/ContextMenu.h"
#include "operator_list_view/impl/OperatorListViewImpl.h"
#include "operator_list_view/impl/OperatorListViewOptionsPage.h"
#include "operator_list_view/impl/OperatorTableModel.h"
#include "operator_list_view/impl/OperatorTableView.h"
#include "operator_list_view/impl/ToolBar.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "options_gui_kit/OptionsWidget.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using namespace operator_list_test;
using namespace operator_list_view_impl;

// The operator list: its settings and options page, the header layout,
// the menus, the tool bar and the selection across resets.
class TestOperatorListView : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // Fetched anew on each call, so a check made after a save sees the stored values.
    static const OperatorListViewConfig& config() { return OperatorListViewConfig::getFrom(defaultProfile()); }

    // Has to use the same profile name and key as the table view, or the tests would look at a
    // layout that the view doesn't write.
    static UiPrefs layoutPrefs() { return UiPrefs(defaultProfile()->profileName(), QStringLiteral("OperatorTable")); }

    static QStringList texts(const QMenu* menu)
    {
        QStringList result;
        for (QAction* action : menu->actions())
            result << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return result;
    }

    // The menu that a request at the point opens, taken before it shows.
    static ContextMenu* requestMenu(QWidget* source, const QPoint& pos)
    {
        // The signal is emitted directly, so no real mouse event is needed and the position is
        // exactly the one given.
        emit source->customContextMenuRequested(pos);
        // Searches the whole window, as the menu's parent may be any widget in it. The tests
        // delete each menu before they request another, so the last one found is the new one.
        QList<ContextMenu*> menus = source->window()->findChildren<ContextMenu*>();
        return menus.isEmpty() ? nullptr : menus.last();
    }

private slots:
    // QTest runs this before each test function, so no test depends on what an earlier one left in
    // the profile. The emptied layout can't be restored, which makes the next table start with its
    // default widths.
    void init()
    {
        changeConfig([](OperatorListViewConfig* c) { *c = OperatorListViewConfig(); });
        layoutPrefs().saveByteArray(QStringLiteral("Layout"), QByteArray());
    }

    void optionsPage()
    {
        OptionsWidget widget(defaultProfile(), nullptr);
        auto* page = static_cast<OperatorListViewOptionsPage*>(OperatorListView::createOptionsPage(&widget));
        QCOMPARE(page->name(), QStringLiteral("operator_list_view_impl::OperatorListViewOptionsPage"));
        QCOMPARE(page->title(), QStringLiteral("Operators"));
        QVERIFY(!page->icon().isNull());
        QStringList boxTexts;
        for (MCheckBox* box : page->checkBoxes())
            boxTexts << box->text();
        // The order matters below: box 0 is the tool bar, box 1 the offline filter, and box i from
        // 2 on stands for column i - 2.
        QCOMPARE(boxTexts, (QStringList{"Show toolbar", "Hide operators who are Offline", "Show \"Status\" column", "Show \"Nickname\" column", "Show \"Full Name\" column", "Show \"Department\" column", "Show \"Email Address\" column", "Show \"Rooms\" column"}));

        // Defaults: all on but the filter.
        page->load(false);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(page->checkBoxes().at(i)->isChecked(), i != 1);

        // Save: the filter on, every column off.
        page->checkBoxes().at(1)->setChecked(true);
        for (int i = 2; i < 8; ++i)
            page->checkBoxes().at(i)->setChecked(false);
        QVERIFY(page->hasUnsavedChanges());
        // Created before the save so that it counts the update. Seven boxes have changed, but they
        // are stored together and announced once.
        QSignalSpy updates(defaultProfile(), &Profile::profileUpdated);
        page->save();
        settle();
        QCOMPARE(updates.size(), 1);
        QVERIFY(config().hideOfflineOperators());
        for (int column = 0; column < 6; ++column)
            QVERIFY(!config().isColumnShown(column));

        // Restoring the defaults changes the boxes only; an unchanged save
        // announces nothing.
        page->load(true);
        QVERIFY(!page->checkBoxes().at(1)->isChecked());
        QVERIFY(page->checkBoxes().at(7)->isChecked());
        // load(true) fills the boxes with defaults without storing them, so the saved filter is
        // still on.
        QVERIFY(config().hideOfflineOperators());
        // load(false) brings the stored values back into the boxes, so the save that follows has
        // nothing to change and the count stays at 1.
        page->load(false);
        page->save();
        settle();
        QCOMPARE(updates.size(), 1);

        // Registering again changes nothing.
        registerOperatorListViewConfig();
        QVERIFY(config().hideOfflineOperators());
    }

    void headerStateDefaultedSavedAndRestored()
    {
        OperatorListWindow w;
        w.setOperators({{1, "a"}, {2, "b", 3}});
        {
            auto* list = static_cast<OperatorListViewImpl*>(OperatorListView::create(w.viewContext(), w.window()));
            QHeaderView* header = list->tableView()->horizontalHeader();
            const DpiInfo dpi(list->tableView());
            // The view's default widths, repeated here before scaling. A change there has to be
            // made here too.
            const QList<int> widths = {80, 85, 135, 175, 175, 50};
            for (int column = 0; column < 6; ++column)
                QCOMPARE(header->sectionSize(column), dpi.scaledX(widths.at(column)));
            QCOMPARE(header->sortIndicatorSection(), 0);
            QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
            // The defaults are stored as soon as they are applied, without waiting for a change by
            // the user.
            QVERIFY(!layoutPrefs().loadByteArray(QStringLiteral("Layout"), QByteArray()).isEmpty());

            // A change is saved after the watcher's queued report.
            header->resizeSection(2, 200);
            list->tableView()->sortByColumn(1, Qt::DescendingOrder);
            QTRY_COMPARE(layoutPrefs().loadByteArray(QStringLiteral("Layout"), QByteArray()), header->saveState());
            delete list;
        }
        auto* list = static_cast<OperatorListViewImpl*>(OperatorListView::create(w.viewContext(), w.window()));
        QHeaderView* header = list->tableView()->horizontalHeader();
        QCOMPARE(header->sectionSize(2), 200);
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Checks the rows as well as the indicator: descending by nickname puts b first, so the
        // restored order also reached the model.
        QCOMPARE(list->tableView()->model()->index(0, 1).data().toString(), QStringLiteral("b"));
    }

    void menus()
    {
        OperatorListWindow w;
        w.setOperators({{1, "me", 1, {}, {}, 0, {}, kMySessionId}, {2, "bob", 1, "bob@example.com"}});
        w.addRoom(7, {});
        w.viewContext()->setCurrentRoomId(7);
        auto* list = static_cast<OperatorListViewImpl*>(OperatorListView::create(w.viewContext(), w.window()));
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        OperatorTableView* table = list->tableView();
        table->selectRow(0);
        // Row 0 is bob although me has the lower number, because rows follow the sort and not the
        // operator number. The invite check below relies on this.
        QCOMPARE(table->selectedOperator()->nickName(), QStringLiteral("bob"));

        // Five pixels inside the column's left edge and below the viewport's top, so the point
        // lies clearly within column 1.
        const QPoint inColumn1(table->columnViewportPosition(1) + 5, 5);
        ContextMenu* body = requestMenu(table, inColumn1);
        QVERIFY(body != nullptr);
        QCOMPARE(table->contextMenuColumn(), 1);
        // The entry names the opposite of the current order: the table starts ascending, so it
        // offers "Descending Order". After the sort below, the header's menu offers "Ascending
        // Order", although it was opened on column 4 and the sort is on column 1.
        QCOMPARE(texts(body), (QStringList{"Call", "Invite", "Mail to", "-", "Descending Order", "Resize Column to Contents", "Hide Column", "-", "Options"}));
        // The invite entry is the room's action for the selected operator.
        QVERIFY(body->actions().at(1)->isEnabled());
        QCOMPARE(body->actions().at(1)->toolTip(), QStringLiteral("Invite operator bob to current room"));
        delete body;

        table->sortByColumn(1, Qt::DescendingOrder);
        ContextMenu* header = requestMenu(table->horizontalHeader(), QPoint(table->columnViewportPosition(4) + 5, 5));
        QCOMPARE(table->contextMenuColumn(), 4);
        // The header's menu lacks the entries for an operator, but the separator after them is
        // still there.
        QCOMPARE(texts(header), (QStringList{"-", "Ascending Order", "Resize Column to Contents", "Hide Column", "-", "Options"}));

        // "Hide Column" hides at once and stores the flag.
        list->actions()->hideColumnAction()->trigger();
        QVERIFY(table->isColumnHidden(4));
        settle();
        QVERIFY(!config().isColumnShown(4));
        delete header;

        // No column under the pointer: hiding only logs.
        const QPoint pastTheEnd(table->horizontalHeader()->length() + 5, 5);
        delete requestMenu(table->horizontalHeader(), pastTheEnd);
        QCOMPARE(table->contextMenuColumn(), -1);
        MessageCapture capture;
        list->actions()->hideColumnAction()->trigger();
        QVERIFY(capture.contains(QtCriticalMsg, "Must never enter here"));

        // "Options" opens the list's page.
        QSignalSpy options(defaultProfile(), &Profile::showOptionsWidgetRequested);
        list->actions()->optionsAction()->trigger();
        QCOMPARE(options.size(), 1);
        // The request carries the page's name as its second argument; it has to match what the
        // page returns from name(), as compared in optionsPage().
        QCOMPARE(options.first().at(1).toString(), QStringLiteral("operator_list_view_impl::OperatorListViewOptionsPage"));
    }

    void toolBar()
    {
        OperatorListWindow w;
        w.setOperators({{2, "bob"}});
        auto* list = static_cast<OperatorListViewImpl*>(OperatorListView::create(w.viewContext(), w.window()));
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        ToolBar* bar = list->toolBar();
        QVERIFY(bar->isVisible());
        // No room has been entered and no row selected, so both ids are -1 and the button is
        // disabled.
        QCOMPARE(bar->inviteButton()->roomId(), -1);
        QCOMPARE(bar->inviteButton()->operatorNumber(), -1);
        QCOMPARE(bar->inviteButton()->text(), QStringLiteral("Invite"));
        QVERIFY(!bar->inviteButton()->isEnabled());
        list->tableView()->selectRow(0);
        // The button gets bob's operator number, 2, and not his row, 0.
        QCOMPARE(bar->inviteButton()->operatorNumber(), 2);
        QCOMPARE(bar->callButton()->text(), QStringLiteral("Call"));
        QVERIFY(bar->callButton()->isEnabled());

        // Built directly and never popped up, as triggering its action is enough for the test.
        auto* menu = new ToolBarContextMenu(defaultProfile(), list->actions(), bar);
        menu->toolbarAction()->trigger();
        // Waits, because the tool bar hides in response to the profile update and not to the menu
        // action itself.
        QTRY_VERIFY(!bar->isVisible());
        QVERIFY(!config().showToolBar());
        delete menu;
    }

    void selectionKeptAcrossResets()
    {
        OperatorListWindow w;
        w.setOperators({{1, "a"}, {2, "b"}, {3, "c"}});
        OperatorTableView view(defaultProfile(), w.model(), w.window());
        view.sortByColumn(1, Qt::AscendingOrder);
        // Ascending by nickname the rows are a, b, c, so row 1 is b with number 2.
        view.selectRow(1);
        // b moves to the end and a is dropped: the selection follows b.
        w.setOperators({{3, "c"}, {2, "z"}});
        // The rows are now c and z. Number 2 has a new nickname and is found again at row 1, which
        // shows that the selection goes by number and not by name.
        QCOMPARE(view.selectedOperator()->operatorNumber(), 2);
        QCOMPARE(view.selectionModel()->selectedRows().first().row(), 1);
        // Number 2 is gone, so the lookup after the reset finds no row and the selection stays
        // empty instead of moving to c.
        w.setOperators({{3, "c"}});
        QVERIFY(view.selectedOperator() == nullptr);
    }
};

OC_TEST_MAIN(TestOperatorListView)
#include "tst_OperatorListView.moc"
