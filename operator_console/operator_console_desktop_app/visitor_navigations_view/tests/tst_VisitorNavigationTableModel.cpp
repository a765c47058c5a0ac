/*
 * Runs the navigation table against a model filled with made-up visitors and compares its rows,
 * signals and clicks with expected values. Qt Test calls init() before each test function and each
 * data row, so every case starts with a new context and table. A case usually feeds pages in
 * through report(), binds the table with setVisitor(), then reports again and watches with signal
 * spies how the rows follow. Rows start sorted by number, highest first, and a page with index i
 * shows the number i + 1, so pages 0 to 2 read 3, 2, 1 from the top.
 */
#include "visitor_navigations_view/impl/VisitorNavigationTable.h"
#include "visitor_navigations_view/impl/VisitorNavigationTableModel.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "PlainTips.h"
#include "TemporarySettingsStore.h"
#include "VisitorViewsFixture.h"

#include "model_core/model_events/VisitorModelEvents.h"

#include <QDesktopServices>
#include <QFont>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <limits>
#include <memory>

using namespace visitor_navigations_view_impl;
using namespace visitor_views_fixture;

// Stands in for the browser: QDesktopServices calls the slot by its name, which is why this helper
// is a QObject with a declared slot and not a plain function.
class PageOpenRecorder : public QObject
{
    Q_OBJECT

public:
    // In order of opening, repeats included, so a page opened twice would show up as two entries.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// The navigation table's rows: loading, merging a visitor's updates row by
// row, sorting with the selection kept, hovering, the header layout and the
// page opener.
class TestVisitorNavigationTableModel : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole run, while init() replaces the context and the table for each case.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<VisitorNavigationTable> m_table;

    Model* model() const { return m_context->model(); }
    VisitorNavigationTableModel* rows() const { return m_table->tableModel(); }

    // Pages numbered from `from` to `to`, page i staying i seconds.
    static QList<WebPage> pages(int from, int to)
    {
        // Times are in milliseconds: page 2 is entered at 200000 and left at 202000. Page 0 is
        // entered and left at 0, so its duration is zero. Enter times and durations both grow with
        // the index.
        QList<WebPage> result;
        for (int i = from; i <= to; ++i)
            result.append(WebPage(i, QStringLiteral("https://shop.example/p%1").arg(i), i * 100000,
                                  i * 100000 + i * 1000));
        return result;
    }

    // A second report for the same id acts as an update of that visitor. Pages left out of the
    // list are not thereby dropped, as droppedPagesGoInOneRemovalPerRun() relies on.
    void report(const QList<WebPage>& pageList, qint64 visitorId = 7)
    {
        VisitorData data;
        data.visitorId = visitorId;
        data.pages = pageList;
        addVisitor(model(), data);
    }

    // Reads the first column from top to bottom, so one comparison checks both which pages are
    // shown and their order. The values pass through int; the tests at the ends of the range read
    // toLongLong() instead.
    QList<int> shownNumbers() const
    {
        QList<int> numbers;
        for (int row = 0; row < rows()->rowCount(); ++row)
            numbers.append(rows()->index(row, 0).data().toInt());
        return numbers;
    }

private slots:
    void init()
    {
        m_context.reset(createViewContext());
        m_table = std::make_unique<VisitorNavigationTable>(defaultProfile(), model(), nullptr);
    }

    void cleanup()
    {
        // The table works on the context's model, so it has to go first.
        m_table.reset();
        m_context.reset();
    }

