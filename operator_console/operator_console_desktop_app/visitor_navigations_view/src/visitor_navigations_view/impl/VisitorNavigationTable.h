#pragma once

#include "view_commons/StyledTableView.h"

class Model;
class Profile;

namespace visitor_navigations_view_impl {

class VisitorNavigationTableModel;

// The navigation table: whole-row selection, sorting by header clicks, the
// header layout kept per profile, and the location column as links (the
// pointing hand and an underline over it, a click opens the page).
class VisitorNavigationTable : public StyledTableView
{
    Q_OBJECT

public:
    VisitorNavigationTable(Profile* profile, Model* model, QWidget* parent);

    void setVisitor(qint64 visitorId);
    VisitorNavigationTableModel* tableModel() const { return m_model; }

public slots:
    void saveHeaderState();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void restoreHeaderState();
    void openPage(const QModelIndex& index);

    Profile* m_profile;
    VisitorNavigationTableModel* m_model;
};

} // namespace visitor_navigations_view_impl
