/*
 * Fills the view with one VisitorNavigationTable in a layout without margins and hands visitor ids
 * on to it; the table is a child widget, so Qt deletes it together with the view.
 */
#include "visitor_navigations_view/impl/VisitorNavigationTableViewImpl.h"

#include "visitor_navigations_view/impl/VisitorNavigationTable.h"

#include <QBoxLayout>

namespace visitor_navigations_view_impl {

VisitorNavigationTableViewImpl::VisitorNavigationTableViewImpl(Profile* profile, Model* model, QWidget* parent)
    : VisitorNavigationsView(parent)
    , m_table(new VisitorNavigationTable(profile, model, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 0);
}

void VisitorNavigationTableViewImpl::setVisitor(qint64 visitorId)
{
    m_table->setVisitor(visitorId);
}

} // namespace visitor_navigations_view_impl
