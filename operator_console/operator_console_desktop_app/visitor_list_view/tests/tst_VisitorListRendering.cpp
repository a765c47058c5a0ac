/*
 * Draws the visitor list and the windows around it with made-up visitors and saves a screenshot of
 * each. fill() feeds four visitors, two rooms and their relations into a context. rendering() then
 * puts the table into several states at once, takes its picture and goes on to the menus, the find
 * dialog and the options page. longTexts() draws a smaller table with one oversized visitor. Both
 * run once per palette row, each time with a context and a host window of their own.
 */
#include "VisitorListFixture.h"

#include "visitor_list_view/VisitorListView.h"
#include "visitor_list_view/impl/Actions.h"
#include "visitor_list_view/impl/ContextMenu.h"
#include "visitor_list_view/impl/FindDialog.h"
#include "visitor_list_view/impl/ToolBar.h"
#include "visitor_list_view/impl/VisitorListOptionsPage.h"
#include "visitor_list_view/impl/VisitorListViewImpl.h"
#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableSortFilterModel.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"
#include "options_gui_kit/OptionsWidget.h"
#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"

#include <QApplication>
#include <QListWidget>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace visitor_list_test;
using namespace visitor_list_view_impl;

// Pictures of the visitor list in the light and the dark palette, for a
// person to look at: the table with its marks, the tool bar, the menus, the
// find dialog and the options page.
class TestVisitorListRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // A failed QVERIFY leaves only this helper: the failure is recorded, and the calling test goes
    // on to its next picture.
    static void save(QWidget* widget, const QString& name, bool dark)
    {
        QVERIFY(rendering::saveScreenshot(widget, name, dark));
    }

    static QImage square(const QColor& color)
    {
        // The pixels of a new QImage are undefined, so it has to be filled before use.
        QImage image(16, 12, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }

    // Each row holds country, region, city, IP address, user agent and current page, read below by
    // position, so a new field belongs at the end. Row i becomes visitor i + 1.
    static void fill(ViewContext* context)
    {
        // The browser and system come from the program's user-agent parser; the
        // first is the chat-server stand-in's visitor.
        const QList<QStringList> rows = {
            {"DE", "Bavaria", "Munich", "203.0.113.7",
             "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0", "https://shop.example/cart"},
            {"FR", "Normandy", "Rouen", "198.51.100.23",
             "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/119.0.0.0 "
             "Safari/537.36",
             "https://shop.example/"},
            {"US", "Texas", "Austin", "2001:db8::17",
             "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 "
             "Safari/605.1.15",
             "https://shop.example/help/faq"},
            {"JP", "Tokyo", "Tokyo", "192.0.2.44",
             "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 "
             "Safari/537.36 Edg/120.0.2210.91",
             "https://shop.example/shoes?size=42"},
        };
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList& row = rows.at(i);
            VisitorData data = visitor(i + 1, row.at(3));
            data.geo = GeoLocationInfo(1, 2, row.at(0), row.at(1), row.at(2), "1000" + QString::number(i), 60 * i, 0,
                                       "Example Telecom", "telecom.example");
            data.hostName = QStringLiteral("host-%1.example.net").arg(i + 1);
            data.userAgent = row.at(4);
            const UserAgentInfo info = user_agent_http_header_parser::parse(data.userAgent);
            data.userAgentSummary = Visitor::UserAgentSummary(info.browserDisplayText(), info.browserIcon(),
                                                              info.osDisplayText(), info.osIcon());
            // The row's own address comes last, which makes it the visitor's current page.
            data.pages = pagesAt({"https://shop.example/", row.at(5)});
            // Only the first visitor has a referrer and a search phrase, so the picture shows both
            // kinds of row.
            data.referrer = i == 0 ? "https://search.example/?q=red+shoes" : "Unknown";
            if (i == 0)
                data.referrerSummary = Visitor::IconTextSummary("Search", square(QColor(30, 160, 60)), "red shoes");
            data.customFields = {{"Order:", QStringLiteral("A-10%1").arg(i)}};
            addVisitor(context, data);
        }
        // Rooms and visitors are added before the relations that name them by id: visitor 1 with
        // room 11, visitor 3 with the monitored room 12. Visitors 2 and 4 stay without a room.
        addRoom(context, 11);
        addRoom(context, 12, RoomRelationType::Monitor);
        setRelations(context, {{1, 11}, {3, 12}});
    }

