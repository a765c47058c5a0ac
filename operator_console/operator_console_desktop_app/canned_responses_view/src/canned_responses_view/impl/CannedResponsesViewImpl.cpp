/*
 * Puts the title, search field and tree together and connects them with the model, the controller
 * and the view's own signals. Data flows one way: rebuildTree() reads the response pool and the
 * search text and creates all rows anew, after each pool update and each change of the search.
 * Expansion and selection are carried over such a rebuild by row text, as the items themselves do
 * not survive it. Requests from the tree and from the shortcuts end in the same handlers, which
 * send, insert or copy the text and then report that an action was performed.
 */
#include "canned_responses_view/impl/CannedResponsesViewImpl.h"

#include "canned_responses_view/CannedResponsesViewPhrases.h"
#include "canned_responses_view/impl/CannedResponsesSearch.h"
#include "canned_responses_view/impl/CannedResponsesTreeItems.h"
#include "canned_responses_view/impl/CannedResponsesTreeView.h"
#include "canned_responses_view/impl/TreeItemMetrics.h"

#include "view_context/ViewContext.h"

#include "controller/Controller.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/ModelEvent.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_widgets_base/common/PlainToolTip.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace canned_responses_view_impl {

namespace canned_responses_view_impl_cpp {

    // The children of each folder by name, first of each name, so that finding
    // a folder does not scan its siblings.
    using ChildIndex = QHash<QTreeWidgetItem*, QHash<QString, QTreeWidgetItem*>>;

    // Returns the row called name under parent, adding a folder if there is none. The result is a
    // plain item pointer because rebuildTree() also enters titles in the index, so the row found
    // may be a title.
    QTreeWidgetItem* findOrCreatePathItem(QTreeWidgetItem* parent, const QString& name, const QSize& sizeHint,
                                          ChildIndex* index)
    {
        // operator[] adds an empty entry for a parent seen for the first time.
        QHash<QString, QTreeWidgetItem*>& children = (*index)[parent];
        const auto found = children.constFind(name);
        if (found != children.constEnd())
            return found.value();
        auto* item = new PathTreeItem(parent);
        item->setText(0, name);
        item->setToolTip(0, PlainToolTip::wrapped(name));
        item->setSizeHint(0, sizeHint);
        children.insert(name, item);
        return item;
    }

    bool matchesSearch(const QString& prefixedPath, const CannedResponse& response, const QString& search)
    {
        // One hit in any of the three is enough, so searching for a folder's name keeps all
        // responses below it.
        return prefixedPath.contains(search, Qt::CaseInsensitive) || response.title().contains(search, Qt::CaseInsensitive)
            || response.text().contains(search, Qt::CaseInsensitive);
    }

    QAction* addViewAction(QWidget* view, QObject* actions, const char* text, const char* shortcut)
    {
        auto* action = new QAction(QString::fromLatin1(text), actions);
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        // The shortcut works only once the action is added to a widget; by Qt's default it then
        // applies throughout that widget's active window.
        view->addAction(action);
        return action;
    }

} // namespace canned_responses_view_impl_cpp

CannedResponsesViewImpl::CannedResponsesViewImpl(ViewContext* viewContext, QWidget* parent)
    : CannedResponsesView(parent)
    , m_viewContext(viewContext)
{
    const TreeItemMetrics metrics{DpiInfo(this)};
    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    const int defaultTop = style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this);
    const int defaultBottom = style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    layout->setContentsMargins(0, defaultTop / 2, 0, defaultBottom / 2);
    layout->setSpacing(metrics.spacing);

    auto* titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(metrics.margins.left(), dpi.scaledY(4), metrics.margins.right(), dpi.scaledY(4));
    titleRow->setSpacing(0);
    m_titleLabel = new QLabel(CannedResponsesViewPhrases::cannedResponses(), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    FontUtil::stepFontSize(1, m_titleLabel);
    titleRow->addWidget(m_titleLabel, 0, Qt::AlignCenter);
    layout->addLayout(titleRow);

    auto* searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(metrics.margins.left(), 0, metrics.margins.right(), metrics.margins.bottom());
    searchRow->setSpacing(0);
    m_search = new CannedResponsesSearch(this);
    searchRow->addWidget(m_search);
    layout->addLayout(searchRow);

    auto* treeRow = new QHBoxLayout();
    treeRow->setContentsMargins(0, 0, 0, 0);
    treeRow->setSpacing(0);
    // Made without a parent; the view becomes its parent when treeRow joins the view's layout
    // below.
    m_tree = new CannedResponsesTreeView(viewContext, nullptr);
    treeRow->addWidget(m_tree);
    layout->addLayout(treeRow);

    connect(viewContext->model(), &Model::modelEvent, this, &CannedResponsesViewImpl::onModelEvent);
    connect(m_search, &QLineEdit::textChanged, this, &CannedResponsesViewImpl::onSearchChanged);
    connect(m_tree, &CannedResponsesTreeView::insertCannedResponseTextRequested, this,
            &CannedResponsesViewImpl::onCannedResponseTextInsertRequested);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &CannedResponsesView::currentPathChanged);
    connect(m_tree, &CannedResponsesTreeView::sendCannedResponseTextRequested, this,
            &CannedResponsesViewImpl::onCannedResponseTextSendRequested);
    connect(m_tree, &CannedResponsesTreeView::copyCannedResponseTextRequested, this,
            &CannedResponsesViewImpl::onCannedResponseTextCopyRequested);
    connect(viewContext, &ViewContext::currentRoomChanged, this, &CannedResponsesViewImpl::updateWindowTitle);

    // Must follow the creation of m_search and m_tree, since it reads both. The tree is still
    // empty, so there is no state to save on this first run.
    rebuildTree(true);
    updateWindowTitle();
    createActions();
}

