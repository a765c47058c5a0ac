/*
 * Drives the visitor table's model without a view: visitors, rooms, relations and settings change
 * in the context, and the tests look at the rows, the cell roles and the signals the model sends.
 * build() makes the model over what the context holds by then, and spies are created after it, so
 * the first filling is not counted. Many checks are on the number, range and roles of dataChanged,
 * since a view repaints by them. Rows are the model's own, in the order visitors arrived, not
 * those of a sorting proxy.
 */
#include "VisitorListFixture.h"

#include "visitor_list_view/impl/VisitorListPhrases.h"
#include "visitor_list_view/impl/VisitorTableModel.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/MPalette.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/ModelEvent.h"
#include "model_core/model_events/VisitorModelEvents.h"

#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace visitor_list_test;
using namespace visitor_list_view_impl;

// The visitor table's rows as the visitor pool, the rooms and the settings
// change, frozen and not, and the roles of its cells.
class TestVisitorTableModel : public QObject
{
    Q_OBJECT

private:
    // First declared, last destroyed, so it is still there when the model and the context go. Its
    // settings outlast a single test; init() resets the section the model reads.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_parent;
    // Belongs to the widget passed as parent and dies with it in cleanup(), so it is valid from
    // build() to the end of the same test.
    VisitorTableModel* m_model = nullptr;

    // Call it once the starting visitors and relations are in the context. settle() lets work the
    // model put off finish before a test starts counting signals.
    void build()
    {
        m_parent = std::make_unique<QWidget>();
        m_model = new VisitorTableModel(m_context.get(), m_parent.get());
        settle();
    }

    // The visitor ids from top to bottom, so one comparison checks which rows exist and their
    // order.
    QList<qint64> rowIds() const
    {
        QList<qint64> ids;
        for (int row = 0; row < m_model->rowCount(); ++row)
            ids.append(m_model->rowData(row)->m_visitorId);
        return ids;
    }

    QString text(int row, int column) const { return m_model->index(row, column).data().toString(); }

    void addVisitors(int count)
    {
        for (int id = 1; id <= count; ++id)
            addVisitor(m_context.get(), visitor(id));
    }

