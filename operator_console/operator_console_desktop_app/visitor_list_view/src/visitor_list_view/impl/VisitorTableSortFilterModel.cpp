/*
 * Presents a flat source table sorted and filtered, with the shown records held by pointer in
 * m_order. Both proxy and source indexes carry the record's address as their internal pointer, so
 * mapping goes by record and needs no table of row numbers. Source signals drive the changes:
 * arriving and leaving rows are inserted or removed singly, changed rows are checked against their
 * neighbours, and resets, source layout changes and new sort settings rebuild the whole order.
 * Binary searches place single rows, so m_order has to be sorted by isBefore whenever placeFor
 * runs. Each change to m_order that views can see happens between the matching begin and end
 * notifications.
 */
#include "visitor_list_view/impl/VisitorTableSortFilterModel.h"

#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableSortKeys.h"

#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/VisitorSnapshot.h"

#include <QDebug>

#include <algorithm>
#include <functional>
#include <utility>

namespace visitor_list_view_impl {

namespace visitor_table_sort_filter_model_cpp {

    const VisitorTableModelRowData& rowDataOf(const QModelIndex& index)
    {
        // Stands in for an index without a record, such as an invalid one, so that callers can
        // read fields without a null check.
        static const VisitorTableModelRowData emptyRowData;
        const auto* rowData = static_cast<const VisitorTableModelRowData*>(index.internalPointer());
        return rowData != nullptr ? *rowData : emptyRowData;
    }

    int chatStatusRank(VisitorChatStatus status)
    {
        // Indexed by the status value: ascending order shows values 0, 3, 2, 1. A value outside
        // the table ranks 0, together with value 0.
        static const int ranks[] = {0, 3, 2, 1};
        const int value = status.value();
        return value >= 0 && value < 4 ? ranks[value] : 0;
    }

    // Whether a change of these roles can move a row or show or hide it: the
    // sort keys and the filter follow the cell texts and icons.
    bool canReorder(const QList<int>& roles)
    {
        // An empty role list is Qt's way of saying that any role may have changed.
        return roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::DecorationRole);
    }

} // namespace visitor_table_sort_filter_model_cpp

VisitorTableSortFilterModel::VisitorTableSortFilterModel(QObject* parent)
    : QAbstractProxyModel(parent)
{
}

VisitorTableSortFilterModel::~VisitorTableSortFilterModel() = default;

const VisitorTableModel* VisitorTableSortFilterModel::tableModel() const
{
    // The cast is unchecked, so the source has to be a VisitorTableModel. It yields null while no
    // source is set.
    return static_cast<const VisitorTableModel*>(sourceModel());
}

void VisitorTableSortFilterModel::setSourceModel(QAbstractItemModel* model)
{
    beginResetModel();
    // Only the connections made here are cut; those the base class makes for itself are left to
    // it.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    // The order points at records of the old source, so it is emptied before the source is
    // swapped.
    m_order.clear();
    QAbstractProxyModel::setSourceModel(model);
    if (model != nullptr) {
        using Self = VisitorTableSortFilterModel;
        m_connections = {
            connect(model, &QAbstractItemModel::rowsInserted, this, &Self::onRowsInserted),
            connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &Self::onRowsAboutToBeRemoved),
            connect(model, &QAbstractItemModel::dataChanged, this, &Self::onDataChanged),
            connect(model, &QAbstractItemModel::headerDataChanged, this, &Self::headerDataChanged),
            connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &Self::onModelAboutToBeReset),
            connect(model, &QAbstractItemModel::modelReset, this, &Self::onModelReset),
            connect(model, &QAbstractItemModel::layoutChanged, this, [this] { changeLayout([this] { rebuild(); }); }),
            // Its rows go with it; the base then shows an empty model.
            connect(model, &QObject::destroyed, this, [this] { m_order.clear(); }),
        };
        // Uses the sort column and order already stored, including ones set by sort before there
        // was a source.
        rebuild();
    }
    endResetModel();
}

QModelIndex VisitorTableSortFilterModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= m_order.count() || column < 0 || column >= columnCount())
        return QModelIndex();
    // The record travels in the index. mapToSource and changeLayout read it back from there, so a
    // row can still be identified after its position has changed.
    return createIndex(row, column, const_cast<VisitorTableModelRowData*>(m_order.at(row)));
}

QModelIndex VisitorTableSortFilterModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int VisitorTableSortFilterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_order.count();
}

int VisitorTableSortFilterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || sourceModel() == nullptr ? 0 : sourceModel()->columnCount();
}

bool VisitorTableSortFilterModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0 && columnCount(parent) > 0;
}

QVariant VisitorTableSortFilterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (sourceModel() == nullptr)
        return QVariant();
    // Vertical sections are shown positions and have to be translated to source rows. Horizontal
    // sections pass unchanged, as both models have the same columns.
    if (orientation == Qt::Vertical)
        section = mapToSource(index(section, 0)).row();
    return sourceModel()->headerData(section, orientation, role);
}

QModelIndex VisitorTableSortFilterModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || sourceModel() == nullptr)
        return QModelIndex();
    // Goes by the record alone and ignores the proxy row, so the result does not depend on
    // m_order.
    const int sourceRow = tableModel()->rowOf(static_cast<Row>(proxyIndex.internalPointer()));
    return sourceModel()->index(sourceRow, proxyIndex.column());
}

QModelIndex VisitorTableSortFilterModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel())
        return QModelIndex();
    const Row row = static_cast<Row>(sourceIndex.internalPointer());
    const int position = m_order.positionOf(row);
    // The source row exists but the filter hides it, so it has no proxy index.
    if (position < 0)
        return QModelIndex();
    return createIndex(position, sourceIndex.column(), const_cast<VisitorTableModelRowData*>(row));
}

void VisitorTableSortFilterModel::sort(int column, Qt::SortOrder order)
{
    // There are no rows to arrange yet; the settings are kept for the rebuild in setSourceModel.
    if (sourceModel() == nullptr) {
        m_sortColumn = column;
        m_sortOrder = order;
        return;
    }
    // The settings change inside the layout change, so that views hear of it while the old order
    // still stands.
    changeLayout([&] {
        m_sortColumn = column;
        m_sortOrder = order;
        rebuild();
    });
}

bool VisitorTableSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    using namespace visitor_table_sort_filter_model_cpp;
    return accepts(rowDataOf(tableModel()->index(sourceRow, 0, sourceParent)));
}

bool VisitorTableSortFilterModel::accepts(const VisitorTableModelRowData& row) const
{
    // The setting is read on each call and not cached. With it off, every row passes; with it on,
    // the chat status alone decides.
    return !tableModel()->config()->showOnlyVisitorsInChat() || row.m_chatStatus != VisitorChatStatus::NotInChat;
}

bool VisitorTableSortFilterModel::lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const
{
    using namespace visitor_table_sort_filter_model_cpp;
    return lessThan(rowDataOf(sourceLeft), rowDataOf(sourceRight));
}

bool VisitorTableSortFilterModel::lessThan(const VisitorTableModelRowData& left,
                                           const VisitorTableModelRowData& right) const
{
    const int column = m_sortColumn;
    // Without a valid sort column no row is less than another, so isBefore falls through to the
    // arrival sequence.
    if (column < 0 || column >= VisitorTableColumn::ColumnsCount)
        return false;
    if (column == VisitorTableColumn::IpAddressColumn)
        return left.m_ipAddressSortKey < right.m_ipAddressSortKey;
    const TextSortKey leftKey = textSortKey(column, left);
    const TextSortKey rightKey = textSortKey(column, right);
    if (leftKey.rank != rightKey.rank)
        return leftKey.rank < rightKey.rank;
    return leftKey.text.compare(rightKey.text, Qt::CaseSensitive) < 0;
}

// The returned key views a string inside row, so it is valid only while that record lives and its
// text is unchanged. Callers use it at once or hand it on within the same pass.
VisitorTableSortFilterModel::TextSortKey VisitorTableSortFilterModel::textSortKey(int column,
                                                                                  const VisitorTableModelRowData& row)
{
    using namespace visitor_table_sort_filter_model_cpp;
    const QString& text = row.m_texts[column];
    switch (column) {
    case VisitorTableColumn::LocationColumn:
    case VisitorTableColumn::BrowserColumn:
    case VisitorTableColumn::OsColumn:
        // Empty cells first, by the text their visitor gives instead.
        if (!text.isEmpty())
            return {1, text};
        // An empty location with country code "DE" gets {0, "DE"} and comes before a filled cell
        // {1, "Austria"}, since rank is compared before text.
        return {0, emptyCellSortText(column, row)};
    case VisitorTableColumn::ChatStatusColumn:
        return {static_cast<quint64>(chatStatusRank(row.m_chatStatus)), QStringView()};
    case VisitorTableColumn::HitsColumn:
        // Numbers: the shorter first.
        return {static_cast<quint64>(text.size()), text};
    default:
        return {0, text};
    }
}

