#pragma once

#include "visitor_navigations_view/VisitorNavigationsView.h"

namespace visitor_navigations_view_impl {

class VisitorNavigationTable;

// The table variant: the navigation table filling the view.
class VisitorNavigationTableViewImpl : public VisitorNavigationsView
{
    Q_OBJECT

public:
    VisitorNavigationTableViewImpl(Profile* profile, Model* model, QWidget* parent);

    void setVisitor(qint64 visitorId) override;

    VisitorNavigationTable* table() const { return m_table; }

private:
    VisitorNavigationTable* m_table;
};

} // namespace visitor_navigations_view_impl
