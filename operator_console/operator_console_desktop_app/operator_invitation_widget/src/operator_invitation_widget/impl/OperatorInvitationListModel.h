#pragma once

#include <QAbstractItemModel>
#include <QList>

class ModelEvent;
class Operator;
class QWidget;
class ViewContext;

namespace operator_invitation_widget_impl {

// The operators who can be offered an invitation: online or away, with a
// session, not the logged-in operator; five columns of data and a sixth
// that holds the row's button. Rebuilt on every pool update.
class OperatorInvitationListModel : public QAbstractItemModel
{
public:
    enum Column
    {
        StatusColumn,
        NickNameColumn,
        FullNameColumn,
        DepartmentsColumn,
        RoomsColumn,
        ButtonColumn,
        ColumnCount
    };

    OperatorInvitationListModel(ViewContext* viewContext, QWidget* listView);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    Operator* operatorAt(int row) const;

private:
    void rebuild();
    void sortOperators();
    void onModelEvent(const ModelEvent& event);

    ViewContext* m_viewContext;
    QWidget* m_listView;
    QList<Operator*> m_operators;
    int m_sortColumn = 1;
    int m_sortOrder = Qt::AscendingOrder;
};

} // namespace operator_invitation_widget_impl
