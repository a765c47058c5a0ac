#pragma once

#include "visitor_details_view/VisitorDetailsView.h"

#include "view_commons/StyledTableView.h"

#include <optional>

class ProfileUpdatedEvent;
class ViewContext;
class Visitor;

namespace visitor_list_view_impl {

class VisitorListToolTip;
class VisitorTableModel;
class VisitorTableSortFilterModel;

// The table of the visitors on the site: the visitor table model behind a
// sorting and filtering proxy, columns shown by the profile's settings, the
// header layout kept per profile, clicks on links and on "My room" cells.
class VisitorTableView : public StyledTableView
{
    Q_OBJECT

public:
    VisitorTableView(ViewContext* viewContext, QWidget* parent);
    ~VisitorTableView() override;

    const Visitor* visitorAt(const QModelIndex& index) const;
    const Visitor* currentVisitor() const;
    // Asked for before the model has its rows, the visitor is made current,
    // and scrolled to, once they come.
    void setCurrentVisitor(qint64 visitorId);
    void scrollToCurrentVisitor();
    void hideTableColumn(int column);
    void freezeUnfreezeVisitorList(bool isFreeze);
    bool isVisitorListFrozen() const;
    void find(const QString& text, Qt::CaseSensitivity cs);

    void restoreHeaderState();
    void saveHeaderState();
    void applyColumnVisibility();

    VisitorTableModel* tableModel() const { return m_model; }
    VisitorListToolTip* toolTip() const { return m_toolTip; }
    VisitorTableSortFilterModel* proxyModel() const;

signals:
    void showPopupFindDialog();
    void showDetailsDialog(VisitorDetailsView::TypeVisitorDetailsTab tab);
    void signalFreezeUnfreezeVisitorList(bool isFreeze);
    void currentModelIndexChanged();

public slots:
    void createHeaderViewChangeWatcher();
    void onProfileUpdated(const ProfileUpdatedEvent& profileUpdatedEvent);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void setModel(QAbstractItemModel* model) override;

private:
    bool isLinkCell(const QModelIndex& index) const;
    void onModelReset();

    ViewContext* m_viewContext;
    VisitorTableModel* m_model;
    // A top-level window of its own, deleted with the view.
    VisitorListToolTip* m_toolTip = nullptr;
    std::optional<qint64> m_pendingCurrentVisitorId;
};

} // namespace visitor_list_view_impl
