#pragma once

#include "canned_responses_view/CannedResponsesView.h"
#include "canned_responses_view/impl/CannedResponsesTreeItems.h"
#include "canned_responses_view/impl/CannedResponsesTreeView.h"
#include "canned_responses_view/impl/CannedResponsesViewImpl.h"

#include "view_context/ViewContext.h"

#include "DefaultProfile.h"
#include "FakeActionSets.h"
#include "ModelFixture.h"

#include "config/Config.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/Model.h"

#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <memory>

namespace canned_responses_test {

// A window with a canned responses view, over a view context whose
// operator owns the responses of "Alice" and is logged in.
class ViewWindow
{
public:
    ViewWindow()
        : m_window(std::make_unique<QWidget>())
        , m_viewContext(fake_action_sets::createViewContext(defaultProfile()))
    {
        m_window->resize(420, 600);
        m_viewContext->setMainWindowWidget(m_window.get());
        m_viewContext->model()->onStartOperatorConsoleStateLoading(1, 100, QStringLiteral("Alice"), QString(), false);
        fake_action_sets::networkOf(m_viewContext.get())->setNetworkState(NetworkState::LoggedIn);
    }

    ~ViewWindow()
    {
        m_window.reset();
        m_viewContext.reset();
    }

    ViewContext* viewContext() const { return m_viewContext.get(); }
    Model* model() const { return m_viewContext->model(); }
    QWidget* window() const { return m_window.get(); }

    canned_responses_view_impl::CannedResponsesViewImpl* createView()
    {
        auto* view = static_cast<canned_responses_view_impl::CannedResponsesViewImpl*>(
            CannedResponsesView::create(viewContext(), m_window.get()));
        view->resize(m_window->size());
        return view;
    }

    void setResponses(const QList<CannedResponse>& responses)
    {
        model()->cannedResponsePool()->setCannedResponses(responses);
    }

private:
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ViewContext> m_viewContext;
};

inline CannedResponse response(const QString& id, int owner, const QString& titleWithPath,
                               const QString& text = QStringLiteral("text"))
{
    return CannedResponse(id, CannedResponseOwnerType(owner), titleWithPath, text);
}

// The tree as lines: one per row in preorder, indented by two spaces per
// level, "+" before an expanded row; text rows read "~".
inline QStringList treeLines(const QTreeWidget* tree)
{
    QStringList lines;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it != nullptr; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* p = (*it)->parent(); p != nullptr; p = p->parent())
            ++depth;
        const bool content = (*it)->type() == canned_responses_view_impl::AbstractTreeItemType::Content;
        lines << QString(2 * depth, QLatin1Char(' ')) + ((*it)->isExpanded() ? QStringLiteral("+") : QString())
                + (content ? QStringLiteral("~") : (*it)->text(0));
    }
    return lines;
}

// The first descendant of root that is a T, by dynamic_cast (the message
// boxes have no meta-object of their own), or null.
template <typename T>
T* findDescendant(const QObject* root)
{
    for (QObject* child : root->findChildren<QObject*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

inline QTreeWidgetItem* itemNamed(const QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace canned_responses_test