    void anUnknownVisitorGivesNoRowsUntilItComes()
    {
        // Binding to an id the model does not hold leaves the table bound to nothing, with visitor
        // id 0. The visitor's later arrival is therefore picked up by a second setVisitor().
        m_table->setVisitor(7);
        QCOMPARE(rows()->rowCount(), 0);
        QCOMPARE(rows()->visitorId(), qint64(0));
        report(pages(0, 2));
        m_table->setVisitor(7);
        QCOMPARE(shownNumbers(), (QList<int>{3, 2, 1}));
        QCOMPARE(rows()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Enter Time"));
        // 129 is AlignLeft (1) plus AlignVCenter (128); 132 below is AlignHCenter (4) plus
        // AlignVCenter.
        QCOMPARE(rows()->index(0, 3).data(Qt::TextAlignmentRole).toInt(), 129);
        QCOMPARE(rows()->index(0, 2).data(Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(rows()->index(0, 2).data().toString(), QStringLiteral("00:00:02"));
        // With three rows, index(5, 0) comes back as an invalid index. data() must then answer
        // with an invalid variant and log a critical message, which the capture picks up.
        MessageCapture capture;
        QVERIFY(!rows()->data(rows()->index(5, 0), Qt::DisplayRole).isValid());
        QVERIFY(capture.contains(QtCriticalMsg, "Invalid index"));
    }

    void aNewPageIsInsertedAtItsPlace()
    {
        report(pages(0, 2));
        m_table->setVisitor(7);
        // Row 1 holds number 2. After the new page goes in at row 0 the same page sits at row 2,
        // and the last check finds it still selected. A model reset would have lost the selection,
        // hence the spy that must stay at zero.
        m_table->selectRow(1);
        QSignalSpy inserted(rows(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(rows(), &QAbstractItemModel::modelReset);
        report(pages(0, 3));
        QCOMPARE(shownNumbers(), (QList<int>{4, 3, 2, 1}));
        QCOMPARE(inserted.count(), 1);
        // The arguments of rowsInserted are parent, first and last, so at(1) is the first new row.
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(m_table->selectionModel()->selectedRows().first().data().toInt(), 2);
    }

    void aChangedPageStaysOrMoves()
    {
        report(pages(0, 3));
        m_table->setVisitor(7);
        QSignalSpy changed(rows(), &QAbstractItemModel::dataChanged);
        QSignalSpy moved(rows(), &QAbstractItemModel::rowsMoved);
        QList<WebPage> longer = pages(0, 3);
        // Page 1 now lasts 9 seconds. Rows are sorted by number, so the longer stay does not
        // change its place: it remains at row 2, and one dataChanged spans columns 0 to 3 of that
        // row.
        longer[1] = WebPage(1, longer[1].location(), longer[1].enterUtcMillis(), longer[1].enterUtcMillis() + 9000);
        report(longer);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), rows()->index(2, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), rows()->index(2, 3));

        // By duration (ascending): page 1 passes the others in one move.
        m_table->sortByColumn(2, Qt::AscendingOrder);
        // The durations are 0, 9, 2 and 3 seconds for the numbers 1, 2, 3 and 4, which gives 1, 3,
        // 4, 2.
        QCOMPARE(shownNumbers(), (QList<int>{1, 3, 4, 2}));
        // At 2.5 seconds page 1 belongs between the 2 and the 3 second pages, so number 2 moves up
        // past number 4.
        longer[1] = WebPage(1, longer[1].location(), longer[1].enterUtcMillis(), longer[1].enterUtcMillis() + 2500);
        report(longer);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(shownNumbers(), (QList<int>{1, 3, 2, 4}));

        // The same page again: no notification at all.
        QSignalSpy any(rows(), &QAbstractItemModel::dataChanged);
        QSignalSpy layout(rows(), &QAbstractItemModel::layoutChanged);
        report(longer);
        QCOMPARE(any.count() + layout.count(), 0);
        QCOMPARE(moved.count(), 1);
    }

    void droppedPagesGoInOneRemovalPerRun()
    {
        // Fills the table with 500 rows, numbers 500 down to 1. Three more pages push out the
        // three oldest, since the visitor's pages stop at 500.
        report(pages(0, 499));
        m_table->setVisitor(7);
        QSignalSpy removed(rows(), &QAbstractItemModel::rowsAboutToBeRemoved);
        report(pages(500, 502));
        QCOMPARE(removed.count(), 1);
        // Rows 497 to 499 are numbers 3, 2 and 1 counted among the original 500 rows, so the
        // removal is announced before the new pages go in. Were they inserted first, the same
        // pages would be at 500 to 502.
        QCOMPARE(removed.first().at(1).toInt(), 497);
        QCOMPARE(removed.first().at(2).toInt(), 499);
        QCOMPARE(rows()->rowCount(), 500);
        QCOMPARE(shownNumbers().first(), 503);
        QCOMPARE(shownNumbers().last(), 4);
    }

    void sortingKeepsTheSelectedPageAndPersistentIndexes()
    {
        // All three enter at 0, and the first order is by number: a, c, b. Row 1 is therefore the
        // c page, both selected and held by the persistent index.
        QList<WebPage> list{WebPage(0, "https://b.example/", 0, 5000), WebPage(1, "https://c.example/", 0, 1000),
                            WebPage(2, "https://a.example/", 0, 3000)};
        report(list);
        m_table->setVisitor(7);
        m_table->selectRow(1);
        const QPersistentModelIndex kept = rows()->index(1, 3);
        QCOMPARE(kept.data().toString(), QStringLiteral("https://c.example/"));
        // By address the order becomes a, b, c, so the c page goes from row 1 to row 2. The
        // selection, the current index and the persistent index all have to go with it.
        m_table->sortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(kept.data().toString(), QStringLiteral("https://c.example/"));
        QCOMPARE(m_table->selectionModel()->selectedRows(3).first().data().toString(),
                 QStringLiteral("https://c.example/"));
        QCOMPARE(m_table->currentIndex().row(), 2);
    }

    // Page numbers and times are the server's: the shown number and the
    // duration are worked out without overflow at the ends of their ranges.
    void serverNumbersAtTheirEnds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("enter");
        QTest::addColumn<qint64>("exit");
        QTest::addColumn<qint64>("shownNumber");
        QTest::addColumn<QString>("duration");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        // The shown number is one more than the index, and 2147483647 + 1 no longer fits an int,
        // so the sum has to be made in 64 bits.
        QTest::newRow("int32 max index") << std::numeric_limits<int>::max() << qint64(0) << qint64(1000)
                                         << qint64(2147483648) << "00:00:01";
        QTest::newRow("int32 min index") << std::numeric_limits<int>::min() << qint64(0) << qint64(1000)
                                         << qint64(-2147483647) << "00:00:01";
        // The true difference exceeds 64 bits and is held at the int64 maximum, so this row shows
        // the same text as the one from 0 to the maximum. Only the time of day is shown:
        // 9223372036854775 whole seconds leave 25975 after full days, which is 07:12:55.
        QTest::newRow("int64 min to max") << 0 << min << max << qint64(1) << "07:12:55";
        // An exit before the enter time is no time at all.
        QTest::newRow("int64 max to min") << 0 << max << min << qint64(1) << "00:00:00";
        QTest::newRow("exit a second before enter") << 0 << qint64(5000) << qint64(4000) << qint64(1) << "00:00:00";
        // Taken round the clock, minus 22:13:20 would read 01:46:40; the expected text is zero
        // instead.
        QTest::newRow("exit 22 hours before enter") << 0 << qint64(80000000) << qint64(0) << qint64(1) << "00:00:00";
        QTest::newRow("0 to int64 max") << 0 << qint64(0) << max << qint64(1) << "07:12:55";
    }

    void serverNumbersAtTheirEnds()
    {
        QFETCH(int, index);
        QFETCH(qint64, enter);
        QFETCH(qint64, exit);
        QFETCH(qint64, shownNumber);
        QFETCH(QString, duration);
        report({WebPage(index, "https://shop.example/", enter, exit)});
        m_table->setVisitor(7);
        QCOMPARE(rows()->index(0, VisitorNavigationTableModel::IndexColumn).data().toLongLong(), shownNumber);
        QCOMPARE(rows()->index(0, VisitorNavigationTableModel::DurationColumn).data().toString(), duration);
    }

    void durationsBeyond64BitsSortAtTheEnds()
    {
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        // Plain 64-bit subtraction would wrap the first duration to -1 and the third to 1, sorting
        // the pages as 1, 3, 2. Held at the ends of the range they come out as 3, 2, 1.
        report({WebPage(0, "https://longest.example/", min, max), WebPage(1, "https://second.example/", 0, 1000),
                WebPage(2, "https://most-negative.example/", max, min)});
        m_table->setVisitor(7);
        m_table->sortByColumn(VisitorNavigationTableModel::DurationColumn, Qt::AscendingOrder);
        QCOMPARE(shownNumbers(), (QList<int>{3, 2, 1}));
    }

    void clearingOrDeletingTheVisitorLeavesItsRows()
    {
        report(pages(0, 1));
        m_table->setVisitor(7);
        // A cleared pool alone changes nothing; the next update is merged.
        QSignalSpy reset(rows(), &QAbstractItemModel::modelReset);
        // The table keeps its visitor id through the clearing, so the next report for visitor 7 is
        // merged into the two rows without a reset.
        emit model()->modelEvent(VisitorPoolClearedModelEvent());
        QCOMPARE(rows()->visitorId(), qint64(7));
        QCOMPARE(rows()->rowCount(), 2);
        report(pages(0, 3));
        QCOMPARE(rows()->rowCount(), 4);
        QCOMPARE(reset.count(), 0);

        // Deleted: the rows stay and follow nothing until set again.
        VisitorData data;
        data.visitorId = 7;
        // The visitor goes into the third list, the deleted ones. The id turns to 0, which is why
        // the next report leaves the count at 4, and setVisitor() then brings in all 5 pages.
        emit model()->modelEvent(VisitorPoolUpdatedModelEvent({}, {}, {Visitor(snapshotOf(data))}));
        QCOMPARE(rows()->visitorId(), qint64(0));
        report(pages(0, 4));
        QCOMPARE(rows()->rowCount(), 4);
        m_table->setVisitor(7);
        QCOMPARE(rows()->rowCount(), 5);
    }

    void hoveringUnderlinesTheRowsLocation()
    {
        report(pages(0, 2));
        m_table->setVisitor(7);
        QSignalSpy changed(rows(), &QAbstractItemModel::dataChanged);
        // Over another column the row's location is already underlined when asked for, but no
        // dataChanged is sent. Moving on to the location and then off the table gives two
        // notifications in all, the last limited to the font role.
        rows()->setHoveredIndex(rows()->index(1, 0));
        QCOMPARE(changed.count(), 0);
        QVERIFY(rows()->index(1, 3).data(Qt::FontRole).value<QFont>().underline());
        QVERIFY(!rows()->index(0, 3).data(Qt::FontRole).isValid());
        rows()->setHoveredIndex(rows()->index(1, 3));
        rows()->setHoveredIndex(QModelIndex());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(2).value<QList<int>>(), QList<int>{Qt::FontRole});
    }

    void theHeaderLayoutIsKeptPerProfile()
    {
        QHeaderView* header = m_table->horizontalHeader();
        // The layout a table starts with when nothing has been saved: newest number first,
        // location column 400 wide.
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(header->sectionSize(3), 400);
        header->resizeSection(3, 250);
        m_table->saveHeaderState();
        // A second table for the same profile takes up the saved width; with nothing saved it
        // would show 400.
        VisitorNavigationTable next(defaultProfile(), model(), nullptr);
        QCOMPARE(next.horizontalHeader()->sectionSize(3), 250);
    }

    void locationTipShowsTheAddressAsTyped_data()
    {
        plain_tips::addOutsideTextRows();
    }

    void locationTipShowsTheAddressAsTyped()
    {
        QFETCH(QString, text);
        // The outside text comes before a normal address, so the tip is tested with it at the very
        // start, where Qt looks when it decides whether a string is rich text.
        const QString address = text + QStringLiteral(" https://shop.example/");
        report({WebPage(0, address, 100000, 101000)});
        m_table->setVisitor(7);
        m_table->resize(700, 200);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
        const QString tip = plain_tips::itemTip(m_table.get(), rows()->index(0, 3));
        QVERIFY2(plain_tips::showsAsTyped(tip, address), plain_tips::describe(tip, address).constData());
        QToolTip::hideText();
    }

    void onlyTheLocationOpensItsPage()
    {
        report(pages(0, 1));
        m_table->setVisitor(7);
        m_table->resize(700, 200);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
        PageOpenRecorder recorder;
        // Requests to open https addresses now go to the recorder, so no browser starts during the
        // test.
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        // The first click is on the number column and must open nothing. Row 0 is page 1, the
        // higher of the two, so the second click must open p1.
        QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, m_table->visualRect(rows()->index(0, 0)).center());
        QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, m_table->visualRect(rows()->index(0, 3)).center());
        // The recorder is a local object, so the handler has to be removed before it goes out of
        // scope. This comes ahead of the comparisons because a failed QCOMPARE returns from the
        // function at once.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl("https://shop.example/p1")});
        QCOMPARE(m_table->selectionModel()->selectedRows().size(), 1);
    }
};

// Both classes with Q_OBJECT are defined in a .cpp file, so their moc output has to be included
// after them.
OC_TEST_MAIN(TestVisitorNavigationTableModel)
#include "tst_VisitorNavigationTableModel.moc"
