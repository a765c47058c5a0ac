/*
 * Builds the visitor list widget over a fresh context holding visitors 1 and 2 and drives it
 * through its actions, context menus, tool bar and dialogs. init() resets the settings and makes
 * the context, a test may add rooms, relations or more visitors, and build() then creates the list
 * on top of that state. Results are read back from the table, the clipboard, the profile or signal
 * spies. The context menus are made with the list's own Actions object, so several tests change
 * state on one side and check it on the other.
 */
#include "VisitorListFixture.h"

#include "visitor_list_view/VisitorListView.h"
#include "visitor_list_view/impl/Actions.h"
#include "visitor_list_view/impl/ContextMenu.h"
#include "visitor_list_view/impl/FindDialog.h"
#include "visitor_list_view/impl/ToolBar.h"
#include "visitor_list_view/impl/ToolBarContextMenu.h"
#include "visitor_list_view/impl/VisitorListViewImpl.h"
#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableSortFilterModel.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"
#include "visitor_details_view/VisitorDetailsWindow.h"
#include "visitor_details_view/VisitorDetailsView.h"
#include "visitor_navigations_view/VisitorNavigationsView.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QStyleOptionViewItem>
#include <QTextBrowser>

#include <memory>

using namespace visitor_list_test;
using namespace visitor_list_view_impl;

// The visitor list around its table: actions, context menus, tool bar,
// freezing, Go to Chat, proactive chat, the details window and the find
// dialog's way to the table.
class TestVisitorListView : public QObject
{
    Q_OBJECT

private:
    // Declared before the context and the host, so it is destroyed after both. It lives as long as
    // the test object, not a single test, which is why init() has to put the configuration back.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_host;
    // Set by build() and not cleared by cleanup(), so it may be used only between build() and the
    // end of the same test. table(), actions() and toolBar() go through it without a check.
    VisitorListViewImpl* m_list = nullptr;

    VisitorTableView* table() const { return m_list->tableView(); }
    Actions* actions() const { return m_list->actions(); }
    ToolBar* toolBar() const { return m_list->toolBar(); }

    // Creates the list in a host window and shows it. m_context must be filled with the starting
    // state first; what a test adds afterwards reaches the list as a change instead.
    void build()
    {
        m_host = std::make_unique<QWidget>();
        // The cast is unchecked: it relies on create() returning a VisitorListViewImpl, whose
        // accessors the tests need and the public type is not used for.
        m_list = static_cast<VisitorListViewImpl*>(VisitorListView::create(m_context.get(), m_host.get()));
        m_list->resize(1200, 400);
        m_host->resize(1200, 400);
        m_host->show();
        // Waits until the window is really on screen, so that later checks of visibility and
        // geometry do not run against a window still being opened.
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        settle();
    }

