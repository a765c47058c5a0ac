/*
 * Hands out either variant as a plain VisitorNavigationsView, so callers need no impl header; the
 * widget belongs to the given parent, and a caller passing null has to delete it.
 */
#include "visitor_navigations_view/VisitorNavigationsView.h"

#include "visitor_navigations_view/impl/VisitorNavigationListViewImpl.h"
#include "visitor_navigations_view/impl/VisitorNavigationTableViewImpl.h"

VisitorNavigationsView* VisitorNavigationsView::createTableView(Profile* profile, Model* model, QWidget* parent)
{
    return new visitor_navigations_view_impl::VisitorNavigationTableViewImpl(profile, model, parent);
}

VisitorNavigationsView* VisitorNavigationsView::createListView(Model* model, QWidget* parent)
{
    return new visitor_navigations_view_impl::VisitorNavigationListViewImpl(model, parent);
}

VisitorNavigationsView::VisitorNavigationsView(QWidget* parent)
    : QWidget(parent)
{
}
