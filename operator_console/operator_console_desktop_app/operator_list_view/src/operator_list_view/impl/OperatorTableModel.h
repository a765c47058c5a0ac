#pragma once

#include "operator_list_view/OperatorColumnTexts.h"

#include <QAbstractItemModel>
#include <QList>

class Model;
class ModelEvent;
class Operator;
class Profile;
class ProfileUpdatedEvent;

namespace operator_list_view_impl {

// The operator list's table: the pool's operators, filtered by the
// profile's offline setting and sorted by one column, as six columns.
// Holds pointers into the pool, each with its operator number beside it,
// and rebuilds the whole list inside one reset on every pool update, sort
// and profile update.
class OperatorTableModel : public QAbstractItemModel
{
public:
    using Column = OperatorColumnTexts::Column;
    using enum OperatorColumnTexts::Column;

    OperatorTableModel(Profile* profile, Model* model, QWidget* parent);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    Operator* operatorAt(int row) const;
    // The number of the operator listed at the row, read without touching
    // the operator: valid also while a reset after a pool change begins.
    // -1 outside the list.
    qint64 operatorNumberAt(int row) const;
    int rowOfOperatorNumber(qint64 operatorNumber) const;

    void updateSortedOperatorList();

private:
    struct Entry
    {
        Operator* op;
        qint64 operatorNumber;
    };

    QString sortKey(const Operator& op) const;
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    QWidget* m_parentWidget;
    Profile* m_profile;
    Model* m_model;
    int m_sortColumn = 0;
    int m_sortOrder = Qt::AscendingOrder;
    QList<Entry> m_sortedOperators;
};

} // namespace operator_list_view_impl