    // Turns a menu into its texts in order, a separator becoming "-", so that grouping is compared
    // along with the entries. Submenus are not descended into.
    static QStringList entries(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    // Goes from the id to the source model's row and through the proxy to the row the table shows.
    // Sorting can make the two rows differ, so indexes made on table()->model() need this one.
    int proxyRow(qint64 visitorId) const
    {
        return table()->proxyModel()->mapFromSource(table()->tableModel()->index(
                                                        table()->tableModel()->rowByVisitorId(visitorId), 0))
            .row();
    }

private slots:
    // Settings written by one test would still be there in the next, so the table's section is set
    // back to defaults before the context is created.
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config = VisitorTableConfig(); });
        m_context.reset(createViewContext());
        addVisitor(m_context.get(), visitor(1));
        addVisitor(m_context.get(), visitor(2));
    }

    // The list was given a plain pointer to the context, so the host with the list in it must go
    // before the context does.
    void cleanup()
    {
        m_host.reset();
        m_context.reset();
    }

    // Row and column stand for the place clicked: both set is a cell, row -1 with a column is the
    // header, and -1 for both is the empty space below the rows.
    void menus_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("expected");
        const QStringList common = {"Find...", "-", "Ascending Order", "Resize Column to Contents", "Hide Column", "-",
                                    "Freeze the list", "-", "Options..."};
        // Starts and ends with a separator so that it can be joined between the copy entries and
        // the common part: "Copy Text", "-", "General Info", and so on to "-", "Find...".
        const QStringList visitorPart = {"-", "General Info", "Navigations", "Go to Chat", "Proactive Chat", "-"};
        QTest::newRow("link cell") << 0 << 8
                                   << QStringList({"Copy Text", "Copy Link Location", "-", "Open Link in Default Browser"})
                + visitorPart + common;
        QTest::newRow("other cell") << 0 << 3 << QStringList({"Copy Text"}) + visitorPart + common;
        QTest::newRow("header") << -1 << 3 << common;
        QTest::newRow("empty space") << -1 << -1
                                     << QStringList({"Find...", "-", "Freeze the list", "-", "Options..."});
    }

    // Picks the constructor by the kind of place: the header has one without a row, while a cell
    // and the empty space share the one taking row and column. With 0 and 3 or with -1 and -1 the
    // second is used, with -1 and 3 the first.
    void menus()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QStringList, expected);
        build();
        std::unique_ptr<ContextMenu> menu(row == -1 && column != -1
                                              ? new ContextMenu(m_context.get(), actions(), column, table())
                                              : new ContextMenu(m_context.get(), actions(), row, column, table()));
        QCOMPARE(entries(menu.get()), expected);
        // Building a menu also records its column in the shared actions, where the column entries
        // find what they apply to; for the empty space that is -1.
        QCOMPARE(actions()->column(), column);
    }

    // The order entry offers the opposite of the present sorting, and the freeze entry the
    // opposite of the present freezing. Both must follow changes made elsewhere than in the menu.
    void sortEntryAndFreezeEntryFollowTheTable()
    {
        build();
        table()->sortByColumn(3, Qt::AscendingOrder);
        std::unique_ptr<ContextMenu> sorted(new ContextMenu(m_context.get(), actions(), 3, table()));
        QVERIFY(entries(sorted.get()).contains("Descending Order"));
        // Position 2 is the order entry: a header menu starts with "Find..." and a separator.
        // Triggering it must turn the ascending sort of column 3 round.
        sorted->actions().at(2)->trigger();
        QCOMPARE(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

        // Freezes through the action and unfreezes through the button further down, so that both
        // directions of the link between action, table and button are covered.
        actions()->freezeListAction()->trigger();
        QVERIFY(table()->isVisitorListFrozen());
        QVERIFY(toolBar()->freezeButton()->isChecked());
        QCOMPARE(toolBar()->freezeButton()->text(), QStringLiteral("Unfreeze the list"));
        std::unique_ptr<ContextMenu> frozen(new ContextMenu(m_context.get(), actions(), -1, -1, table()));
        QVERIFY(entries(frozen.get()).contains("Unfreeze the list"));
        toolBar()->freezeButton()->click();
        QVERIFY(!table()->isVisitorListFrozen());
        QCOMPARE(toolBar()->freezeButton()->text(), QStringLiteral("Freeze the list"));
    }

    // Four buttons need a current visitor, and the two chat buttons also depend on whether that
    // visitor is chatting. Find works without one.
    void toolBarButtonsFollowTheCurrentVisitor()
    {
        addRoom(m_context.get(), 11);
        build();
        // Passing an invalid index takes the current row away, whatever the table chose when it
        // was shown.
        table()->setCurrentIndex(QModelIndex());
        for (MButton* button : {toolBar()->generalInfoButton(), toolBar()->navigationsButton(),
                                toolBar()->goToChatButton(), toolBar()->proactiveChatButton()})
            QVERIFY(!button->isEnabled());
        QVERIFY(toolBar()->findButton()->isEnabled());
        table()->setCurrentVisitor(1);
        QVERIFY(toolBar()->generalInfoButton()->isEnabled());
        QVERIFY(!toolBar()->goToChatButton()->isEnabled());
        QVERIFY(!actions()->goToChatAction()->isEnabled());
        // The current row stays the same here; the relation alone has to switch the button and the
        // action on. Proactive chat is off for the same visitor, who is in a chat already.
        setRelations(m_context.get(), {{1, 11}});
        QVERIFY(toolBar()->goToChatButton()->isEnabled());
        QVERIFY(actions()->goToChatAction()->isEnabled());
        QVERIFY(!toolBar()->proactiveChatButton()->isEnabled());
    }

    // With no current visitor the action must do nothing; with visitor 1 current it must select
    // room 11 and ask for the chats view.
    void goToChatShowsTheVisitorsRoom()
    {
        addRoom(m_context.get(), 11);
        addRoom(m_context.get(), 12);
        setRelations(m_context.get(), {{1, 11}});
        build();
        // Starts from the other room, 12, so that the later 11 can come only from the action.
        m_context->setCurrentRoomId(12);
        m_context->setCurrentView(CurrentViewIndex::Chats);
        // Made after the view was set, so that the preparation is not counted as a request.
        QSignalSpy views(m_context.get(), &ViewContext::currentViewChanged);
        table()->setCurrentIndex(QModelIndex());
        actions()->goToChatAction()->trigger();
        QCOMPARE(views.size(), 0);
        table()->setCurrentVisitor(1);
        actions()->goToChatAction()->trigger();
        QCOMPARE(m_context->currentRoomId(), 11);
        // The chats view is asked for although it is shown already.
        QCOMPARE(views.size(), 1);
        QCOMPARE(views.first().first().value<CurrentViewIndex>().value(), int(CurrentViewIndex::Chats));
    }

    // The menu and the tool bar may be about different visitors: the menu is for visitor 1, the
    // button for the current visitor 2. The button has to work by its own visitor even when the
    // menu left the action disabled.
    void proactiveChatFromTheToolBarAfterAMenuForAChattingVisitor()
    {
        addRoom(m_context.get(), 11);
        setRelations(m_context.get(), {{1, 11}});
        build();
        // A menu for visitor 1, who chats, disables the shared action.
        std::unique_ptr<ContextMenu> menu(new ContextMenu(m_context.get(), actions(), proxyRow(1), 3, table()));
        QVERIFY(!actions()->proactiveChatAction()->isEnabled());
        table()->setCurrentVisitor(2);
        QVERIFY(toolBar()->proactiveChatButton()->isEnabled());
        MessageCapture capture;
        toolBar()->proactiveChatButton()->click();
        // Either result shows that the click got through: a room under the id INT64_MAX in the
        // pool, or a captured message.
        QVERIFY(m_context->model()->roomPool()->roomByRoomId(INT64_MAX) != nullptr
                || !capture.recent().isEmpty());
        QVERIFY(actions()->proactiveChatAction()->isEnabled());
    }

    // No menu is built here, so the actions have to take their cell from the table's current
    // index.
    void copyActionsUseTheCurrentCell()
    {
        build();
        table()->setCurrentIndex(table()->model()->index(proxyRow(2), VisitorTableColumn::CurrentPageColumn));
        actions()->copyTextAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://shop.example/"));
        // Both copies give the same text, so the clipboard is emptied between them; otherwise the
        // second check would pass on what the first one left.
        QGuiApplication::clipboard()->clear();
        actions()->copyLinkLocationAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://shop.example/"));
    }

    // One row for each column whose text comes from a visitor field that can grow without limit.
    void longFieldsAreCutForTheCellAndCopiedWhole_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("IP address") << int(VisitorTableColumn::IpAddressColumn);
        QTest::newRow("host") << int(VisitorTableColumn::HostColumn);
        QTest::newRow("city, in the location") << int(VisitorTableColumn::LocationColumn);
        QTest::newRow("ISP") << int(VisitorTableColumn::IspColumn);
        QTest::newRow("custom field") << int(VisitorTableColumn::CustomFieldsColumn);
    }

    // A visitor field of a megabyte: the cell's delegate measures and paints
    // what a cell can show; the model keeps the whole and copying the cell
    // gives it.
    void longFieldsAreCutForTheCellAndCopiedWhole()
    {
        QFETCH(int, column);
        // 1 << 20 is 1048576 characters. The conditions below put this text in the tested column's
        // field and short values in the others.
        const QString text(1 << 20, QLatin1Char('7'));
        VisitorData data = visitor(3, column == VisitorTableColumn::IpAddressColumn ? text : "10.0.0.3");
        data.hostName = column == VisitorTableColumn::HostColumn ? text : "host.example";
        data.geo = GeoLocationInfo(1, 2, "DE", "Bavaria", column == VisitorTableColumn::LocationColumn ? text : "Munich",
                                   "80331", 60, 0, column == VisitorTableColumn::IspColumn ? text : "Telecom",
                                   "telecom.example");
        if (column == VisitorTableColumn::CustomFieldsColumn)
            data.customFields = {{"Order:", text}};
        addVisitor(m_context.get(), data);
        build();
        const QModelIndex index = table()->model()->index(proxyRow(3), column);
        const QString whole = index.data(Qt::DisplayRole).toString();
        // At least as long and not equal: the location cell joins the city with other parts, so
        // its text may be longer than the field.
        QVERIFY(whole.size() >= text.size());

        QStyleOptionViewItem option;
        option.initFrom(table());
        option.widget = table();
        QAbstractItemDelegate* delegate = table()->itemDelegateForIndex(index);
        // Measured from the cut text: a whole megabyte would be millions of pixels wide.
        QVERIFY(delegate->sizeHint(option, index).width() < 20000);

        table()->setCurrentIndex(index);
        actions()->copyTextAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
        // Keeps the megabyte from staying on the clipboard after the test.
        QGuiApplication::clipboard()->clear();
    }

    // The menu entry writes the setting and the tool bar follows the setting, so hiding from the
    // menu and showing through the profile are both checked.
    void toolBarHidesThroughTheProfile()
    {
        build();
        QVERIFY(toolBar()->isVisible());
        std::unique_ptr<ToolBarContextMenu> menu(new ToolBarContextMenu(m_context.get(), toolBar()));
        QCOMPARE(entries(menu.get()), QStringList({"Tool Bar", "-", "Options..."}));
        QVERIFY(menu->toolBarAction()->isChecked());
        menu->toolBarAction()->trigger();
        settle();
        QVERIFY(!VisitorTableConfig::getFrom(defaultProfile()).showToolBar());
        QVERIFY(!toolBar()->isVisible());
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config.setShowToolBar(true); });
        QVERIFY(toolBar()->isVisible());

        // The options entry is reached from the tool bar's menu and from the list's actions; two
        // signals mean that both are connected. The second argument names the page to open.
        QSignalSpy options(defaultProfile(), &Profile::showOptionsWidgetRequested);
        menu->optionsAction()->trigger();
        actions()->optionsAction()->trigger();
        QCOMPARE(options.size(), 2);
        QCOMPARE(options.first().at(1).toString(), QStringLiteral("visitor_list_view_impl::VisitorListOptionsPage"));
    }

    // The visitor whose details the window shows, told by the visitor's own
    // page in the text of the visible page (1: shop.example, 2:
    // two.example, as detailsWindowFollowsTheCurrentRow makes them); 0 for
    // neither or both.
    static qint64 shownVisitor(VisitorDetailsWindow* window)
    {
        // Line breaks are put after each piece of text, so an address cannot be found by accident
        // across two cells or browsers.
        QString text;
        for (const QTextBrowser* browser : window->view()->findChildren<QTextBrowser*>()) {
            if (browser->isVisible())
                text += browser->toPlainText() + QLatin1Char('\n');
        }
        for (const QAbstractItemView* table : window->view()->findChildren<QAbstractItemView*>()) {
            if (!table->isVisible())
                continue;
            const QAbstractItemModel* model = table->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    text += model->index(row, column).data().toString() + QLatin1Char('\n');
            }
        }
        const bool one = text.contains(QStringLiteral("https://shop.example/"));
        const bool two = text.contains(QStringLiteral("https://two.example/"));
        // Equal flags mean neither or both addresses were found, which gives 0; otherwise the one
        // found decides, so true and false give 1.
        return one == two ? 0 : (one ? 1 : 2);
    }

    // Tells the tab by the visibility of the navigations view alone: whatever else is showing
    // counts as General Info.
    static VisitorDetailsView::TypeVisitorDetailsTab shownTab(VisitorDetailsWindow* window)
    {
        return window->view()->findChild<VisitorNavigationsView*>()->isVisible() ? VisitorDetailsView::NavigationsTab
                                                                                 : VisitorDetailsView::GeneralInfoTab;
    }

    void detailsWindowFollowsTheCurrentRow()
    {
        // Visitor 2 on a page of its own, so that the details tell the two apart.
        m_context.reset(createViewContext());
        addVisitor(m_context.get(), visitor(1));
        VisitorData two = visitor(2);
        // Replaces the fixture's page, which visitor 1 keeps; shownVisitor() depends on this
        // difference.
        two.pages = pagesAt({QStringLiteral("https://two.example/")});
        addVisitor(m_context.get(), two);
        build();
        table()->setCurrentIndex(QModelIndex());
        MessageCapture capture;
        // Asks twice without a current visitor, by the action and by calling the slot directly, so
        // that the slot's own check is reached even if the action does nothing.
        actions()->generalInfoAction()->trigger();
        m_list->onShowDetailsDialog(VisitorDetailsView::GeneralInfoTab);
        QVERIFY(capture.contains(QtWarningMsg, "Current Visitor == nullptr when try to open VisitorDetailsDialog."));
        QVERIFY(m_list->visitorDetailsWindow() == nullptr);

        table()->setCurrentVisitor(1);
        // From here one window is followed: changing the current row changes its visitor, and
        // showVisitorDetails(1) brings visitor 1 back while the tab stays on Navigations.
        actions()->navigationsAction()->trigger();
        VisitorDetailsWindow* window = m_list->visitorDetailsWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(shownVisitor(window), 1);
        QCOMPARE(shownTab(window), VisitorDetailsView::NavigationsTab);
        table()->setCurrentVisitor(2);
        QCOMPARE(shownVisitor(window), 2);
        m_list->showVisitorDetails(1);
        QCOMPARE(shownTab(window), VisitorDetailsView::NavigationsTab);
        QCOMPARE(shownVisitor(window), 1);

        window->close();
        // The pointer is cleared some time after close(), so the check runs the event loop until
        // then; window must not be used any more.
        QTRY_VERIFY(m_list->visitorDetailsWindow() == nullptr);
        // Emits the signal itself instead of simulating mouse clicks. The new window opens on
        // General Info, not on the tab the closed one had.
        emit table()->doubleClicked(table()->model()->index(proxyRow(2), 3));
        QVERIFY(m_list->visitorDetailsWindow() != nullptr);
        QCOMPARE(shownVisitor(m_list->visitorDetailsWindow()), 2);
        QCOMPARE(shownTab(m_list->visitorDetailsWindow()), VisitorDetailsView::GeneralInfoTab);
        m_list->visitorDetailsWindow()->close();
    }

    // The phrase typed into the dialog must arrive in the table model as search text and mark the
    // matching cells.
    void findDialogMarksTheTable()
    {
        build();
        actions()->findAction()->trigger();
        FindDialog* dialog = m_list->findDialog();
        QTRY_VERIFY(dialog->isVisible());
        const QPoint offset = dialog->geometry().center() - QGuiApplication::primaryScreen()->geometry().center();
        // Allows for rounding when the centre of a rectangle is taken in whole pixels: an offset
        // of 1,1 adds up to 2 and passes, 2,1 adds up to 3 and fails.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        dialog->phraseBox()->setEditText("SHOP");
        dialog->findButton()->click();
        QCOMPARE(table()->tableModel()->searchText(), QStringLiteral("SHOP"));
        QCOMPARE(table()->tableModel()->searchCaseSensitivity(), Qt::CaseInsensitive);
        QVERIFY(table()->tableModel()->rowData(0)->m_searchMatches[VisitorTableColumn::CurrentPageColumn]);
        dialog->close();
    }
};

// The Q_OBJECT class is defined in this .cpp and not in a header, so moc's output for it has to be
// included after the class.
OC_TEST_MAIN(TestVisitorListView)
#include "tst_VisitorListView.moc"
