/*
 * Two lists carry the state: m_pages holds the copied pages in page index order, and m_rowOrder
 * holds, for each row, a position in m_pages, ordered by the sort column and direction. Sorting
 * rearranges m_rowOrder alone, while merging needs both orders intact, since it walks m_pages by
 * index and finds rows by binary search through m_rowOrder. Model events for the shown visitor
 * lead to mergePages, and setVisitor with another id leads to a full reset. Each insertion or
 * removal has to change both lists between the matching begin and end calls.
 */
#include "visitor_navigations_view/impl/VisitorNavigationTableModel.h"

#include "visitor_navigations_view/impl/VisitorNavigationsPhrases.h"

#include "qtaux_gui/MPalette.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/VisitorModelEvents.h"
#include "qtaux_core/prime/Saturating.h"
#include "qtaux_core/time/TimeUtil.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QItemSelectionModel>
#include <QLocale>

#include <algorithm>

namespace visitor_navigations_view_impl {

namespace visitor_navigation_table_model_cpp {

    bool byPageIndex(const WebPage& a, const WebPage& b)
    {
        return a.index() < b.index();
    }

    // Both times come from the server: a difference beyond 64 bits stops at
    // its end, so the longest and the most negative still sort last and first.
    qint64 durationOf(const WebPage& page)
    {
        return Saturating::sub(page.exitUtcMillis(), page.enterUtcMillis());
    }

} // namespace visitor_navigation_table_model_cpp

// The parent is kept a second time as m_view because data() takes the link colour from it and
// sort() its selection model. The table starts empty and stays so until setVisitor.
VisitorNavigationTableModel::VisitorNavigationTableModel(Model* model, QAbstractItemView* parent)
    : QAbstractTableModel(parent)
    , m_model(model)
    , m_view(parent)
{
    connect(m_model, &Model::modelEvent, this, &VisitorNavigationTableModel::onModelEvent);
}

void VisitorNavigationTableModel::setVisitor(qint64 visitorId)
{
    if (visitorId == m_visitorId)
        return;
    // The id is stored first because reload() looks the visitor up by it, and sets it back to 0
    // when the pool has no such visitor; a later call with the same id then tries again.
    m_visitorId = visitorId;
    reload();
}

void VisitorNavigationTableModel::setHoveredIndex(const QModelIndex& index)
{
    if (index == m_hoveredIndex)
        return;
    // The new index must be in place before either signal goes out, since a view answering
    // dataChanged reads m_hoveredIndex through data(). The old cell thereby loses its underline
    // and the new one gains it.
    const QModelIndex old = m_hoveredIndex;
    m_hoveredIndex = index;
    if (old.isValid() && old.column() == LocationColumn)
        emit dataChanged(old, old, {Qt::FontRole});
    if (index.isValid() && index.column() == LocationColumn)
        emit dataChanged(index, index, {Qt::FontRole});
}

WebPage VisitorNavigationTableModel::pageAt(int row) const
{
    if (row < 0 || row >= m_rowOrder.size())
        return WebPage();
    return m_pages.at(m_rowOrder.at(row));
}

int VisitorNavigationTableModel::rowCount(const QModelIndex&) const
{
    return int(m_pages.size());
}

int VisitorNavigationTableModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant VisitorNavigationTableModel::data(const QModelIndex& index, int role) const
{
    using namespace visitor_navigation_table_model_cpp;
    if (!index.isValid() || index.row() >= m_pages.size() || index.column() >= ColumnCount) {
        qCritical() << "Invalid index";
        return QVariant();
    }
    const WebPage& page = m_pages.at(m_rowOrder.at(index.row()));
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::UserRole:
        switch (column) {
        // Page indexes count from 0 and are shown from 1. Widening to 64 bits before the addition
        // lets the largest int, 2147483647, show as 2147483648 instead of overflowing.
        case IndexColumn: return qint64(page.index()) + 1;
        case EnterTimeColumn:
            return QLocale().toString(
                QDateTime::fromMSecsSinceEpoch(page.enterUtcMillis(), Qt::UTC).toLocalTime().time(),
                QLocale::LongFormat);
        // An exit before the enter time shows as no time at all; it still
        // sorts below zero.
        case DurationColumn:
            return TimeUtil::formatDuration(qMax<qint64>(0, durationOf(page)), QStringLiteral("hh:mm:ss"));
        default: return page.location();
        }
    case Qt::TextAlignmentRole:
        return column == LocationColumn ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (column == LocationColumn)
            return MPalette::fromObject(m_view)->link();
        return QVariant();
    case Qt::FontRole:
        if (column == LocationColumn && m_hoveredIndex.isValid() && m_hoveredIndex.row() == index.row()) {
            QFont font;
            font.setUnderline(true);
            return font;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant VisitorNavigationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case IndexColumn: return QString();
    case EnterTimeColumn: return VisitorNavigationsPhrases::enterTime();
    case DurationColumn: return VisitorNavigationsPhrases::duration();
    case LocationColumn: return VisitorNavigationsPhrases::location();
    default: return QVariant();
    }
}

bool VisitorNavigationTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (row < 0 || row >= m_pages.size() || count <= 0)
        return false;
    // Subtracting row from the size, instead of adding count to row, keeps a huge count from
    // overflowing. With 5 rows, row 3 and count 10, two rows go.
    count = std::min<int>(count, int(m_pages.size()) - row);
    // Neighbouring rows can lie anywhere in m_pages, so their positions are collected and sorted
    // before anything changes.
    QList<int> positions = m_rowOrder.mid(row, count);
    std::sort(positions.begin(), positions.end());
    beginRemoveRows(parent, row, row + count - 1);
    // Going from the highest position down keeps the remaining ones valid. With m_rowOrder 2,0,1,3
    // and the first two rows removed, positions 2 and then 0 go; the entries become 2,0,1,2 and
    // then 1,0,0,1, and dropping the first two leaves 0,1. Entries of the removed rows are
    // meaningless in between and vanish with the final remove.
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        m_pages.removeAt(*it);
        for (int& entry : m_rowOrder) {
            if (entry > *it)
                --entry;
        }
    }
    m_rowOrder.remove(row, count);
    endRemoveRows();
    forgetHoverBeyondRows();
    return true;
}

