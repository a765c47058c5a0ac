#pragma once

#include "visitor_list_view/impl/VisitorTableRowOrder.h"

#include <QAbstractProxyModel>
#include <QStringView>

#include <functional>
#include <vector>

class Visitor;

namespace visitor_list_view_impl {

class VisitorTableModel;
struct VisitorTableModelRowData;

// Sorts and filters the visitor table: addresses by value, hits as numbers,
// the chat status by rank, everything else by the cached cell texts; equal
// rows keep their arrival order. Hides visitors not in a chat while the
// settings ask for that. A row that arrives, leaves or changes is put in
// place on its own, so that an event costs about the same with any number of
// rows; neighbouring rows that come or go together are announced at once,
// rows that move as one layout change.
class VisitorTableSortFilterModel : public QAbstractProxyModel
{
public:
    explicit VisitorTableSortFilterModel(QObject* parent);
    ~VisitorTableSortFilterModel() override;

    void setSourceModel(QAbstractItemModel* sourceModel) override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const;
    bool lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const;

    // Never null: the shared empty visitor (and a log line) when the source
    // row has none.
    const Visitor* visitorAt(const QModelIndex& sourceIndex) const;

private:
    using Row = VisitorTableRowOrder::Row;

    const VisitorTableModel* tableModel() const;
    bool accepts(const VisitorTableModelRowData& row) const;
    bool lessThan(const VisitorTableModelRowData& left, const VisitorTableModelRowData& right) const;
    // What a row sorts by in every column but the IP address's: a rank,
    // then a text by UTF-16 code units. Both the comparison and the sort
    // keys come from it.
    struct TextSortKey
    {
        quint64 rank = 0;
        QStringView text;
    };
    static TextSortKey textSortKey(int column, const VisitorTableModelRowData& row);
    // What an empty location, browser or OS cell sorts by.
    static const QString& emptyCellSortText(int column, const VisitorTableModelRowData& row);
    // Sorts rows, in arrival order, as lessThan orders them, by keys read
    // once from each row; false, leaving rows alone, when keys cannot tell
    // that order.
    bool sortByKeys(std::vector<Row>* rows) const;
    // The shown order: by the sort column in the sort order, then by arrival.
    bool isBefore(Row left, Row right) const;
    // Whether a shown row is in order with its neighbours.
    bool isInPlace(Row row) const;
    void rebuild();
    // Where row goes in the order, which it is not in.
    int placeFor(Row row) const;
    // Shows rows, and hides shown ones, announcing each run of neighbours
    // at once.
    void showRows(const QList<Row>& rows);
    void hideRows(const QList<Row>& rows);
    // Hides, shows or moves the rows of changed source rows as the filter
    // and the sort order now ask.
    void putInPlace(int firstSourceRow, int lastSourceRow);
    // Changes the order inside one layout change, keeping the persistent
    // indexes on their rows.
    void changeLayout(const std::function<void()>& change);

    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void onModelAboutToBeReset();
    void onModelReset();

    VisitorTableRowOrder m_order;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace visitor_list_view_impl
