#pragma once

#include "model_core/model_entities/WebPage.h"

#include <QAbstractTableModel>
#include <QList>

class Model;
class ModelEvent;
class QAbstractItemView;

namespace visitor_navigations_view_impl {

// The navigation table's rows: one per page of one visitor (page number,
// enter time, duration, location), sorted by any column. It copies the pages
// when given a visitor and then merges the visitor's updates: removed pages
// go in contiguous runs, changed pages are replaced in place or moved to
// their sorted place, new pages are inserted there, so that the view keeps
// its selection and scroll position. Its parent must be the table view.
class VisitorNavigationTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        IndexColumn = 0,
        EnterTimeColumn = 1,
        DurationColumn = 2,
        LocationColumn = 3,
        ColumnCount = 4
    };

    VisitorNavigationTableModel(Model* model, QAbstractItemView* parent);

    // Reloads unless the id is the one shown.
    void setVisitor(qint64 visitorId);
    qint64 visitorId() const { return m_visitorId; }
    void setHoveredIndex(const QModelIndex& index);
    // The page shown in a row (the null page outside the rows).
    WebPage pageAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order) override;

public slots:
    void onModelEvent(const ModelEvent& modelEvent);

private:
    void reload();
    void mergePages(const QList<WebPage>& pages);
    void removePages(const QList<WebPage>& pages);
    void updatePages(const QList<WebPage>& pages);
    void addPages(const QList<WebPage>& pages);
    int rowByPageIndex(int pageIndex) const;
    // The rows whose pages sort neither before nor after the page: [first, second).
    QPair<int, int> sortedRowRange(const WebPage& page) const;
    qsizetype pageInsertPosition(const WebPage& page) const;
    bool lessThan(const WebPage& a, const WebPage& b) const;
    void sortRowOrder();
    void forgetHoverBeyondRows();

    Model* m_model;
    QAbstractItemView* m_view;
    qint64 m_visitorId = 0;
    QList<WebPage> m_pages;
    QList<int> m_rowOrder;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QModelIndex m_hoveredIndex;
};

} // namespace visitor_navigations_view_impl
