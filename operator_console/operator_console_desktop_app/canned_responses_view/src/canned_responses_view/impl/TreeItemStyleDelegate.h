#pragma once

#include <QStyledItemDelegate>

namespace canned_responses_view_impl {

class CannedResponsesTreeView;

// Paints the folder and title rows of the canned responses tree: the
// highlight of the state, the row's picture indented by its depth and the
// elided text. Text rows are left to their widgets.
class TreeItemStyleDelegate : public QStyledItemDelegate
{
public:
    explicit TreeItemStyleDelegate(CannedResponsesTreeView* tree);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CannedResponsesTreeView* m_tree;
};

} // namespace canned_responses_view_impl
