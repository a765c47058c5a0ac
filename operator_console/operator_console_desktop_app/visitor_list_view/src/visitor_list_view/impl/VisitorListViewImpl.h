#pragma once

#include "visitor_list_view/VisitorListView.h"

#include "visitor_details_view/VisitorDetailsView.h"
#include "visitor_details_view/VisitorDetailsWindow.h"

#include <QPointer>

namespace visitor_list_view_impl {

class Actions;
class FindDialog;
class ToolBar;
class VisitorTableView;

// The visitor list: tool bar over the table, the find dialog, the context
// menus and the visitor details window.
class VisitorListViewImpl : public VisitorListView
{
    Q_OBJECT

public:
    VisitorListViewImpl(ViewContext* viewContext, QWidget* parent);

    void showVisitorDetails(qint64 visitorId) override;
    void showFindDialog() override;
    void setCurrentVisitor(qint64 visitorId) override;
    void scrollToCurrentVisitor() override;

    VisitorTableView* tableView() const { return m_tableView; }
    Actions* actions() const { return m_actions; }
    ToolBar* toolBar() const { return m_toolBar; }
    FindDialog* findDialog() const { return m_findDialog; }
    VisitorDetailsWindow* visitorDetailsWindow() const { return m_visitorDetailsWindow; }

public slots:
    void onShowDetailsDialog(VisitorDetailsView::TypeVisitorDetailsTab tab);
    void onCustomContextMenuRequested(const QPoint& pos);

private:
    // The details window, made on first use.
    VisitorDetailsWindow* detailsWindow();

    ViewContext* m_viewContext;
    VisitorTableView* m_tableView;
    Actions* m_actions;
    ToolBar* m_toolBar;
    FindDialog* m_findDialog;
    QPointer<VisitorDetailsWindow> m_visitorDetailsWindow;
};

} // namespace visitor_list_view_impl
