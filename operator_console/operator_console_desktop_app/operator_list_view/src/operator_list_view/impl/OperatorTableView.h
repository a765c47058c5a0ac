#pragma once

#include "view_commons/StyledTableView.h"

class Model;
class Operator;
class Profile;
class ProfileUpdatedEvent;

namespace operator_list_view_impl {

class OperatorTableModel;

// The table of the operator list: the operator table model, columns shown
// by the profile's settings, the header layout kept per profile, the
// selection kept on its operator across the model's resets.
class OperatorTableView : public StyledTableView
{
    Q_OBJECT

public:
    OperatorTableView(Profile* profile, Model* model, QWidget* parent);

    OperatorTableModel* tableModel() const { return m_model; }
    Operator* selectedOperator() const;
    // Hides the column and records that in the settings.
    void hideTableColumn(int column);
    int contextMenuColumn() const { return m_contextMenuColumn; }

    void applyColumnVisibility();
    void restoreHeaderState();
    void saveHeaderState();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int firstSelectedRow() const;
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    Profile* m_profile;
    OperatorTableModel* m_model;
    qint64 m_selectedOperatorNumber = -1;
    int m_contextMenuColumn = 0;
};

} // namespace operator_list_view_impl