// Returns a reference, not a copy, because the sort key keeps a view of the string.
const QString& VisitorTableSortFilterModel::emptyCellSortText(int column, const VisitorTableModelRowData& row)
{
    if (column == VisitorTableColumn::LocationColumn)
        return row.m_countryCode;
    if (column == VisitorTableColumn::BrowserColumn)
        return row.m_browserName;
    return row.m_osName;
}

// Needs a valid sort column, which rebuild checks first, because the column indexes m_texts
// directly.
bool VisitorTableSortFilterModel::sortByKeys(std::vector<Row>* rows) const
{
    const int column = m_sortColumn;
    const int count = static_cast<int>(rows->size());
    VisitorTableSortKeys keys(count);
    for (int i = 0; i < count; ++i) {
        // The rows lie all over memory: their cells are fetched a few rows
        // ahead, so that several rows are on their way at once.
        constexpr int kAhead = 8;
        // Two stages are needed, as the second has to read the string object to learn where its
        // characters are. At i = 0 this asks for the string object of row 16 and the next step for
        // the characters of row 8, whose object was requested eight rounds earlier.
        if (i + 2 * kAhead < count)
            __builtin_prefetch(&rows->at(static_cast<std::size_t>(i + 2 * kAhead))->m_texts[column]);
        if (i + kAhead < count)
            __builtin_prefetch(rows->at(static_cast<std::size_t>(i + kAhead))->m_texts[column].constData());
        const VisitorTableModelRowData& row = *rows->at(static_cast<std::size_t>(i));
        if (column == VisitorTableColumn::IpAddressColumn) {
            // Other addresses rank with every IPv6 address, which no key can
            // tell; the rows are compared themselves then.
            if (row.m_ipAddressSortKey.m_kind == IpAddressSortKey::OtherAddress)
                return false;
            keys.setKey(i, row.m_ipAddressSortKey.m_kind, row.m_ipAddressSortKey.m_bytes);
        } else {
            const TextSortKey key = textSortKey(column, row);
            keys.setKey(i, key.rank, key.text);
        }
    }
    // order[i] is the arrival index of the row that belongs at i. The copy is needed because
    // writing in place would overwrite rows still to be read: with order {1, 0}, the first write
    // would lose row 0.
    const std::vector<Row> unsorted = *rows;
    const std::vector<int> order = keys.order(m_sortOrder);
    for (int i = 0; i < count; ++i)
        (*rows)[static_cast<std::size_t>(i)] = unsorted[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
    return true;
}

// Descending order swaps the operands of lessThan but not the sequence comparison, so equal rows
// keep their arrival order both ways. Hits 5, 7, 5 arriving in that order show descending as 7,
// first 5, second 5. The sequence also settles every tie in the key, which the binary search in
// placeFor depends on.
bool VisitorTableSortFilterModel::isBefore(Row left, Row right) const
{
    if (m_sortOrder == Qt::AscendingOrder ? lessThan(*left, *right) : lessThan(*right, *left))
        return true;
    if (m_sortOrder == Qt::AscendingOrder ? lessThan(*right, *left) : lessThan(*left, *right))
        return false;
    return left->m_sequence < right->m_sequence;
}

// The row has to be in the order, otherwise its position is -1 and the neighbour lookup is out of
// range. A missing neighbour at either end counts as in order.
bool VisitorTableSortFilterModel::isInPlace(Row row) const
{
    const int position = m_order.positionOf(row);
    return (position == 0 || isBefore(m_order.at(position - 1), row))
        && (position + 1 == m_order.count() || isBefore(row, m_order.at(position + 1)));
}

// Sends no signals of its own, so callers wrap it in a model reset or a layout change. The result
// has to agree with isBefore, or later single insertions would search an order that is not sorted
// their way.
void VisitorTableSortFilterModel::rebuild()
{
    const VisitorTableModel* model = tableModel();
    std::vector<Row> rows;
    rows.reserve(model->rowCount());
    for (const Row row : model->rows()) {
        if (accepts(*row))
            rows.push_back(row);
    }
    // The model's rows come in arrival order, which a stable sort keeps
    // among equal rows. Without a sort column, all rows are equal.
    const bool hasSortColumn = m_sortColumn >= 0 && m_sortColumn < VisitorTableColumn::ColumnsCount;
    // When the keys cannot express the order, rows is still in arrival order, so the stable sort
    // starts from the right sequence. Descending swaps the operands instead of reversing the
    // result, which would also reverse equal rows.
    if (hasSortColumn && !sortByKeys(&rows)) {
        if (m_sortOrder == Qt::AscendingOrder)
            std::stable_sort(rows.begin(), rows.end(), [this](Row a, Row b) { return lessThan(*a, *b); });
        else
            std::stable_sort(rows.begin(), rows.end(), [this](Row a, Row b) { return lessThan(*b, *a); });
    }
    m_order.assign(rows);
}

// A binary search, so the rows in the order must be sorted by their current values. One whose key
// has changed and that has not been moved yet could send the search the wrong way.
int VisitorTableSortFilterModel::placeFor(Row row) const
{
    return m_order.lowerBound(row, [this](Row a, Row b) { return isBefore(a, b); });
}

void VisitorTableSortFilterModel::changeLayout(const std::function<void()>& change)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal, since views may create persistent indexes in response to it.
    const QModelIndexList before = persistentIndexList();
    QList<Row> rows;
    rows.reserve(before.size());
    // The records are noted before the change because the positions in these indexes mean nothing
    // afterwards.
    for (const QModelIndex& index : before)
        rows.append(static_cast<Row>(index.internalPointer()));
    change();
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i) {
        const int position = m_order.positionOf(rows.at(i));
        // Both lists must match entry by entry. A record no longer in the order gets an invalid
        // index, which drops the persistent one.
        after.append(position < 0 ? QModelIndex()
                                  : createIndex(position, before.at(i).column(),
                                                const_cast<VisitorTableModelRowData*>(rows.at(i))));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The rows must not be shown yet. Gaps are all computed before the first insertion and so refer to
// the old positions; inserted shifts them. Gaps 2, 2 and 5 give a run at 2 to 3, then one at 5 + 2
// = 7.
void VisitorTableSortFilterModel::showRows(const QList<Row>& rows)
{
    // Each row's gap among the rows already shown; rows that share a gap
    // come in order as one run.
    QList<std::pair<int, Row>> gaps;
    gaps.reserve(rows.size());
    for (Row row : std::as_const(rows))
        gaps.append({placeFor(row), row});
    std::sort(gaps.begin(), gaps.end(), [this](const std::pair<int, Row>& a, const std::pair<int, Row>& b) {
        return a.first != b.first ? a.first < b.first : isBefore(a.second, b.second);
    });
    int inserted = 0;
    for (qsizetype run = 0; run < gaps.size();) {
        qsizetype end = run + 1;
        while (end < gaps.size() && gaps.at(end).first == gaps.at(run).first)
            ++end;
        const int first = gaps.at(run).first + inserted;
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(end - run) - 1);
        for (qsizetype i = run; i < end; ++i)
            m_order.insert(first + static_cast<int>(i - run), gaps.at(i).second);
        endInsertRows();
        inserted += static_cast<int>(end - run);
        run = end;
    }
}