private slots:
    // Runs once, before the first test. Test mode sends the standard paths to locations apart from
    // the user's own, so it has to be on before anything asks for them.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    void rendering_data()
    {
        // The class has a member function called rendering too, but a name before :: is looked up
        // only among namespaces and types, so this reaches the namespace.
        rendering::addPaletteRows();
    }

    void longTexts_data()
    {
        rendering::addPaletteRows();
    }

    // A visitor whose IP address, city and ISP are a megabyte each, beside an
    // ordinary one: elided in their cells like any other text.
    void longTexts()
    {
        QFETCH(bool, dark);
        // Made before the host: locals are destroyed in reverse order, so the host window goes
        // first and the context outlives the list that uses it.
        std::unique_ptr<ViewContext> context(createViewContext());
        RenderingHost host(dark);
        VisitorData ordinary = visitor(1, "203.0.113.7");
        ordinary.geo = GeoLocationInfo(1, 2, "DE", "Bavaria", "Munich", "80331", 60, 0, "Example Telecom",
                                       "telecom.example");
        addVisitor(context.get(), ordinary);
        // 1 << 20 is 1048576 characters in each of the three fields.
        VisitorData huge = visitor(2, QString(1 << 20, QLatin1Char('7')));
        huge.geo = GeoLocationInfo(1, 2, "DE", "Bavaria", QString(1 << 20, QLatin1Char('M')), "80331", 60, 0,
                                   QString(1 << 20, QLatin1Char('T')), "telecom.example");
        addVisitor(context.get(), huge);
        auto* list = static_cast<VisitorListViewImpl*>(VisitorListView::create(context.get(), host.window()));
        list->resize(1500, 160);
        QVERIFY(host.show(QSize(1500, 160)));
        settle();
        // Makes sure that both visitors are in the table before the picture is taken.
        QCOMPARE(list->tableView()->model()->rowCount(), 2);
        save(list, "visitor_list_long_texts", dark);
    }

    void rendering()
    {
        QFETCH(bool, dark);
        std::unique_ptr<ViewContext> context(createViewContext());
        RenderingHost host(dark);
        fill(context.get());
        auto* list = static_cast<VisitorListViewImpl*>(VisitorListView::create(context.get(), host.window()));
        list->resize(1500, 260);
        QVERIFY(host.show(QSize(1500, 260)));
        settle();
        // Room 11 is the one visitor 1 is in, so the picture includes a row that belongs to the
        // current room.
        context->setCurrentRoomId(11);
        settle();
        VisitorTableView* table = list->tableView();
        table->sortByColumn(VisitorTableColumn::IpAddressColumn, Qt::AscendingOrder);
        // Of the current pages in fill() only visitor 1's, which ends in "/cart", contains this
        // phrase; the others go on with nothing, "help" or "shoes" after the host.
        table->find("shop.example/c", Qt::CaseSensitive);
        // The freeze comes before visitor 2 is sent again with onSite false, so the departure
        // reaches a list that is already frozen.
        table->freezeUnfreezeVisitorList(true);
        VisitorData leaving = visitor(2, "198.51.100.23");
        leaving.onSite = false;
        // Repeats the location fill() gave visitor 2: with i = 1 the postal code is 10001 and the
        // offset 60 minutes.
        leaving.geo = GeoLocationInfo(1, 2, "FR", "Normandy", "Rouen", "10001", 60, 0, "Example Telecom", "telecom.example");
        addVisitor(context.get(), leaving);
        // The hovered index belongs to the source model, so row 2 is counted before sorting and
        // may lie elsewhere on the screen.
        table->tableModel()->setHoveredIndex(table->tableModel()->index(2, VisitorTableColumn::IspColumn));
        settle();
        save(list, "visitor_list", dark);
        save(list->toolBar(), "visitor_list_tool_bar", dark);

        // The menus and the current index want a row of the sorted view, so source row 0 is mapped
        // through the proxy. This has to follow the sorting above, or the row could be out of
        // date.
        const int row = table->proxyModel()->mapFromSource(table->tableModel()->index(0, 0)).row();
        table->setCurrentIndex(table->model()->index(row, VisitorTableColumn::CurrentPageColumn));
        // A menu made with a row and a column is for a cell; one made with a column alone is for
        // the header.
        const QList<QPair<QString, ContextMenu*>> menus = {
            {"visitor_list_cell_menu", new ContextMenu(context.get(), list->actions(), row, 3, table)},
            {"visitor_list_link_cell_menu", new ContextMenu(context.get(), list->actions(), row, 8, table)},
            {"visitor_list_header_menu", new ContextMenu(context.get(), list->actions(), 3, table)},
        };
        for (const auto& [name, menu] : menus) {
            // popup() returns at once, where exec() would block until the menu closed; the wait
            // below gives the menu time to appear.
            menu->popup(host.window()->mapToGlobal(QPoint(40, 40)));
            QTRY_VERIFY(menu->isVisible());
            save(menu, name, dark);
            menu->close();
        }

        FindDialog* dialog = list->findDialog();
        // The palette is applied before the dialog is shown, so it is in place for the picture.
        rendering::paintWithPalette(host.palette(), dialog);
        list->showFindDialog();
        QTRY_VERIFY(dialog->isVisible());
        dialog->phraseBox()->setEditText("shop.example/c");
        save(dialog, "visitor_list_find_dialog", dark);
        dialog->close();

        OptionsWidget options(defaultProfile(), nullptr);
        rendering::paintWithPalette(host.palette(), &options);
        auto* page = static_cast<VisitorListOptionsPage*>(VisitorListView::createOptionsPage(&options));
        // The page is taken out of the options widget and placed in a plain host window, so that
        // it is drawn alone. pageHost is declared after options and is destroyed first, taking the
        // page with it as its child.
        page->setParent(nullptr);
        QWidget pageHost;
        rendering::paintWithPalette(host.palette(), &pageHost);
        page->setParent(&pageHost);
        page->load(false);
        page->columnList()->setCurrentRow(0);
        pageHost.resize(640, 520);
        page->resize(640, 520);
        pageHost.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pageHost));
        save(page, "visitor_list_options_page", dark);
    }
};

OC_TEST_MAIN(TestVisitorListRendering)
#include "tst_VisitorListRendering.moc"