    // A departure is the same visitor sent again with onSite false. The data is made anew by
    // visitor(id), so other fields a test had changed go back to the fixture's values, and the
    // visitor stays in the pool.
    void removeVisitors(const QList<qint64>& ids)
    {
        for (qint64 id : ids) {
            VisitorData data = visitor(id);
            data.onSite = false;
            addVisitor(m_context.get(), data);
        }
    }

private slots:
    // The section is reset before the context is made, so a test starts with default columns and
    // options whatever the test before it switched off.
    void init()
    {
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config = VisitorTableConfig(); });
        m_context.reset(createViewContext());
    }

    // The parent takes the model with it, and the model holds a pointer to the context, so this
    // order must stay.
    void cleanup()
    {
        m_parent.reset();
        m_context.reset();
    }

    // Follows one row through its life: visitor 1 is there from the start, visitor 2 arrives, 1 is
    // updated in place, then leaves.
    void rowsArriveUpdateAndLeave()
    {
        addVisitor(m_context.get(), visitor(1, "192.0.2.1"));
        build();
        QCOMPARE(rowIds(), QList<qint64>({1}));

        QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        addVisitor(m_context.get(), visitor(2, "192.0.2.2"));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(rowIds(), QList<qint64>({1, 2}));

        // The address and the pages both change, yet one signal is expected: an update is
        // announced for the row as a whole and not field by field. Two pages make the hits "2".
        VisitorData updated = visitor(1, "198.51.100.1");
        updated.pages = pagesAt({"https://shop.example/", "https://shop.example/cart"});
        addVisitor(m_context.get(), updated);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({Qt::DisplayRole, Qt::DecorationRole}));
        QCOMPARE(text(0, VisitorTableColumn::IpAddressColumn), QStringLiteral("198.51.100.1"));
        QCOMPARE(text(0, VisitorTableColumn::HitsColumn), QStringLiteral("2"));

        removeVisitors({1});
        QCOMPARE(rowIds(), QList<qint64>({2}));
        // Removing row 0 moves visitor 2 up from row 1, so the lookup from id to row must be
        // brought up to date; an id without a row gives -1.
        QCOMPARE(m_model->rowByVisitorId(2), 0);
        QCOMPARE(m_model->rowByVisitorId(1), -1);
    }

    // A list built while the pool loads waits for the loading's end, then
    // shows every visitor the loading brought, those from before it was built
    // included; a loading that put off no reload ends without a reset.
    void reloadWaitsForTheEndOfPoolLoading()
    {
        VisitorPool* pool = m_context->model()->visitorPool();
        addVisitors(2);
        pool->onStartVisitorPoolLoading(5);
        // Visitors 1 and 2 are in the pool already, but the model starts empty and notes that a
        // reload is due.
        build();
        QCOMPARE(m_model->rowCount(), 0);
        QVERIFY(m_model->isReloadPending());
        // An arrival during the loading gets its row at once, and the waiting reload must not then
        // list visitor 3 twice.
        addVisitor(m_context.get(), visitor(3));
        QCOMPARE(rowIds(), QList<qint64>({3}));

        QSignalSpy resets(m_model, &QAbstractItemModel::modelReset);
        pool->onEndVisitorPoolLoading();
        QCOMPARE(resets.size(), 1);
        // Compared after sorting, so the test does not depend on the order in which a reload walks
        // the pool.
        QList<qint64> ids = rowIds();
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, QList<qint64>({1, 2, 3}));
        QVERIFY(!m_model->isReloadPending());

        // This time no reload is waiting, so visitor 4 comes in as a normal insertion and the
        // number of resets stays at 1.
        pool->onStartVisitorPoolLoading(5);
        addVisitor(m_context.get(), visitor(4));
        pool->onEndVisitorPoolLoading();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(m_model->rowCount(), 4);
    }

    // Neighbouring rows that leave together are removed as one range, and ranges go from the
    // bottom up, so that the row numbers of those still to be removed stay right.
    void departuresGoInRunsBottomFirstAndKeepTheHoveredCell()
    {
        addVisitors(9);
        build();
        // Row 8 is the last of nine and lies below all the rows about to leave, so the hovered
        // position has to be dealt with on removal.
        m_model->setHoveredIndex(m_model->index(8, VisitorTableColumn::IspColumn));
        QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        // Rows 3, 4 and 7 in one event.
        QList<Visitor> gone;
        for (qint64 id : {4, 5, 8})
            gone.append(*m_context->model()->visitorPool()->visitorByVisitorId(id));
        // Sends the departure event directly, with copies of the visitors, because single removals
        // would arrive as three events and show nothing about grouping.
        emit m_context->model()->modelEvent(VisitorPoolUpdatedModelEvent({}, {}, gone));
        // Ids 4, 5 and 8 stand in rows 3, 4 and 7. Row 7 goes first as a range of its own, then 3
        // to 4 as the second; the other way round, row 7 would have become row 5.
        QCOMPARE(removed.size(), 2);
        QCOMPARE(removed.at(0).at(1).toInt(), 7);
        QCOMPARE(removed.at(0).at(2).toInt(), 7);
        QCOMPARE(removed.at(1).at(1).toInt(), 3);
        QCOMPARE(removed.at(1).at(2).toInt(), 4);
        QCOMPARE(rowIds(), QList<qint64>({1, 2, 3, 6, 7, 9}));
        // The hovered position (row 8) was announced before the first removal,
        // then cleared once it fell outside the rows.
        QCOMPARE(changed.size(), 1);
        QVERIFY(!m_model->hoveredIndex().isValid());

        // Six rows are left, so this asks for five from row 5 on. The count is cut to what exists:
        // one row goes and five stay.
        QVERIFY(m_model->removeRows(m_model->rowCount() - 1, 5));
        QCOMPARE(m_model->rowCount(), 5);
        // A start just past the last row, or a count of zero, removes nothing and returns false.
        QVERIFY(!m_model->removeRows(m_model->rowCount(), 1));
        QVERIFY(!m_model->removeRows(0, 0));
    }

    // While frozen the list neither grows nor shrinks: a newcomer gets no row, and a departed
    // visitor's row stays, marked as off site and drawn grey.
    void frozenListKeepsDepartedRowsGrey()
    {
        addVisitors(3);
        build();
        m_model->setFrozen(true);
        addVisitor(m_context.get(), visitor(4));
        QCOMPARE(m_model->rowCount(), 3);

        // Visitor 2 goes off site (still in the pool), then leaves the pool.
        removeVisitors({2});
        QCOMPARE(m_model->rowCount(), 3);
        QVERIFY(!m_model->rowData(1)->m_isOnSite);
        const QColor grey = m_model->index(1, 0).data(Qt::BackgroundRole).value<QColor>();
        QCOMPARE(grey, QColor(211, 211, 211));
        // Clearing the pool announces the departures before it reloads: the
        // row already grey answers with its copy then.
        qint64 answeredId = -1;
        bool logged = true;
        connect(m_context->model(), &Model::modelEvent, this, [&](const ModelEvent& event) {
            if (event.type().value() != ModelEventType::VisitorPoolUpdatedModelEvent || answeredId != -1)
                return;
            MessageCapture capture;
            answeredId = m_model->visitorAt(1)->visitorId();
            logged = capture.contains(QtCriticalMsg, "Visitor not found");
        });
        m_context->model()->visitorPool()->clear();
        QCOMPARE(answeredId, 2);
        QVERIFY(!logged);
        // The clearing reloaded the list, frozen as it stays.
        QCOMPARE(rowIds(), QList<qint64>());
        QVERIFY(m_model->isFrozen());
    }

    // Frozen, the list keeps showing visitors 1 and 2 although both left and 3 came. Unfreezing
    // makes up for this in one go: departed rows are dropped and the newcomer is added.
    void arrivalsWhileFrozenComeOnUnfreezing()
    {
        addVisitors(2);
        build();
        // Row 1 exists while the list is frozen but not after unfreezing, when a single row is
        // left, so the hover must be cleared.
        m_model->setHoveredIndex(m_model->index(1, 0));
        m_model->setFrozen(true);
        addVisitor(m_context.get(), visitor(3));
        removeVisitors({1, 2});
        QCOMPARE(rowIds(), QList<qint64>({1, 2}));
        m_model->setFrozen(false);
        QCOMPARE(rowIds(), QList<qint64>({3}));
        QVERIFY(!m_model->hoveredIndex().isValid());
    }

    // Changing the current room touches two rows, the one that was highlighted and the one that
    // now is; a refresh of just the new one would leave the old highlight in place.
    void currentRoomChangeRefreshesBothMyChatRows()
    {
        addVisitors(3);
        addRoom(m_context.get(), 11);
        addRoom(m_context.get(), 12);
        // Visitor 1 chats in room 11 and visitor 2 in room 12, so the step from 11 to 12 concerns
        // rows 0 and 1 and not row 2.
        setRelations(m_context.get(), {{1, 11}, {2, 12}});
        build();
        QCOMPARE(text(0, VisitorTableColumn::ChatStatusColumn), VisitorListPhrases::myRoom());
        m_context->setCurrentRoomId(11);
        // Created after room 11 became current, so it counts the second change alone.
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        m_context->setCurrentRoomId(12);
        QCOMPARE(changed.size(), 2);
        for (const QList<QVariant>& args : changed)
            QCOMPARE(args.at(2).value<QList<int>>(),
                     QList<int>({Qt::DisplayRole, Qt::DecorationRole, Qt::BackgroundRole}));
        // The highlight moved to row 1, and row 0 answers with no background at all instead of
        // some neutral colour.
        QCOMPARE(m_model->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(186, 239, 186));
        QVERIFY(!m_model->index(0, 3).data(Qt::BackgroundRole).isValid());

        // A relation that ends turns the status back.
        setRelations(m_context.get(), {{2, 12}});
        QCOMPARE(text(0, VisitorTableColumn::ChatStatusColumn), QString());
        QVERIFY(m_model->rowData(0)->m_icons[VisitorTableColumn::ChatStatusColumn].isNull());
        QVERIFY(!m_model->rowData(1)->m_icons[VisitorTableColumn::ChatStatusColumn].isNull());
    }

    // The option number selects a case of the switch in the test. Column -1 stands for a change
    // that must send no signal.
    void optionChangesRefreshOnlyTheirColumns_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<int>>("roles");
        // Roles are part of the expectation: an option about text refreshes the display role, one
        // about an icon the decoration role, and the chat option both.
        QTest::newRow("region and city") << 0 << int(VisitorTableColumn::LocationColumn) << QList<int>{Qt::DisplayRole};
        QTest::newRow("flag") << 1 << int(VisitorTableColumn::LocationColumn) << QList<int>{Qt::DecorationRole};
        QTest::newRow("only in chat") << 2 << int(VisitorTableColumn::ChatStatusColumn)
                                      << QList<int>{Qt::DisplayRole, Qt::DecorationRole};
        QTest::newRow("page mode") << 3 << int(VisitorTableColumn::CurrentPageColumn) << QList<int>{Qt::DisplayRole};
        QTest::newRow("os icon") << 4 << int(VisitorTableColumn::OsColumn) << QList<int>{Qt::DecorationRole};
        QTest::newRow("column hidden") << 5 << -1 << QList<int>{};
    }

    void optionChangesRefreshOnlyTheirColumns()
    {
        QFETCH(int, option);
        QFETCH(int, column);
        QFETCH(QList<int>, roles);
        addVisitors(2);
        build();
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        // Both setters of case 0 run within one change of the section, so they must end in one
        // signal and not two.
        changeSection<VisitorTableConfig>([option](VisitorTableConfig& config) {
            switch (option) {
            case 0:
                config.setShowRegion(false);
                config.setShowCity(false);
                break;
            case 1: config.setShowCountryFlag(false); break;
            case 2: config.setShowOnlyVisitorsInChat(true); break;
            case 3: config.setCurrentPageUrlShowMode(VisitorTableConfig::UrlWithoutProtocolAndHost); break;
            case 4: config.setShowOsIcon(false); break;
            default: config.setShowOsColumn(false); break;
            }
        });
        // Hiding a column is no matter of cell data, so the model has nothing to announce.
        if (column == -1) {
            QCOMPARE(changed.size(), 0);
            return;
        }
        QCOMPARE(changed.size(), 1);
        // With two visitors, a range from row 0 to row 1 in the same column is the whole column
        // and nothing beside it.
        QCOMPARE(changed.first().at(0).toModelIndex(), m_model->index(0, column));
        QCOMPARE(changed.first().at(1).toModelIndex(), m_model->index(1, column));
        QCOMPARE(changed.first().at(2).value<QList<int>>(), roles);
        // Shows that the model took over the new configuration and did not just send the signal.
        QCOMPARE(m_model->config()->showOsIcon(), option != 4);
    }

    // Rows are 0 for "abc", 1 for "ABC" and 2 for "zzz". The signal counts below grow by the
    // number of cells whose mark really flips.
    void searchMarksAndCaseRetests()
    {
        VisitorData a = visitor(1, "abc");
        VisitorData b = visitor(2, "ABC");
        addVisitor(m_context.get(), a);
        addVisitor(m_context.get(), b);
        addVisitor(m_context.get(), visitor(4, "zzz"));
        build();
        const int ip = VisitorTableColumn::IpAddressColumn;
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        // The model starts out case sensitive, so this marks row 0 alone. Ignoring case afterwards
        // adds row 1, and the one new signal carries just the background role.
        m_model->setSearchText("abc");
        QCOMPARE(changed.size(), 1);
        QVERIFY(m_model->rowData(0)->m_searchMatches[ip]);
        m_model->setSearchCaseSensitivity(Qt::CaseInsensitive);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().at(2).value<QList<int>>(), QList<int>({Qt::BackgroundRole}));
        QVERIFY(m_model->rowData(1)->m_searchMatches[ip]);
        // The same text in another case changes nothing while insensitive.
        m_model->setSearchText("ABC");
        QCOMPARE(changed.size(), 2);
        QCOMPARE(m_model->searchText(), QStringLiteral("ABC"));
        // The text stored meanwhile is "ABC", so respecting case again unmarks row 0 and leaves
        // row 1 marked: a search text that changed no marks still has to be remembered.
        m_model->setSearchCaseSensitivity(Qt::CaseSensitive);
        QVERIFY(!m_model->rowData(0)->m_searchMatches[ip]);
        QVERIFY(m_model->rowData(1)->m_searchMatches[ip]);

        // A row built during the search is marked at once; the match outranks
        // the grey of a departed row.
        addVisitor(m_context.get(), visitor(3, "xABCx"));
        QVERIFY(m_model->rowData(3)->m_searchMatches[ip]);
        // So is a row that comes to match through an update.
        addVisitor(m_context.get(), visitor(4, "zzABCzz"));
        QVERIFY(m_model->rowData(2)->m_searchMatches[ip]);
        m_model->setFrozen(true);
        VisitorData leaving = visitor(3, "xABCx");
        leaving.onSite = false;
        addVisitor(m_context.get(), leaving);
        // Two cells of the same departed row: the matching address keeps the match colour, the
        // first column is grey.
        QCOMPARE(m_model->index(3, ip).data(Qt::BackgroundRole).value<QColor>(), QColor(186, 239, 186));
        QCOMPARE(m_model->index(3, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(211, 211, 211));

        // Ending the search unmarks every marked cell, each once, and no other.
        changed.clear();
        m_model->setSearchText(QString());
        // Marked at this point are the addresses in rows 1, 2 and 3, which gives three signals;
        // row 0 lost its mark before.
        QCOMPARE(changed.size(), 3);
        for (int row = 0; row < m_model->rowCount(); ++row) {
            for (const bool match : m_model->rowData(row)->m_searchMatches)
                QVERIFY(!match);
        }
        // Without a search text there is nothing to test again, so a change of case sensitivity
        // stays silent.
        m_model->setSearchCaseSensitivity(Qt::CaseInsensitive);
        QCOMPARE(changed.size(), 3);
    }

    // A search marks the cells by their texts of now, after the texts changed
    // in place, and unmarks the cells an earlier search marked; each flip is
    // signalled once.
    void searchFollowsCellTextsChangedInPlace()
    {
        // Starts with addresses shown without protocol and host, so that switching to the full
        // address later changes cell texts without changing rows.
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) {
            config.setCurrentPageUrlShowMode(VisitorTableConfig::UrlWithoutProtocolAndHost);
        });
        for (int id = 1; id <= 3; ++id)
            addVisitor(m_context.get(), visitor(id, QStringLiteral("10.0.0.%1").arg(id)));
        addRoom(m_context.get(), 11);
        build();
        // Runs one search and checks it completely. Returns the number of marked cells, or -1 if a
        // mark disagrees with its cell's text or if the signals do not match the flips. The text
        // must not be empty: contains() would then be true everywhere, while an ended search marks
        // nothing.
        const auto search = [this](const QString& searched) {
            // A copy of the marks before the search; the arrays are copied by value, so the model
            // can change its own meanwhile.
            std::vector<std::array<bool, VisitorTableColumn::ColumnsCount>> before;
            for (int row = 0; row < m_model->rowCount(); ++row)
                before.push_back(m_model->rowData(row)->m_searchMatches);
            QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
            m_model->setSearchText(searched);
            int flips = 0;
            int marks = 0;
            for (int row = 0; row < m_model->rowCount(); ++row) {
                const VisitorTableModelRowData* rowData = m_model->rowData(row);
                for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
                    const bool mark = rowData->m_searchMatches[column];
                    // The expected mark is worked out from the text the model holds now, with the
                    // case sensitivity set at the moment.
                    if (mark != rowData->m_texts[column].contains(searched, m_model->searchCaseSensitivity()))
                        return -1;
                    flips += mark != before[row][column] ? 1 : 0;
                    marks += mark ? 1 : 0;
                }
            }
            return changed.size() == flips ? marks : -1;
        };

        // No cell shows the protocol yet, so nothing matches. After the switch to full addresses
        // the same three cells do, which fails if the search looks at texts from before.
        QCOMPARE(search("://shop"), 0);
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config.setCurrentPageUrlShowMode(VisitorTableConfig::FullUrl); });
        settle();
        QCOMPARE(search("https://shop"), 3);

        setRelations(m_context.get(), {{2, 11}, {3, 11}});
        const QString chatText = m_model->rowData(1)->m_texts[VisitorTableColumn::ChatStatusColumn];
        // An empty status would make the next search meaningless. Visitors 2 and 3 share room 11
        // and so the same status, which gives two marks.
        QVERIFY(chatText.size() >= 2);
        QCOMPARE(search(chatText), 2);
        m_model->setSearchCaseSensitivity(Qt::CaseInsensitive);
        QCOMPARE(search("HTTPS://SHOP"), 3);

        // Another text unmarks what the one before marked.
        QCOMPARE(search("10.0.0.2"), 1);
        // Clears the marks first, so the search after the address change has to find the new text
        // by itself.
        QCOMPARE(search(QStringLiteral("zz")), 0);
        addVisitor(m_context.get(), visitor(1, QStringLiteral("10.9.9.9")));
        QCOMPARE(search("10.9.9"), 1);
    }

    // Hovering matters for cells that act as links: these are underlined under the mouse and
    // repainted when it enters and leaves. Visitor 1 chats, which makes the status cell a link
    // too.
    void hoveredLinkCellsAreUnderlined()
    {
        addVisitors(1);
        addRoom(m_context.get(), 11);
        setRelations(m_context.get(), {{1, 11}});
        build();
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        const QModelIndex isp = m_model->index(0, VisitorTableColumn::IspColumn);
        m_model->setHoveredIndex(isp);
        QVERIFY(isp.data(Qt::FontRole).value<QFont>().underline());
        QVERIFY(m_model->index(0, VisitorTableColumn::HostColumn).data(Qt::FontRole).isNull());
        // Going from the ISP cell to the host cell repaints the ISP cell; leaving the host cell
        // repaints nothing, hence two signals in all.
        m_model->setHoveredIndex(m_model->index(0, VisitorTableColumn::HostColumn));
        m_model->setHoveredIndex(QModelIndex());
        // In, out of the link cell; the host cell is no link.
        QCOMPARE(changed.size(), 2);
        QVERIFY(!isp.data(Qt::FontRole).value<QFont>().underline());
        const QModelIndex chat = m_model->index(0, VisitorTableColumn::ChatStatusColumn);
        m_model->setHoveredIndex(chat);
        QVERIFY(chat.data(Qt::FontRole).value<QFont>().underline());
        QVERIFY(chat.data(Qt::ForegroundRole).isValid());
    }

    // What an ISP domain becomes as a link, from a bare name to a complete address.
    void links_data()
    {
        QTest::addColumn<QString>("ispDomain");
        QTest::addColumn<QVariant>("link");
        QTest::newRow("plain") << " Example.COM  " << QVariant("http://www.example.com");
        QTest::newRow("www") << "www.example.com" << QVariant("http://www.example.com");
        QTest::newRow("https") << "https://isp.example" << QVariant("https://isp.example");
        // Without a domain the role answers with an invalid value, not with an empty string.
        QTest::newRow("empty") << "" << QVariant();
    }

    void links()
    {
        QFETCH(QString, ispDomain);
        QFETCH(QVariant, link);
        VisitorData data = visitor(1);
        // The country code is all that is set of the place; the test is about the last two values,
        // the ISP's name and its domain.
        data.geo = GeoLocationInfo(1, 2, "DE", "", "", "", 0, 0, "ISP", ispDomain);
        data.referrer = "Unknown";
        addVisitor(m_context.get(), data);
        build();
        QCOMPARE(m_model->index(0, VisitorTableColumn::IspColumn).data(VisitorTableModel::LinkRole), link);
        // The referrer is handed on as it stands, even when it is no address, so a caller of
        // LinkRole cannot take a valid value for a usable link.
        QCOMPARE(m_model->index(0, VisitorTableColumn::ReferrerColumn).data(VisitorTableModel::LinkRole).toString(),
                 QStringLiteral("Unknown"));
        QCOMPARE(m_model->index(0, VisitorTableColumn::CurrentPageColumn).data(VisitorTableModel::LinkRole).toString(),
                 QStringLiteral("https://shop.example/"));
        QVERIFY(!m_model->index(0, VisitorTableColumn::HostColumn).data(VisitorTableModel::LinkRole).isValid());
    }

    // The cell tips give what the cell itself does not show. With the default settings the
    // location has none; they appear once the general tooltip is off and the cell's parts are
    // hidden.
    void toolTips()
    {
        VisitorData data = visitor(1);
        data.geo = GeoLocationInfo(1, 2, "FR", "Normandy", "Rouen", "76000", 60, 0, "", "");
        data.userAgentSummary = Visitor::UserAgentSummary("Firefox 120", QImage(), "Linux", QImage());
        addVisitor(m_context.get(), data);
        build();
        const auto tip = [this](int column) { return m_model->index(0, column).data(Qt::ToolTipRole).toString(); };
        QCOMPARE(tip(VisitorTableColumn::LocationColumn), QString());
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) {
            config.setShowGeneralInfoTooltip(false);
            config.setShowCountryName(false);
            config.setShowRegion(false);
            config.setShowCity(false);
            config.setShowZipCode(false);
            config.setShowBrowserName(false);
        });
        QCOMPARE(text(0, VisitorTableColumn::LocationColumn), QString());
        // The parts are joined from country to zip code. "France" comes from the code "FR", as the
        // visitor's data has no country name.
        QCOMPARE(tip(VisitorTableColumn::LocationColumn), QStringLiteral("France, Normandy, Rouen, 76000"));
        QCOMPARE(tip(VisitorTableColumn::BrowserColumn), QStringLiteral("Firefox 120"));
        QCOMPARE(tip(VisitorTableColumn::OsColumn), QStringLiteral("Linux"));
        QCOMPARE(tip(VisitorTableColumn::HostColumn), QString());
        QCOMPARE(m_model->index(0, VisitorTableColumn::HitsColumn).data(Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(m_model->index(0, VisitorTableColumn::HostColumn).data(Qt::TextAlignmentRole).toInt(), 128);
    }

    // Local times change by themselves, so the model refreshes them on a timer, sending one signal
    // for the column instead of one for a row.
    void localTimesTickAsOneColumn()
    {
        build();
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        // With no rows there is no range to announce, so the refresh must stay silent.
        m_model->refreshLocalTimes();
        QCOMPARE(changed.size(), 0);
        addVisitors(2);
        // Overwrites the texts behind the model's back, so that the next refresh finds a
        // difference without the test waiting for the clock.
        for (int row = 0; row < 2; ++row)
            const_cast<VisitorTableModelRowData*>(m_model->rowData(row))->m_texts[1] = QStringLiteral("stale");
        m_model->refreshLocalTimes();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex(), m_model->index(1, VisitorTableColumn::LocalTimeColumn));
        // The texts were made right a moment ago, so a second refresh finds nothing to change and
        // sends nothing.
        m_model->refreshLocalTimes();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_model->localTimeTimer()->interval(), 1000);
    }

    // Pins the number of columns and two titles; with 14 columns, section 13 is the last one, so a
    // column added or moved shows up here.
    void headerTitles()
    {
        build();
        QCOMPARE(m_model->columnCount(), 14);
        QCOMPARE(m_model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("ISP / Company"));
        QCOMPARE(m_model->headerData(13, Qt::Horizontal).toString(), QStringLiteral("User Agent"));
    }
};

OC_TEST_MAIN(TestVisitorTableModel)
#include "tst_VisitorTableModel.moc"