void CannedResponsesViewImpl::createActions()
{
    using namespace canned_responses_view_impl_cpp;
    auto* actions = new QObject(this);
    actions->setObjectName(QStringLiteral("Actions"));
    connect(addViewAction(this, actions, "Go to Canned Responses", "Ctrl+R"), &QAction::triggered, this,
            [this] { m_tree->setFocus(Qt::TabFocusReason); });
    connect(addViewAction(this, actions, "Go to Canned Responses Search", "Ctrl+Shift+R"), &QAction::triggered, this,
            [this] { m_search->setFocus(Qt::TabFocusReason); });
    connect(addViewAction(this, actions, "Paste Canned Response to current chat input field", "Ctrl+Shift+I"),
            &QAction::triggered, this, [this] {
                // Empty unless a title is the current row, in which case the shortcut does
                // nothing; the send action below works the same way.
                const QString text = m_tree->currentCannedResponseText();
                if (!text.isEmpty())
                    onCannedResponseTextInsertRequested(text);
            });
    connect(addViewAction(this, actions, "Send Canned Response to current chat", "Ctrl+Shift+M"), &QAction::triggered,
            this, [this] {
                const QString text = m_tree->currentCannedResponseText();
                if (!text.isEmpty())
                    onCannedResponseTextSendRequested(text);
            });
}

// Opens, selects and shows the response with this id. Nothing happens if it has no row, which is
// also the case while a search filters it out.
void CannedResponsesViewImpl::selectCannedResponse(const QString& cannedResponseId)
{
    TitleTreeItem* title = m_tree->titleItemByCannedResponseId(cannedResponseId);
    if (title == nullptr)
        return;
    m_tree->expandItem(title);
    m_tree->setCurrentItem(title);
    // Child 0 is the text row made by the title's constructor; scrolling to it brings the text
    // into view and not just the title.
    m_tree->scrollToItem(title->child(0), QAbstractItemView::EnsureVisible);
}

QString CannedResponsesViewImpl::currentPath() const
{
    return m_tree->currentPath();
}

void CannedResponsesViewImpl::setTitleVisible(bool visible)
{
    m_titleLabel->setVisible(visible);
}

// Recreates all rows from the pool, filtered by the search text. keepViewState carries the
// expanded rows and the selection over; without it only the folders that lead to search hits are
// opened.
void CannedResponsesViewImpl::rebuildTree(bool keepViewState)
{
    using namespace canned_responses_view_impl_cpp;
    const QList<CannedResponse>& responses = m_viewContext->model()->cannedResponsePool()->cannedResponses();
    // Has to come before clear(), which deletes the items the state is read from.
    if (keepViewState)
        saveViewState();
    // Hides the intermediate states from the user; each way out of the method must turn updates on
    // again.
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_tree->setColumnCount(1);
    // With a layout pending, expanding a row only marks it.
    m_tree->scheduleDelayedItemsLayout();
    if (responses.isEmpty()) {
        m_tree->setUpdatesEnabled(true);
        return;
    }
    const DpiInfo dpi(this);
    const QSize titleSize(m_tree->width(), dpi.scaledY(26));
    const QSize contentSize(m_tree->width(), dpi.scaledY(74));
    const QString search = m_search->text();

    // Rows are collected under an item outside the tree and added in one go, so the tree is not
    // notified for each row. Until then their treeWidget() is null and they have no index, which
    // is why expanding waits in toExpand.
    QTreeWidgetItem root;
    ChildIndex index;
    QList<QTreeWidgetItem*> toExpand;
    QSet<QTreeWidgetItem*> listed;
    for (const CannedResponse& response : responses) {
        const QString prefix = CannedResponsesViewPhrases::ownerPrefix(response.ownerType());
        // Without an owner prefix the group path is ignored too and the title lands at the top
        // level.
        const QString prefixedPath = prefix.isEmpty() ? QString() : prefix + response.path();
        const bool searched = !search.isEmpty();
        if (searched && !matchesSearch(prefixedPath, response, search))
            continue;
        QTreeWidgetItem* parent = &root;
        // With the prefix "Company/" and the path "Sales//Intro " the folders are "Company",
        // "Sales" and "Intro": empty parts are skipped and blanks at the ends are cut.
        for (const QString& segment : prefixedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            parent = findOrCreatePathItem(parent, segment.trimmed(), titleSize, &index);
            // Several hits share folders; the set keeps each one in the list once, with parents
            // ahead of their children.
            if (searched && !listed.contains(parent)) {
                listed.insert(parent);
                toExpand.append(parent);
            }
        }
        auto* title = new TitleTreeItem(m_viewContext, response, parent);
        title->setSizeHint(0, titleSize);
        title->setContentSizeHint(contentSize);
        // A later folder of the same name under this parent reuses the title.
        QHash<QString, QTreeWidgetItem*>& siblings = index[parent];
        // The first row of a name keeps its entry: of two titles "Hello" in one folder both get a
        // row, but only the first is indexed.
        if (!siblings.contains(title->text(0)))
            siblings.insert(title->text(0), title);
    }
    // takeChildren() also detaches the rows from root, whose destructor would otherwise delete
    // them at the end of the method.
    m_tree->addTopLevelItems(root.takeChildren());
    for (QTreeWidgetItem* folder : std::as_const(toExpand))
        m_tree->expandItem(folder);
    if (keepViewState)
        restoreViewState();
    m_tree->setUpdatesEnabled(true);
}

