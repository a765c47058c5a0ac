/*
 * Checks the visitor table's sorting and filtering by putting a VisitorTableSortFilterModel over a
 * VisitorTableModel and comparing the visitor ids in the order shown. A test first fills the
 * context with visitors numbered from 1, then calls build(), and then reads the rows. order()
 * sorts before it reads, while shown() reads what is there, so shown() is the one that proves rows
 * were placed correctly by a change alone. Settings and context are renewed for each test.
 */
#include "VisitorListFixture.h"

#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableSortFilterModel.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"
#include "model_core/model_events/VisitorModelEvents.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace visitor_list_test;
using namespace visitor_list_view_impl;

// The order of the visitor table's rows by every column, and its filter.
class TestVisitorTableSortFilterModel : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_parent;
    // Created by build() with m_parent as its parent, so it may be used only between build() and
    // cleanup().
    VisitorTableSortFilterModel* m_proxy = nullptr;

    void build()
    {
        m_parent = std::make_unique<QWidget>();
        auto* model = new VisitorTableModel(m_context.get(), m_parent.get());
        m_proxy = new VisitorTableSortFilterModel(m_parent.get());
        m_proxy->setSourceModel(model);
        settle();
    }

    // Sorting anew would hide a row that a change left in the wrong place; use shown() to check
    // rows after a change.
    QList<qint64> order(int column, Qt::SortOrder sortOrder = Qt::AscendingOrder)
    {
        m_proxy->sort(column, sortOrder);
        return shown();
    }

    // The rows as shown, without sorting them again.
    QList<qint64> shown() const
    {
        QList<qint64> ids;
        for (int row = 0; row < m_proxy->rowCount(); ++row)
            ids.append(idOf(m_proxy->index(row, 0)));
        return ids;
    }

    qint64 idOf(const QModelIndex& index) const
    {
        // visitorAt() takes an index of the source model, so the proxy's index is mapped first.
        return m_proxy->visitorAt(m_proxy->mapToSource(index))->visitorId();
    }

    VisitorTableModel* tableModel() const { return static_cast<VisitorTableModel*>(m_proxy->sourceModel()); }

    void addVisitorWithHost(qint64 id, const QString& host)
    {
        // Calling this with an id already in use changes that visitor's host instead of adding a
        // second row.
        VisitorData data = visitor(id);
        data.hostName = host;
        addVisitor(m_context.get(), data);
    }