void VisitorNavigationTableModel::sort(int column, Qt::SortOrder order)
{
    QItemSelectionModel* selection = m_view->selectionModel();
    const QModelIndexList selected = selection ? selection->selectedIndexes() : QModelIndexList();
    const bool hadSelection = !selected.isEmpty();
    const int selectedColumn = hadSelection ? selected.first().column() : 0;
    // The selection is remembered by page index because row numbers change their meaning with the
    // sort.
    const int selectedPageIndex = hadSelection ? pageAt(selected.first().row()).index() : 0;

    emit layoutAboutToBeChanged();
    // The page of each persistent index, to find its row after the sort.
    const QModelIndexList persistent = persistentIndexList();
    // Positions in m_pages survive the sort, as only m_rowOrder is rearranged, so they link an
    // index's old row to its new one. A row outside the table gives -1 and ends as an invalid
    // index.
    QList<int> persistentPages;
    for (const QModelIndex& index : persistent)
        persistentPages.append(m_rowOrder.value(index.row(), -1));
    m_sortColumn = column;
    m_sortOrder = order;
    sortRowOrder();
    // This is the inverse of m_rowOrder: for the order 2,0,1 it holds 1,2,0, so position 2 is
    // found in row 0 without a search.
    QList<int> rowOfPosition(m_pages.size(), -1);
    for (int row = 0; row < m_rowOrder.size(); ++row)
        rowOfPosition[m_rowOrder.at(row)] = row;
    QModelIndexList moved;
    for (int i = 0; i < persistent.size(); ++i) {
        const int position = persistentPages.at(i);
        moved.append(position < 0 ? QModelIndex() : index(rowOfPosition.at(position), persistent.at(i).column()));
    }
    // Persistent indexes have to be moved before layoutChanged, because views and selection models
    // use theirs again once that signal arrives.
    changePersistentIndexList(persistent, moved);
    emit layoutChanged();

    if (!hadSelection || !selection)
        return;
    const int row = rowByPageIndex(selectedPageIndex);
    if (row >= 0)
        selection->select(index(row, selectedColumn), QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
}

void VisitorNavigationTableModel::onModelEvent(const ModelEvent& modelEvent)
{
    if (m_visitorId == 0 || modelEvent.type() != ModelEventType::VisitorPoolUpdatedModelEvent)
        return;
    const auto& event = static_cast<const VisitorPoolUpdatedModelEvent&>(modelEvent);
    for (const Visitor& deleted : event.deletedVisitors()) {
        if (deleted.visitorId() == m_visitorId) {
            // The rows stay as they are when the visitor is deleted; with the id at 0 later events
            // are ignored, and setVisitor with the old id loads afresh.
            m_visitorId = 0;
            return;
        }
    }
    // The event's old copies serve only to see whether this visitor was touched. The current pages
    // are read from the pool below.
    const bool isUpdated = std::any_of(event.oldUpdatedVisitors().cbegin(), event.oldUpdatedVisitors().cend(),
                                       [this](const Visitor& visitor) { return visitor.visitorId() == m_visitorId; });
    if (!isUpdated)
        return;
    if (const Visitor* visitor = m_model->visitorPool()->visitorByVisitorId(m_visitorId))
        mergePages(visitor->navigations().pages());
}

void VisitorNavigationTableModel::reload()
{
    using namespace visitor_navigation_table_model_cpp;
    beginResetModel();
    m_pages.clear();
    m_rowOrder.clear();
    if (const Visitor* visitor = m_model->visitorPool()->visitorByVisitorId(m_visitorId)) {
        m_pages = visitor->navigations().pages();
        // mergePages and pageInsertPosition rely on this order by page index, so the pages are
        // sorted whatever order they come in.
        std::sort(m_pages.begin(), m_pages.end(), byPageIndex);
        for (int position = 0; position < m_pages.size(); ++position)
            m_rowOrder.append(position);
        sortRowOrder();
    } else {
        m_visitorId = 0;
    }
    // This runs inside the reset, so the stale hover is gone before the view asks for data again.
    forgetHoverBeyondRows();
    endResetModel();
}

void VisitorNavigationTableModel::mergePages(const QList<WebPage>& pages)
{
    using namespace visitor_navigation_table_model_cpp;
    QList<WebPage> incoming = pages;
    std::sort(incoming.begin(), incoming.end(), byPageIndex);
    QList<WebPage> removed;
    QList<WebPage> changed;
    QList<WebPage> added;
    qsizetype oldAt = 0;
    qsizetype newAt = 0;
    // Both lists are sorted by page index and walked side by side, the smaller index deciding. Old
    // indexes 0,1,2 against incoming 1,2,3 give 0 as removed, 3 as added, and 1 and 2 as changed
    // if their contents differ. The differences are only collected here, because applying them
    // would alter m_pages under the loop.
    while (oldAt < m_pages.size() || newAt < incoming.size()) {
        if (oldAt == m_pages.size()) {
            added.append(incoming.at(newAt++));
        } else if (newAt == incoming.size()) {
            removed.append(m_pages.at(oldAt++));
        } else if (m_pages.at(oldAt).index() == incoming.at(newAt).index()) {
            if (m_pages.at(oldAt) != incoming.at(newAt))
                changed.append(incoming.at(newAt));
            ++oldAt;
            ++newAt;
        } else if (m_pages.at(oldAt).index() < incoming.at(newAt).index()) {
            removed.append(m_pages.at(oldAt++));
        } else {
            added.append(incoming.at(newAt++));
        }
    }
    removePages(removed);
    updatePages(changed);
    addPages(added);
}

void VisitorNavigationTableModel::removePages(const QList<WebPage>& pages)
{
    QList<int> rows;
    for (const WebPage& page : pages) {
        const int row = rowByPageIndex(page.index());
        if (row >= 0)
            rows.append(row);
    }
    // Rows are removed from the bottom up, so the rows still to go keep their numbers. Rows
    // 7,6,5,2 become two calls, removeRows(5, 3) and removeRows(2, 1), and the view gets one
    // notice per run.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    qsizetype runStart = 0;
    while (runStart < rows.size()) {
        qsizetype runEnd = runStart + 1;
        while (runEnd < rows.size() && rows.at(runEnd) == rows.at(runEnd - 1) - 1)
            ++runEnd;
        removeRows(rows.at(runEnd - 1), int(runEnd - runStart));
        runStart = runEnd;
    }
}

void VisitorNavigationTableModel::updatePages(const QList<WebPage>& pages)
{
    for (const WebPage& page : pages) {
        const int row = rowByPageIndex(page.index());
        if (row < 0)
            continue;
        const int position = m_rowOrder.at(row);
        // The search has to come before the new page is stored: m_rowOrder is sorted by the old
        // values, and a changed one in its midst could mislead the binary search.
        const auto [lo, hi] = sortedRowRange(page);
        // The place is kept if the new page fits directly before or after its own old entry, or if
        // its row is among equal pages or just above them. This also rules out lo equal to row or
        // row + 1, destinations that beginMoveRows refuses.
        const bool keepsPlace = lo == hi ? (lo == row || lo == row + 1) : (lo <= row + 1 && row < hi);
        if (keepsPlace) {
            m_pages[position] = page;
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1),
                             {Qt::DisplayRole, Qt::ToolTipRole, Qt::UserRole});
            continue;
        }
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), lo);
        // beginMoveRows counts the destination with the row still in its old place, while
        // QList::move wants the final index. Moving row 1 before row 4 therefore ends at 3,
        // whereas moving upwards needs no correction.
        m_rowOrder.move(row, lo < row ? lo : lo - 1);
        m_pages[position] = page;
        endMoveRows();
    }
}