// Every row has to be shown. Positions 7, 5, 4 give the runs 7 to 7 and 4 to 5; going from the
// back leaves the positions still to be handled valid. Works by position only, so rows whose sort
// values have changed do not disturb it.
void VisitorTableSortFilterModel::hideRows(const QList<Row>& rows)
{
    QList<int> positions;
    positions.reserve(rows.size());
    for (Row row : rows)
        positions.append(m_order.positionOf(row));
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    // Runs of neighbouring rows leave at once, from the last.
    for (qsizetype run = 0; run < positions.size();) {
        qsizetype end = run + 1;
        while (end < positions.size() && positions.at(end) == positions.at(end - 1) - 1)
            ++end;
        const int last = positions.at(run);
        const int first = positions.at(end - 1);
        beginRemoveRows(QModelIndex(), first, last);
        // Backwards for the same reason: removing a row shifts only those behind it.
        for (int position = last; position >= first; --position)
            m_order.remove(m_order.at(position));
        endRemoveRows();
        run = end;
    }
}

void VisitorTableSortFilterModel::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    QList<Row> rows;
    for (int sourceRow = first; sourceRow <= last; ++sourceRow) {
        const Row row = tableModel()->rowData(sourceRow);
        if (accepts(*row))
            rows.append(row);
    }
    showRows(rows);
}

