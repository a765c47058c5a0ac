#pragma once

#include "canned_responses_view/CannedResponsesView.h"

#include <QSize>
#include <QStringList>

class ModelEvent;
class QLabel;
class QTreeWidgetItem;

namespace canned_responses_view_impl {

class CannedResponsesSearch;
class CannedResponsesTreeView;

// The canned responses view: a title, the search field and the tree, which
// is rebuilt from the model's pool on every pool update and every change of
// the search text. Without a search, a rebuild keeps the expanded folders
// and the selected row by their texts; while searching, the folders leading
// to each match are expanded instead. Four window shortcuts reach the tree,
// the search field, and paste or send the current response.
class CannedResponsesViewImpl : public CannedResponsesView
{
    Q_OBJECT

public:
    CannedResponsesViewImpl(ViewContext* viewContext, QWidget* parent);

    void selectCannedResponse(const QString& cannedResponseId) override;
    QString currentPath() const override;
    void setTitleVisible(bool visible) override;

    void rebuildTree(bool keepViewState);

    CannedResponsesTreeView* tree() const { return m_tree; }
    CannedResponsesSearch* searchField() const { return m_search; }
    QLabel* titleLabel() const { return m_titleLabel; }

private slots:
    void onModelEvent(const ModelEvent& event);
    void onSearchChanged();
    void onCannedResponseTextSendRequested(const QString& text);
    void onCannedResponseTextInsertRequested(const QString& text);
    void onCannedResponseTextCopyRequested(const QString& text);
    void updateWindowTitle();

private:
    void saveViewState();
    void restoreViewState();
    void createActions();

    ViewContext* m_viewContext;
    // The view state of the last rebuild that kept it: the texts of the
    // expanded rows and of the selected row. Kept in memory only.
    QStringList m_expandedItems;
    QString m_currentItem;
    QLabel* m_titleLabel;
    CannedResponsesSearch* m_search;
    CannedResponsesTreeView* m_tree;
};

} // namespace canned_responses_view_impl