void VisitorNavigationTableModel::addPages(const QList<WebPage>& pages)
{
    for (const WebPage& page : pages) {
        // Position and row are both found before the insertion, while the two lists still agree.
        const qsizetype position = pageInsertPosition(page);
        const int row = sortedRowRange(page).first;
        beginInsertRows(QModelIndex(), row, row);
        m_pages.insert(position, page);
        // Pages from the insertion point on have moved by one, and their entries follow. With
        // m_rowOrder 2,0,1 and a page going to position 1 and row 3, the entries become 3,0,2 and
        // then 3,0,2,1.
        for (int& entry : m_rowOrder) {
            if (entry >= position)
                ++entry;
        }
        m_rowOrder.insert(row, int(position));
        endInsertRows();
    }
}

// Rows follow the sort column and not the page index, so this has to be a linear scan. It returns
// -1 if no row shows the page.
int VisitorNavigationTableModel::rowByPageIndex(int pageIndex) const
{
    for (int row = 0; row < m_rowOrder.size(); ++row) {
        if (m_pages.at(m_rowOrder.at(row)).index() == pageIndex)
            return row;
    }
    return -1;
}

// This is valid only while m_rowOrder is sorted by lessThan. For ascending durations 10,20,20,30 a
// page of 20 gives {1, 3}, and one of 25 gives the empty range {3, 3}, its insertion row.
QPair<int, int> VisitorNavigationTableModel::sortedRowRange(const WebPage& page) const
{
    const auto lower = std::lower_bound(m_rowOrder.cbegin(), m_rowOrder.cend(), page,
                                        [this](int position, const WebPage& p) { return lessThan(m_pages.at(position), p); });
    const auto upper = std::upper_bound(lower, m_rowOrder.cend(), page,
                                        [this](const WebPage& p, int position) { return lessThan(p, m_pages.at(position)); });
    return {int(lower - m_rowOrder.cbegin()), int(upper - m_rowOrder.cbegin())};
}