// Runs while the source still has the rows, so their records can be looked up and taken out before
// they go.
void VisitorTableSortFilterModel::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    QList<Row> rows;
    for (int sourceRow = first; sourceRow <= last; ++sourceRow) {
        const Row row = tableModel()->rowData(sourceRow);
        // Asks the order instead of the filter, because what counts is whether the row is shown
        // now.
        if (m_order.contains(row))
            rows.append(row);
    }
    hideRows(rows);
}

void VisitorTableSortFilterModel::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                                const QList<int>& roles)
{
    using namespace visitor_table_sort_filter_model_cpp;
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    const auto touches = [&](int column) { return topLeft.column() <= column && column <= bottomRight.column(); };
    // The chat status column counts whatever the sort column is, since the filter reads the
    // status. With no sort column, m_sortColumn is -1 and touches no range. Moving comes before
    // the announcement below, which needs the final positions.
    if (canReorder(roles) && (touches(m_sortColumn) || touches(VisitorTableColumn::ChatStatusColumn)))
        putInPlace(topLeft.row(), bottomRight.row());
    if (m_order.count() == 0)
        return;
    if (topLeft.row() == bottomRight.row()) {
        const QModelIndex left = mapFromSource(topLeft);
        if (left.isValid())
            emit dataChanged(left, index(left.row(), bottomRight.column()), roles);
        return;
    }
    // Neighbouring source rows may be scattered in the shown order, so the changed columns are
    // announced for all shown rows.
    emit dataChanged(index(0, topLeft.column()), index(m_order.count() - 1, bottomRight.column()), roles);
}

void VisitorTableSortFilterModel::putInPlace(int firstSourceRow, int lastSourceRow)
{
    QList<Row> leaving;
    QList<Row> staying;
    QList<Row> coming;
    for (int sourceRow = firstSourceRow; sourceRow <= lastSourceRow; ++sourceRow) {
        const Row row = tableModel()->rowData(sourceRow);
        const bool shown = m_order.contains(row);
        // Shown and accepted disagree when the row has to leave or come. A row that is neither
        // shown nor accepted lands in no list.
        if (shown != accepts(*row))
            (shown ? leaving : coming).append(row);
        else if (shown)
            staying.append(row);
    }
    // The order of the steps matters: showRows searches by sort value, so leaving rows must be
    // gone and staying ones back in place before it runs.
    hideRows(leaving);
    // The changed rows that stay are in order when each is in order with its
    // neighbours; otherwise all of them take their places again, inside one
    // layout change that keeps the current row and the selection.
    if (!std::all_of(staying.cbegin(), staying.cend(), [this](Row row) { return isInPlace(row); })) {
        changeLayout([&] {
            // All are removed before any is inserted, so that each placeFor searches only rows
            // that are already in order.
            for (Row row : std::as_const(staying))
                m_order.remove(row);
            for (Row row : std::as_const(staying))
                m_order.insert(placeFor(row), row);
        });
    }
    showRows(coming);
}

void VisitorTableSortFilterModel::onModelAboutToBeReset()
{
    beginResetModel();
    // Cleared inside the reset, so that no record pointer of the old content is kept while the
    // source replaces its rows.
    m_order.clear();
}

void VisitorTableSortFilterModel::onModelReset()
{
    rebuild();
    // Closes the reset opened in onModelAboutToBeReset; the two have to come in pairs.
    endResetModel();
}

const Visitor* VisitorTableSortFilterModel::visitorAt(const QModelIndex& sourceIndex) const
{
    using namespace visitor_table_sort_filter_model_cpp;
    const auto* model = tableModel();
    if (const Visitor* visitor = model->visitorAt(sourceIndex.row()))
        return visitor;
    // Falls back to the empty record when the index carries none, so the message can still be
    // written. A source row that is hidden is logged with sort model row -1.
    const qint64 visitorId = rowDataOf(sourceIndex).m_visitorId;
    qCritical().noquote() << QStringLiteral("\n\tSource model returned NULL visitor for row %1 of %2 (sort model row "
                                            "%3 of %4)\n\tIs visitor (id=%5) in Model: %6")
                                 .arg(sourceIndex.row())
                                 .arg(model->rowCount())
                                 .arg(mapFromSource(sourceIndex).row())
                                 .arg(rowCount())
                                 .arg(visitorId)
                                 .arg(model->model()->visitorPool()->containsVisitor(visitorId) ? 1 : 0);
    // One static object shared by all such calls, so the returned pointer stays valid and must not
    // be deleted by the caller.
    static const Visitor emptyVisitor{VisitorSnapshot()};
    return &emptyVisitor;
}

} // namespace visitor_list_view_impl
