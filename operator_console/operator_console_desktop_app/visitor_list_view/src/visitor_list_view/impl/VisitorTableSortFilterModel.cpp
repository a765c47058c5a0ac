#include "visitor_list_view/impl/VisitorTableSortFilterModel.h"

#include "visitor_list_view/impl/VisitorTableModel.h"

#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_entities/VisitorSnapshot.h"

#include <QDebug>

namespace visitor_list_view_impl {

namespace visitor_table_sort_filter_model_cpp {

const VisitorTableModelRowData& rowDataOf(const QModelIndex& index)
{
    static const VisitorTableModelRowData emptyRowData;
    const auto* rowData = static_cast<const VisitorTableModelRowData*>(index.internalPointer());
    return rowData != nullptr ? *rowData : emptyRowData;
}

int chatStatusRank(VisitorChatStatus status)
{
    static const int ranks[] = {0, 3, 2, 1};
    const int value = status.value();
    return value >= 0 && value < 4 ? ranks[value] : 0;
}

} // namespace visitor_table_sort_filter_model_cpp

using namespace visitor_table_sort_filter_model_cpp;

VisitorTableSortFilterModel::VisitorTableSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool VisitorTableSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* model = static_cast<const VisitorTableModel*>(sourceModel());
    if (!model->config()->showOnlyVisitorsInChat())
        return true;
    return rowDataOf(model->index(sourceRow, 0, sourceParent)).m_chatStatus != VisitorChatStatus::NotInChat;
}

bool VisitorTableSortFilterModel::filterAcceptsColumn(int, const QModelIndex&) const
{
    return true;
}

bool VisitorTableSortFilterModel::lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const
{
    const int column = sortColumn();
    if (column < 0 || column >= VisitorTableColumn::ColumnsCount)
        return false;
    const VisitorTableModelRowData& left = rowDataOf(sourceLeft);
    const VisitorTableModelRowData& right = rowDataOf(sourceRight);
    const QString& leftText = left.m_texts[column];
    const QString& rightText = right.m_texts[column];
    const auto textLess = [this](const QString& a, const QString& b) {
        return QString::compare(a, b, sortCaseSensitivity()) < 0;
    };
    switch (column) {
    case VisitorTableColumn::LocationColumn:
    case VisitorTableColumn::BrowserColumn:
    case VisitorTableColumn::OsColumn: {
        if (!leftText.isEmpty() || !rightText.isEmpty())
            return textLess(leftText, rightText);
        const Visitor* leftVisitor = visitorAt(sourceLeft);
        const Visitor* rightVisitor = visitorAt(sourceRight);
        if (column == VisitorTableColumn::LocationColumn)
            return textLess(leftVisitor->geoLocationInfo().countryCode(),
                            rightVisitor->geoLocationInfo().countryCode());
        if (column == VisitorTableColumn::BrowserColumn)
            return textLess(leftVisitor->userAgentSummary().browserDisplayText(),
                            rightVisitor->userAgentSummary().browserDisplayText());
        return textLess(leftVisitor->userAgentSummary().osDisplayText(),
                        rightVisitor->userAgentSummary().osDisplayText());
    }
    case VisitorTableColumn::IpAddressColumn:
        return left.m_ipAddressSortKey < right.m_ipAddressSortKey;
    case VisitorTableColumn::ChatStatusColumn:
        return chatStatusRank(left.m_chatStatus) < chatStatusRank(right.m_chatStatus);
    case VisitorTableColumn::HitsColumn:
        if (leftText.size() != rightText.size())
            return leftText.size() < rightText.size();
        return textLess(leftText, rightText);
    default:
        return textLess(leftText, rightText);
    }
}

const Visitor* VisitorTableSortFilterModel::visitorAt(const QModelIndex& sourceIndex) const
{
    const auto* model = static_cast<const VisitorTableModel*>(sourceModel());
    if (const Visitor* visitor = model->visitorAt(sourceIndex.row()))
        return visitor;
    const qint64 visitorId = rowDataOf(sourceIndex).m_visitorId;
    qCritical().noquote() << QStringLiteral("\n\tSource model returned NULL visitor for row %1 of %2 (sort model row "
                                            "%3 of %4)\n\tIs visitor (id=%5) in Model: %6")
                                 .arg(sourceIndex.row())
                                 .arg(model->rowCount())
                                 .arg(mapFromSource(sourceIndex).row())
                                 .arg(rowCount())
                                 .arg(visitorId)
                                 .arg(model->model()->visitorPool()->containsVisitor(visitorId) ? 1 : 0);
    static const Visitor emptyVisitor{VisitorSnapshot()};
    return &emptyVisitor;
}

} // namespace visitor_list_view_impl