qsizetype VisitorNavigationTableModel::pageInsertPosition(const WebPage& page) const
{
    using namespace visitor_navigation_table_model_cpp;
    return std::lower_bound(m_pages.cbegin(), m_pages.cend(), page, byPageIndex) - m_pages.cbegin();
}

bool VisitorNavigationTableModel::lessThan(const WebPage& a, const WebPage& b) const
{
    using namespace visitor_navigation_table_model_cpp;
    // Descending order swaps the operands instead of negating the result, so equal pages are still
    // not less than each other, which std::sort and the binary searches require.
    const WebPage& first = m_sortOrder == Qt::AscendingOrder ? a : b;
    const WebPage& second = m_sortOrder == Qt::AscendingOrder ? b : a;
    switch (m_sortColumn) {
    case IndexColumn: return first.index() < second.index();
    case EnterTimeColumn: return first.enterUtcMillis() < second.enterUtcMillis();
    case DurationColumn: return durationOf(first) < durationOf(second);
    case LocationColumn: return first.location() < second.location();
    default: return false;
    }
}

// No signal is sent from here; callers wrap it in a layout change or a reset. Pages with equal
// keys may come out in any order, as std::sort is not stable.
void VisitorNavigationTableModel::sortRowOrder()
{
    std::sort(m_rowOrder.begin(), m_rowOrder.end(),
              [this](int a, int b) { return lessThan(m_pages.at(a), m_pages.at(b)); });
}

void VisitorNavigationTableModel::forgetHoverBeyondRows()
{
    // An invalid index has row -1 and passes untouched.
    if (m_hoveredIndex.row() >= m_pages.size())
        m_hoveredIndex = QModelIndex();
}

} // namespace visitor_navigations_view_impl