private slots:
    void init()
    {
        // Back to the defaults, so that columns or filters switched by one test do not reach the
        // next.
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config = VisitorTableConfig(); });
        m_context.reset(createViewContext());
    }

    void cleanup()
    {
        // The table model was built on the context, so the widget that owns the models goes first.
        m_parent.reset();
        m_context.reset();
    }

    void ipAddresses()
    {
        const QStringList addresses = {"192.0.2.10", "", "2001:db8::1", "192.0.2.9", "198.51.100.5",
                                       ",203.0.113.7, 192.0.2.1", "not an address", "2001:db8::0:0:1:0"};
        for (int i = 0; i < addresses.size(); ++i)
            addVisitor(m_context.get(), visitor(i + 1, addresses.at(i)));
        build();
        // Addresses sort by value, not as text: the one ending in 9 comes before the one ending in
        // 10. IPv4 comes before IPv6, and cells without an address come last in the model's order,
        // here 2 and 7. Visitor 6 has a list with an empty first entry and sorts by the next one,
        // which starts with 203 and so follows 198.
        QCOMPARE(order(VisitorTableColumn::IpAddressColumn), QList<qint64>({4, 1, 5, 6, 3, 8, 2, 7}));
    }

    void hitsAsNumbersAndTextsByCodeUnits()
    {
        for (int i = 1; i <= 3; ++i) {
            VisitorData data = visitor(i);
            QStringList locations;
            for (int page = 0; page < QList<int>{10, 9, 11}.at(i - 1); ++page)
                locations.append(QStringLiteral("p%1").arg(page));
            data.pages = pagesAt(locations);
            data.hostName = QStringList{"alpha", "Zeta", "beta"}.at(i - 1);
            addVisitor(m_context.get(), data);
        }
        build();
        // The visitors have 10, 9 and 11 pages. As numbers that gives 2, 1, 3; compared as texts,
        // "9" would come last and give 1, 3, 2.
        QCOMPARE(order(VisitorTableColumn::HitsColumn), QList<qint64>({2, 1, 3}));
        // Capital letters have lower code units than small ones, so "Zeta" comes before "alpha"; a
        // comparison that ignores case would put it last.
        QCOMPARE(order(VisitorTableColumn::HostColumn), QList<qint64>({2, 1, 3}));
        QCOMPARE(order(VisitorTableColumn::HostColumn, Qt::DescendingOrder), QList<qint64>({3, 1, 2}));
    }

    // Texts alike in their first characters: the whole text decides, by
    // UTF-16 code units, a text before the longer ones it begins; equal texts
    // keep the model's order both ways.
    void textsSortByTheirWholeText()
    {
        const QStringList hosts = {"abcde", "abcd", QString::fromUtf8("\xF0\x9F\x98\x80x"), "abc", "abcdA",
                                   "abcD", "", "abcd", QString(QChar(0xffef)) + "a", "abcd-long-host-name"};
        for (int i = 0; i < hosts.size(); ++i)
            addVisitorWithHost(i + 1, hosts.at(i));
        build();
        // After the two "abcd" rows, 2 and 8, the fifth character decides: "-" before "A" before
        // "e", so 10, 5, 1. Visitor 3 begins with a surrogate, 0xD83D, and so stays below 0xFFEF
        // of visitor 9, although its code point is the higher one.
        const QList<qint64> ascending = {7, 4, 6, 2, 8, 10, 5, 1, 3, 9};
        QCOMPARE(order(VisitorTableColumn::HostColumn), ascending);
        // Not the plain reverse of the ascending order: the equal rows 2 and 8 still stand as 2,
        // 8.
        QCOMPARE(order(VisitorTableColumn::HostColumn, Qt::DescendingOrder),
                 QList<qint64>({9, 3, 1, 5, 10, 2, 8, 6, 4, 7}));
    }

    void chatStatusByRankAndTheFilter()
    {
        for (int i = 1; i <= 3; ++i)
            addVisitor(m_context.get(), visitor(i));
        addRoom(m_context.get(), 11);
        // Room 11 was added above but room 99 was not, so visitor 3 is related to a room that
        // cannot be found, and visitor 2 to none.
        setRelations(m_context.get(), {{1, 11}, {3, 99}});
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) {
            config.setShowChatStatusText(false);
            config.setShowChatStatusIcon(false);
        });
        build();
        // The cells show neither text nor icon here, so the order comes from the status itself: no
        // chat, then the unknown room, then the known one.
        QCOMPARE(order(VisitorTableColumn::ChatStatusColumn), QList<qint64>({2, 3, 1}));
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config.setShowOnlyVisitorsInChat(true); });
        // A relation is enough to pass the filter; visitor 3 stays although its room is unknown.
        QCOMPARE(order(VisitorTableColumn::ChatStatusColumn), QList<qint64>({3, 1}));
        // Rows come and go with their chat while the filter is on, in place.
        setRelations(m_context.get(), {{1, 11}, {3, 99}, {2, 98}});
        // Visitor 2 now ranks equal to visitor 3, and the model's order puts it first.
        QCOMPARE(shown(), QList<qint64>({2, 3, 1}));
        // The list passed replaces the earlier relations, so leaving out visitor 3 ends its chat
        // and its row goes.
        setRelations(m_context.get(), {{1, 11}, {2, 98}});
        QCOMPARE(shown(), QList<qint64>({2, 1}));
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config.setShowOnlyVisitorsInChat(false); });
        QCOMPARE(m_proxy->rowCount(), 3);
    }

    void rowsArriveLeaveAndMoveInPlace()
    {
        addVisitorWithHost(1, "m");
        addVisitorWithHost(2, "c");
        addVisitorWithHost(3, "x");
        build();
        QCOMPARE(order(VisitorTableColumn::HostColumn), QList<qint64>({2, 1, 3}));
        // Follows visitor 1 through the arrivals, moves and removals below, although its row
        // number changes from 1 to 2 and back.
        const QPersistentModelIndex kept = m_proxy->index(1, VisitorTableColumn::HostColumn);

        // An equal row goes after the rows that came before it.
        addVisitorWithHost(4, "m");
        addVisitorWithHost(5, "a");
        QCOMPARE(shown(), QList<qint64>({5, 2, 1, 4, 3}));
        QCOMPARE(idOf(kept), 1);

        // A changed row moves; the row it was and the persistent one follow.
        addVisitorWithHost(2, "z");
        QCOMPARE(shown(), QList<qint64>({5, 1, 4, 3, 2}));
        QCOMPARE(kept.row(), 1);
        QCOMPARE(idOf(kept), 1);
        VisitorData leaving = visitor(3);
        // A visitor who is no longer on the site loses the row, although the visitor is passed in
        // like an update.
        leaving.onSite = false;
        addVisitor(m_context.get(), leaving);
        QCOMPARE(shown(), QList<qint64>({5, 1, 4, 2}));

        m_proxy->sort(VisitorTableColumn::HostColumn, Qt::DescendingOrder);
        addVisitorWithHost(6, "m");
        // With descending order too, a new equal row goes behind the older ones: 6 after 1 and 4.
        QCOMPARE(shown(), QList<qint64>({2, 1, 4, 6, 5}));
        QCOMPARE(idOf(kept), 1);
        QCOMPARE(m_proxy->index(3, VisitorTableColumn::HostColumn).data().toString(), QStringLiteral("m"));
    }

    // Rows that come or go together are announced in runs of neighbours;
    // the order is the one a fresh sort gives, persistent indexes stay on
    // their rows.
    void rowsComeAndGoInRuns()
    {
        // Odd visitors sort before even ones.
        const int count = 60;
        // The number is padded to three digits so that text order is number order: h001 to h059
        // for the odd visitors take rows 0 to 29, h102 to h160 for the even ones rows 30 to 59.
        for (int id = 1; id <= count; ++id)
            addVisitorWithHost(id, QStringLiteral("h%1").arg(id % 2 == 1 ? id : 100 + id, 3, 10, QLatin1Char('0')));
        build();
        m_proxy->sort(VisitorTableColumn::HostColumn, Qt::AscendingOrder);
        const auto rowOfVisitor = [this](qint64 id) {
            return m_proxy->mapFromSource(tableModel()->index(tableModel()->rowByVisitorId(id), 0));
        };
        // Visitor 45 is the 23rd odd one and stands in row 22. Visitor 8 is the fourth even one,
        // in row 33, and is among those who leave.
        const QPersistentModelIndex kept = rowOfVisitor(45);
        const QPersistentModelIndex gone = rowOfVisitor(8);
        QSignalSpy removed(m_proxy, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(m_proxy, &QAbstractItemModel::rowsInserted);
        const auto ranges = [](const QSignalSpy& spy) {
            QList<QPair<int, int>> result;
            // Argument 0 of both signals is the parent index; 1 and 2 are the first and last row.
            for (const QList<QVariant>& signal : spy)
                result.append({signal.at(1).toInt(), signal.at(2).toInt()});
            return result;
        };

        // Visitors 1 to 30 leave: rows 0 to 14 and 30 to 44.
        tableModel()->removeRows(0, 30);
        // The later run is announced first, so that its removal does not shift the rows of the
        // earlier one and both ranges carry the old row numbers.
        QCOMPARE(ranges(removed), (QList<QPair<int, int>>{{30, 44}, {0, 14}}));
        QCOMPARE(m_proxy->rowCount(), 30);
        QVERIFY(!gone.isValid());
        QCOMPARE(idOf(kept), 45);
        // Read before order() sorts again, or the comparison would set a fresh sort against
        // itself.
        const QList<qint64> afterRemoval = shown();
        QCOMPARE(order(VisitorTableColumn::HostColumn), afterRemoval);

        QList<qint64> ids;
        for (qint64 id = 1; id <= 30; ++id)
            ids.append(id);
        // The rows were removed from the table model alone, so an event with the visitors' ids is
        // enough to bring them back, all in one go.
        m_context->model()->emitModelEvent(VisitorPoolUpdatedModelEvent(ids, {}, {}));
        // Arrivals are announced from the front, so the ranges carry the final row numbers: once
        // rows 0 to 14 are in, the second run starts at 30.
        QCOMPARE(ranges(inserted), (QList<QPair<int, int>>{{0, 14}, {30, 44}}));
        QCOMPARE(m_proxy->rowCount(), count);
        QCOMPARE(idOf(kept), 45);
        QCOMPARE(kept.row(), 22);
        const QList<qint64> afterArrival = shown();
        QCOMPARE(order(VisitorTableColumn::HostColumn), afterArrival);
        // The seam between the groups: rows 28 and 29 hold the last odd visitors, rows 30 and 31
        // the first even ones.
        QCOMPARE(afterArrival.mid(28, 4), QList<qint64>({57, 59, 2, 4}));
    }

    void aDeletedTableLeavesNoRows()
    {
        addVisitor(m_context.get(), visitor(1));
        build();
        QCOMPARE(m_proxy->rowCount(), 1);
        // Deleting the model also takes it out of its parent widget, so cleanup() does not delete
        // it a second time. The proxy lives on and must answer as an empty model.
        delete m_proxy->sourceModel();
        QCOMPARE(m_proxy->rowCount(), 0);
        QVERIFY(!m_proxy->index(0, 0).isValid());
    }

    void locationFallsBackToTheCountryCode()
    {
        const QStringList codes = {"DE", "AT", "", "CH"};
        for (int i = 0; i < codes.size(); ++i) {
            VisitorData data = visitor(i + 1);
            data.geo = GeoLocationInfo(1, 2, codes.at(i), "", "", "", 0, 0, "", "");
            addVisitor(m_context.get(), data);
        }
        build();
        // Equal texts keep the model's order both ways.
        QCOMPARE(order(VisitorTableColumn::UserAgentColumn), QList<qint64>({1, 2, 3, 4}));
        QCOMPARE(order(VisitorTableColumn::UserAgentColumn, Qt::DescendingOrder), QList<qint64>({1, 2, 3, 4}));
        // With names shown (Austria, Germany, Switzerland), the empty text first.
        QCOMPARE(order(VisitorTableColumn::LocationColumn), QList<qint64>({3, 2, 1, 4}));
        // The texts of all rows change at once: the rows take their places
        // without sorting again, the persistent index follows its row.
        const QPersistentModelIndex kept = m_proxy->index(3, 0);
        // The cells now hold the codes, so the order becomes empty, AT, CH, DE. Visitor 4 moves
        // from row 3 to row 2 and visitor 1 takes the last row.
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config.setShowCountryName(false); });
        QCOMPARE(shown(), QList<qint64>({3, 2, 4, 1}));
        QCOMPARE(idOf(kept), 4);
        QCOMPARE(order(VisitorTableColumn::LocationColumn), QList<qint64>({3, 2, 4, 1}));
    }

    // With their names hidden, browser and system cells are all empty and
    // sort by the visitor's names, which follow the visitor's changes.
    void browserAndSystemFallBackToTheirNames()
    {
        const QStringList browsers = {"Opera", "", "Edge", "Chrome"};
        const QStringList systems = {"Linux", "Windows", "", "BSD"};
        const auto add = [this](qint64 id, const QString& browser, const QString& system) {
            VisitorData data = visitor(id);
            data.userAgentSummary = Visitor::UserAgentSummary(browser, QImage(), system, QImage());
            addVisitor(m_context.get(), data);
        };
        for (int i = 0; i < browsers.size(); ++i)
            add(i + 1, browsers.at(i), systems.at(i));
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) {
            config.setShowBrowserName(false);
            config.setShowOsName(false);
        });
        build();
        // By name: empty, Chrome, Edge, Opera. If only the empty cells were compared, the model's
        // order 1, 2, 3, 4 would remain.
        QCOMPARE(order(VisitorTableColumn::BrowserColumn), QList<qint64>({2, 4, 3, 1}));
        QCOMPARE(order(VisitorTableColumn::OsColumn, Qt::DescendingOrder), QList<qint64>({2, 1, 4, 3}));
        add(3, "Firefox", "");
        // "Firefox" still lies between "Chrome" and "Opera", so the order stays; "Safari" below
        // moves visitor 3 behind "Opera".
        QCOMPARE(order(VisitorTableColumn::BrowserColumn), QList<qint64>({2, 4, 3, 1}));
        add(3, "Safari", "");
        QCOMPARE(order(VisitorTableColumn::BrowserColumn), QList<qint64>({2, 4, 1, 3}));
    }
};

OC_TEST_MAIN(TestVisitorTableSortFilterModel)
#include "tst_VisitorTableSortFilterModel.moc"
