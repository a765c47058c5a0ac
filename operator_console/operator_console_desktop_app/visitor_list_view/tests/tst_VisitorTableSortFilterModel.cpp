#include "VisitorListFixture.h"

#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableSortFilterModel.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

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
    VisitorTableSortFilterModel* m_proxy = nullptr;

    void build()
    {
        m_parent = std::make_unique<QWidget>();
        auto* model = new VisitorTableModel(m_context.get(), m_parent.get());
        m_proxy = new VisitorTableSortFilterModel(m_parent.get());
        m_proxy->setSourceModel(model);
        settle();
    }

    QList<qint64> order(int column, Qt::SortOrder sortOrder = Qt::AscendingOrder)
    {
        m_proxy->sort(column, sortOrder);
        QList<qint64> ids;
        for (int row = 0; row < m_proxy->rowCount(); ++row)
            ids.append(m_proxy->visitorAt(m_proxy->mapToSource(m_proxy->index(row, 0)))->visitorId());
        return ids;
    }

private slots:
    void init()
    {
        changeConfig([](VisitorTableConfig* config) { *config = VisitorTableConfig(); });
        m_context.reset(createViewContext());
    }

    void cleanup()
    {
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
        QCOMPARE(order(VisitorTableColumn::IpAddressColumn), QList<qint64>({4, 1, 5, 6, 3, 8, 2, 7}));
    }

    void hitsAsNumbersAndTextsByCodeUnits()
    {
        for (int i = 1; i <= 3; ++i) {
            VisitorData data = visitor(i);
            data.pages.clear();
            for (int page = 0; page < QList<int>{10, 9, 11}.at(i - 1); ++page)
                data.pages.append(QStringLiteral("p%1").arg(page));
            data.hostName = QStringList{"alpha", "Zeta", "beta"}.at(i - 1);
            addVisitor(m_context.get(), data);
        }
        build();
        QCOMPARE(order(VisitorTableColumn::HitsColumn), QList<qint64>({2, 1, 3}));
        QCOMPARE(order(VisitorTableColumn::HostColumn), QList<qint64>({2, 1, 3}));
        QCOMPARE(order(VisitorTableColumn::HostColumn, Qt::DescendingOrder), QList<qint64>({3, 1, 2}));
    }

    void chatStatusByRankAndTheFilter()
    {
        for (int i = 1; i <= 3; ++i)
            addVisitor(m_context.get(), visitor(i));
        addRoom(m_context.get(), 11);
        setRelations(m_context.get(), {{1, 11}, {3, 99}});
        changeConfig([](VisitorTableConfig* config) {
            config->setShowChatStatusText(false);
            config->setShowChatStatusIcon(false);
        });
        build();
        QCOMPARE(order(VisitorTableColumn::ChatStatusColumn), QList<qint64>({2, 3, 1}));
        changeConfig([](VisitorTableConfig* config) { config->setShowOnlyVisitorsInChat(true); });
        QCOMPARE(order(VisitorTableColumn::ChatStatusColumn), QList<qint64>({3, 1}));
        changeConfig([](VisitorTableConfig* config) { config->setShowOnlyVisitorsInChat(false); });
        QCOMPARE(m_proxy->rowCount(), 3);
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
        changeConfig([](VisitorTableConfig* config) { config->setShowCountryName(false); });
        QCOMPARE(order(VisitorTableColumn::LocationColumn), QList<qint64>({3, 2, 4, 1}));
    }
};

OC_TEST_MAIN(TestVisitorTableSortFilterModel)
#include "tst_VisitorTableSortFilterModel.moc"
