/*
 * Checks the tool tip's timing, content and placement without the real mouse or real waiting.
 * Tests set m_cursor, which the tip reads through its cursor source, then call updateToolTip() as
 * a mouse move would and timeOutToolTip() as the timer would. updateToolTip() prepares the content
 * and starts the wait; timeOutToolTip() shows the tip if the cursor has not moved since. init()
 * adds two visitors, but each test that needs the table calls build() itself, as m_list, table()
 * and tip() are of no use before that.
 */
#include "VisitorListFixture.h"

#include "visitor_list_view/VisitorListView.h"
#include "visitor_list_view/impl/VisitorListToolTip.h"
#include "visitor_list_view/impl/VisitorListViewImpl.h"
#include "visitor_list_view/impl/VisitorTableColumn.h"
#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableSortFilterModel.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>

using namespace visitor_list_test;
using namespace visitor_list_view_impl;

// The visitor table's rich tool tip: when it shows and hides, its two kinds
// of content and where it goes on a screen.
class TestVisitorListToolTip : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    // The palette of a rendering, which outlives the widgets that draw with it.
    std::unique_ptr<MPalette> m_palette;
    std::unique_ptr<QWidget> m_host;
    // Reached through the host it was created in and not deleted here. It is set by build() and
    // must not be used after cleanup().
    VisitorListViewImpl* m_list = nullptr;
    QPoint m_cursor;

    VisitorTableView* table() const { return m_list->tableView(); }
    VisitorListToolTip* tip() const { return table()->toolTip(); }

    // The global centre of a visitor's cell.
    QPoint cellCentre(qint64 visitorId, int column) const
    {
        // Model rows are in source order, so the index is mapped through the proxy to find where
        // the sorted view draws it; visualRect() is relative to the viewport and becomes global
        // last.
        const QModelIndex source = table()->tableModel()->index(table()->tableModel()->rowByVisitorId(visitorId), column);
        const QModelIndex index = table()->proxyModel()->mapFromSource(source);
        return table()->viewport()->mapToGlobal(table()->visualRect(index).center());
    }

    // Call it once per test, after its visitors are added. The palette, if given, is attached
    // before the list is created, and the window has to be exposed before cell positions can be
    // relied on.
    void build(MPalette* palette = nullptr)
    {
        m_host = std::make_unique<QWidget>();
        if (palette) {
            MPalette::attach(palette, m_host.get());
            m_host->setPalette(palette->qPalette());
        }
        m_list = static_cast<VisitorListViewImpl*>(VisitorListView::create(m_context.get(), m_host.get()));
        m_list->resize(760, 200);
        m_host->resize(760, 200);
        m_host->move(20, 380);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        settle();
        // The lambda reads m_cursor on each call, so a test moves the cursor just by assigning to
        // it.
        tip()->setCursorSource([this] { return m_cursor; });
    }

    void addVisitors()
    {
        for (qint64 id : {1, 2}) {
            VisitorData data = visitor(id, QStringLiteral("203.0.113.%1").arg(id));
            data.geo = GeoLocationInfo(0, 0, "DE", "Bavaria", "Munich", "80331", 0, 0, QString(), QString());
            data.pages = pagesAt({"https://shop.example/", "https://shop.example/shoes", "https://shop.example/cart"});
            // Visitor 1 gets "A-1001" and visitor 2 "A-1002"; the tests use these texts to tell
            // whose tip is shown.
            data.customFields = {{"Order", QStringLiteral("A-100%1").arg(id)}};
            addVisitor(m_context.get(), data);
        }
        settle();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    void init()
    {
        // One test turns the tool tip setting off in the shared default profile, so the section is
        // reset before each test.
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config = VisitorTableConfig(); });
        m_context.reset(createViewContext());
        addVisitors();
    }

    void cleanup()
    {
        // The order matters: the widgets go first, while the palette they draw with and the
        // context they show still exist.
        m_host.reset();
        m_palette.reset();
        m_context.reset();
    }

    void itShowsAfterTheCursorStoodStill()
    {
        build();
        m_cursor = cellCentre(1, VisitorTableColumn::IpAddressColumn);
        tip()->updateToolTip(m_cursor);
        // The first update only starts the wait of 1000 ms. The tests call timeOutToolTip()
        // themselves instead of waiting for it.
        QVERIFY(!tip()->isVisible());
        QVERIFY(tip()->timer()->isActive());
        QCOMPARE(tip()->timer()->interval(), 1000);

        // Moved within the second: the wait starts again and the tip stays hidden.
        m_cursor += QPoint(3, 0);
        tip()->timeOutToolTip();
        QVERIFY(!tip()->isVisible());
        tip()->updateToolTip(m_cursor);
        tip()->timeOutToolTip();
        QVERIFY(tip()->isVisible());
        QVERIFY(!tip()->geometry().contains(m_cursor));

        // Over no row: hidden and emptied.
        m_cursor = table()->viewport()->mapToGlobal(QPoint(5, table()->viewport()->height() - 3));
        tip()->updateToolTip(m_cursor);
        QVERIFY(!tip()->isVisible());
        QVERIFY(tip()->html().isEmpty());
        tip()->timeOutToolTip();
        QVERIFY(!tip()->isVisible());
    }

    void theCurrentPageColumnListsRecentPages()
    {
        build();
        // Made from the tip itself, so the expected widths of 300 and 560 are scaled just as the
        // tip scales its own.
        const DpiInfo dpi(tip());
        m_cursor = cellCentre(1, VisitorTableColumn::CurrentPageColumn);
        tip()->updateToolTip(m_cursor);
        // Width and content are already set by updateToolTip(), before the tip is shown, so no
        // timeout is needed here.
        QCOMPARE(tip()->document()->textWidth(), qreal(dpi.scaledX(300)));
        QVERIFY(tip()->html().contains("Recent pages:"));
        QVERIFY(!tip()->html().contains("Location"));

        m_cursor = cellCentre(1, VisitorTableColumn::LocationColumn);
        tip()->updateToolTip(m_cursor);
        QCOMPARE(tip()->document()->textWidth(), qreal(dpi.scaledX(560)));
        QVERIFY(tip()->html().contains("A-1001"));
        QCOMPARE(tip()->size(), tip()->document()->size().toSize());
    }

    void keysAndTheSettingDriveIt()
    {
        build();
        m_host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        m_cursor = cellCentre(2, VisitorTableColumn::HostColumn);
        // A real mouse event this time, to check that the table passes its mouse moves on to the
        // tip.
        QTest::mouseMove(table()->viewport(), table()->viewport()->mapFromGlobal(m_cursor));
        QVERIFY(tip()->timer()->isActive());
        tip()->timeOutToolTip();
        QVERIFY(tip()->isVisible());
        QVERIFY(tip()->html().contains("A-1002"));
        QTest::keyClick(table(), Qt::Key_Down);
        QVERIFY(!tip()->isVisible());

        // Setting off: mouse moves neither show nor hide it.
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config.setShowGeneralInfoTooltip(false); });
        // Direct calls still show the tip with the setting off, so the setting is applied where
        // the mouse moves come in, not in the tip.
        tip()->updateToolTip(m_cursor);
        tip()->timeOutToolTip();
        QVERIFY(tip()->isVisible());
        m_cursor = table()->viewport()->mapToGlobal(QPoint(5, table()->viewport()->height() - 3));
        QTest::mouseMove(table()->viewport(), QPoint(5, table()->viewport()->height() - 3));
        // With the setting on, a move to this empty spot would hide and empty the tip.
        QVERIFY(tip()->isVisible());
        QVERIFY(tip()->html().contains("A-1002"));
    }

    void placement_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("expected");
        const QList<QRect> one{QRect(0, 0, 1920, 1080)};
        const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        // The tip goes left of and above the point with one pixel between: x = 1000 - 300 - 1 =
        // 699 and y = 500 - 200 - 1 = 299.
        QTest::newRow("left of and above") << QPoint(1000, 500) << one << QRect(699, 299, 300, 200);
        // 100 - 301 and 50 - 201 are both negative, so the tip flips to the right and below, one
        // pixel from the point.
        QTest::newRow("near the left and top edges") << QPoint(100, 50) << one << QRect(101, 51, 300, 200);
        QTest::newRow("second screen, near its left edge")
            << QPoint(2000, 600) << two << QRect(2001, 399, 300, 200);
        QTest::newRow("second screen, normal") << QPoint(3000, 600) << two << QRect(2699, 399, 300, 200);
        // Neither side fits: 1799 lies left of the screen, and 2101 + 300 passes its end at 2240.
        // The tip is pushed against the far edges with one pixel free, x = 2240 - 300 - 1 = 1939
        // and y = 240 - 200 - 1 = 39, and here it covers the point.
        QTest::newRow("no room either side")
            << QPoint(2100, 100) << QList<QRect>{QRect(1920, 0, 320, 240)} << QRect(1939, 39, 300, 200);
        // An empty rectangle means that the tip cannot be placed, as in the next row too.
        QTest::newRow("outside every screen") << QPoint(-5, 10) << one << QRect();
        QTest::newRow("screen too small") << QPoint(10, 10) << QList<QRect>{QRect(0, 0, 200, 100)} << QRect();
    }

    void placement()
    {
        QFETCH(QPoint, point);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        QCOMPARE(VisitorListToolTip::placement(point, QSize(300, 200), screens), expected);
    }

    void aTipLargerThanTheScreenIsNotShown()
    {
        build();
        m_cursor = cellCentre(1, VisitorTableColumn::IpAddressColumn);
        tip()->updateToolTip(m_cursor);
        tip()->timeOutToolTip();
        QVERIFY(tip()->isVisible());
        MessageCapture capture;
        // Larger than the screen is expected to be, so that the placement fails while the tip is
        // already visible.
        tip()->resize(5000, 5000);
        tip()->updatePosition();
        QVERIFY(capture.contains(QtCriticalMsg, "Screen resolution is small. Cannot show tooltip."));
        QVERIFY(!tip()->isVisible());
    }

    // A tip that cannot be placed is hidden and emptied, also when a visitor
    // row lies under the global origin, where hiding used to prepare the
    // tip anew (and so failed and hid again, without end).
    void aTipThatCannotBePlacedStaysHiddenOverTheOrigin()
    {
        VisitorData tall = visitor(3, QStringLiteral("203.0.113.3"));
        // 200 custom fields make the tip too tall for the screen, so its placement fails.
        for (int field = 0; field < 200; ++field)
            tall.customFields.append({QStringLiteral("Field %1").arg(field), QStringLiteral("value")});
        addVisitor(m_context.get(), tall);
        settle();
        build();
        // Shifts the window by the cell's own global position, which brings the cell's centre to
        // (0, 0).
        m_host->move(m_host->pos() - cellCentre(3, VisitorTableColumn::IpAddressColumn));
        // Where no row lies the index is invalid and its data converts to a null pointer.
        const auto visitorAtOrigin = [this] {
            const QModelIndex index = table()->indexAt(table()->viewport()->mapFromGlobal(QPoint(0, 0)));
            return index.data(VisitorTableModel::VisitorRole).value<void*>();
        };
        // The window system may carry out the move later, so this waits until the row has arrived.
        QTRY_VERIFY(visitorAtOrigin() != nullptr);

        MessageCapture capture;
        m_cursor = QPoint(0, 0);
        tip()->updateToolTip(m_cursor);
        // The failure comes from updateToolTip() itself, before any timeout; the later timeout
        // must not bring the tip back.
        QVERIFY(capture.contains(QtCriticalMsg, "Screen resolution is small. Cannot show tooltip."));
        QVERIFY(!tip()->isVisible());
        QVERIFY(tip()->html().isEmpty());
        tip()->timeOutToolTip();
        QVERIFY(!tip()->isVisible());
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        m_palette = std::make_unique<MPalette>(nullptr);
        MPalette& palette = *m_palette;
        rendering::buildPalette(&palette, dark);
        build(&palette);
        // One column for each kind of content: the location column gives the general information,
        // the current page column the recent pages.
        for (int column : {int(VisitorTableColumn::LocationColumn), int(VisitorTableColumn::CurrentPageColumn)}) {
            m_cursor = cellCentre(1, column);
            tip()->updateToolTip(m_cursor);
            tip()->timeOutToolTip();
            QVERIFY(tip()->isVisible());
            QVERIFY(tip()->grab().toImage().save(Screenshots::pngPath(
                QStringLiteral("visitor_list_tool_tip_%1_%2")
                    .arg(column == VisitorTableColumn::LocationColumn ? "general_info" : "recent_pages",
                         dark ? "dark" : "light"))));
        }
    }
};

OC_TEST_MAIN(TestVisitorListToolTip)
#include "tst_VisitorListToolTip.moc"