// Remembers rows by their text alone, not by their path. If "Sales" was open under one owner, a
// "Sales" under another owner is opened as well on restore.
void CannedResponsesViewImpl::saveViewState()
{
    m_expandedItems.clear();
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        if ((*it)->isExpanded())
            m_expandedItems.append((*it)->text(0));
    }
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    // With nothing selected the former name is kept, so a row that was missing for a while is
    // selected again once a later restore finds it.
    if (!selected.isEmpty())
        m_currentItem = selected.first()->text(0);
}

void CannedResponsesViewImpl::restoreViewState()
{
    if (!m_expandedItems.isEmpty()) {
        const QSet<QString> expanded(m_expandedItems.cbegin(), m_expandedItems.cend());
        for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
            // Opening a title here also makes its text widget anew, through the tree's
            // itemExpanded signal.
            if (expanded.contains((*it)->text(0)))
                m_tree->expandItem(*it);
        }
    }
    if (m_currentItem.isEmpty())
        return;
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        if ((*it)->text(0) == m_currentItem) {
            // Sets both the current row and the selection, as currentPath() reads the selection
            // and currentCannedResponseText() the current row. With equal names the first in tree
            // order wins.
            m_tree->selectionModel()->setCurrentIndex(m_tree->indexFromItem(*it), QItemSelectionModel::SelectCurrent);
            return;
        }
    }
}

void CannedResponsesViewImpl::onModelEvent(const ModelEvent& event)
{
    // During a search the state is not kept; otherwise folders opened by the search would be saved
    // as the ones to restore.
    if (event.type() == ModelEventType::CannedResponsePoolUpdatedModelEvent)
        rebuildTree(m_search->text().isEmpty());
}

void CannedResponsesViewImpl::onSearchChanged()
{
    // Neither saves nor restores, so the state saved before the search began stays untouched.
    rebuildTree(false);
}

void CannedResponsesViewImpl::onCannedResponseTextSendRequested(const QString& text)
{
    const Room* room = m_viewContext->currentRoom();
    // Sending needs a current room; without one, or with empty text, no signal is emitted either.
    if (text.isEmpty() || room == nullptr)
        return;
    // The controller may run a box's event loop, in which this view's
    // window may go.
    const QPointer<CannedResponsesViewImpl> self(this);
    m_viewContext->controller()->sendTextMessageToChatServer(text, room->roomId());
    if (self)
        emit cannedResponseItemActionPerformed();
}

// Only passes the text on by signal, and like sending it requires a current room. The insert
// signal goes out before the one that reports the action.
void CannedResponsesViewImpl::onCannedResponseTextInsertRequested(const QString& text)
{
    if (text.isEmpty() || m_viewContext->currentRoom() == nullptr)
        return;
    emit insertCannedResponseTextRequested(text);
    emit cannedResponseItemActionPerformed();
}

void CannedResponsesViewImpl::onCannedResponseTextCopyRequested(const QString& text)
{
    // Needs no room, unlike the other two actions. The mode names the ordinary clipboard, not the
    // mouse selection some platforms have.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    emit cannedResponseItemActionPerformed();
}

void CannedResponsesViewImpl::updateWindowTitle()
{
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_viewContext->currentRoomId());
    const QString& title = CannedResponsesViewPhrases::cannedResponses();
    // For a room shown as "Lobby" the title is "Lobby - " followed by the view's name; when the id
    // matches no room, the name stands alone.
    setWindowTitle(room != nullptr ? room->displayName() + QStringLiteral(" - ") + title : title);
}

} // namespace canned_responses_view_impl
