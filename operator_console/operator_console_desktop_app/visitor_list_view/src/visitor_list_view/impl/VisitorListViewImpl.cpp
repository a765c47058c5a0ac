/*
 * Builds the visitor list widget and connects its parts. The static functions at the top create
 * the implementation classes, so callers only need the public VisitorListView type. The table's
 * signals drive the rest: they open the find dialog, the context menus and the details window, and
 * the find dialog sends its text back to the table. What to show in the details window is taken
 * from the table's current visitor, not from the signal.
 */
#include "visitor_list_view/impl/VisitorListViewImpl.h"

#include "visitor_list_view/impl/Actions.h"
#include "visitor_list_view/impl/ContextMenu.h"
#include "visitor_list_view/impl/FindDialog.h"
#include "visitor_list_view/impl/ToolBar.h"
#include "visitor_list_view/impl/VisitorListOptionsPage.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include "model_core/model_entities/Visitor.h"
#include "visitor_details_view/VisitorDetailsWindow.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

using namespace visitor_list_view_impl;

VisitorListView::VisitorListView(QWidget* parent)
    : QWidget(parent)
{
}

// The new widget belongs to the parent by Qt's rule; with a null parent the caller has to delete
// it.
VisitorListView* VisitorListView::create(ViewContext* viewContext, QWidget* parent)
{
    return new VisitorListViewImpl(viewContext, parent);
}

OptionsPage* VisitorListView::createOptionsPage(OptionsWidget* optionsWidget)
{
    return new VisitorListOptionsPage(optionsWidget);
}

namespace visitor_list_view_impl {

// Each part is handed to the ones made after it: the table to the actions, both to the tool bar.
// Members are initialized in the order of their declaration in the header, so that order has to
// stay the same.
VisitorListViewImpl::VisitorListViewImpl(ViewContext* viewContext, QWidget* parent)
    : VisitorListView(parent)
    , m_viewContext(viewContext)
    , m_tableView(new VisitorTableView(viewContext, this))
    , m_actions(new Actions(viewContext, m_tableView, this))
    , m_toolBar(new ToolBar(m_tableView, viewContext, m_actions, this))
    , m_findDialog(new FindDialog(this))
{
    // With this policy the table and its header report a menu request by signal instead of
    // handling it themselves.
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tableView->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &VisitorListViewImpl::onCustomContextMenuRequested);
    connect(m_tableView, &QWidget::customContextMenuRequested, this,
            &VisitorListViewImpl::onCustomContextMenuRequested);
    connect(m_tableView, &VisitorTableView::showPopupFindDialog, this, &VisitorListView::showFindDialog);
    connect(m_tableView, &VisitorTableView::showDetailsDialog, this, &VisitorListViewImpl::onShowDetailsDialog);
    // The clicked index is ignored; the window opens for the table's current visitor.
    connect(m_tableView, &QAbstractItemView::doubleClicked, this,
            [this] { onShowDetailsDialog(VisitorDetailsView::GeneralInfoTab); });
    // An open details window follows the selection. The window is not created here, so moving
    // through the table opens nothing by itself.
    connect(m_tableView, &VisitorTableView::currentModelIndexChanged, this, [this] {
        const Visitor* visitor = m_tableView->currentVisitor();
        if (visitor != nullptr && m_visitorDetailsWindow)
            m_visitorDetailsWindow->setVisitor(visitor->visitorId());
    });
    connect(m_findDialog, &FindDialog::findPressed, this, [this] {
        m_tableView->find(m_findDialog->findText(),
                          m_findDialog->isCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_tableView);
}

// The QPointer turns null when the window is deleted, so the next call makes a new one instead of
// using a dangling pointer.
VisitorDetailsWindow* VisitorListViewImpl::detailsWindow()
{
    if (!m_visitorDetailsWindow)
        m_visitorDetailsWindow = new VisitorDetailsWindow(m_viewContext, m_tableView);
    return m_visitorDetailsWindow;
}

void VisitorListViewImpl::showVisitorDetails(qint64 visitorId)
{
    detailsWindow()->setVisitor(visitorId);
}

void VisitorListViewImpl::showFindDialog()
{
    // A dialog never shown has no size of its own yet.
    if (!m_findDialog->testAttribute(Qt::WA_WState_Created))
        m_findDialog->adjustSize();
    const int w = m_findDialog->width();
    const int h = m_findDialog->height();
    // Centres the dialog on the primary screen. On 1920 x 1080 at (0, 0) the centre is (959, 539),
    // so a 300 x 100 dialog goes to (809, 489).
    const QPoint c = QGuiApplication::primaryScreen()->geometry().center();
    m_findDialog->setGeometry(c.x() - w / 2, c.y() - h / 2, w, h);
    m_findDialog->show();
}

void VisitorListViewImpl::setCurrentVisitor(qint64 visitorId)
{
    m_tableView->setCurrentVisitor(visitorId);
}

void VisitorListViewImpl::scrollToCurrentVisitor()
{
    m_tableView->scrollToCurrentVisitor();
}

// The current visitor is checked before detailsWindow() is called, so a request without one
// creates no window.
void VisitorListViewImpl::onShowDetailsDialog(VisitorDetailsView::TypeVisitorDetailsTab tab)
{
    const Visitor* visitor = m_tableView->currentVisitor();
    if (visitor == nullptr) {
        qWarning() << "Current Visitor == nullptr when try to open VisitorDetailsDialog.";
        return;
    }
    VisitorDetailsWindow* window = detailsWindow();
    // A tab value other than these two leaves the window's tab as it is.
    if (tab == VisitorDetailsView::GeneralInfoTab)
        window->showGeneralInfo();
    else if (tab == VisitorDetailsView::NavigationsTab)
        window->showNavigations();
    window->setVisitor(visitor->visitorId());
}

// One slot serves both the table and its header. It tells them apart by sender(), so it has to be
// called through a signal connection.
void VisitorListViewImpl::onCustomContextMenuRequested(const QPoint& pos)
{
    ContextMenu* menu = nullptr;
    // The logical index names the same column even after the user has moved columns; it is -1
    // beside the last header section.
    if (sender() == m_tableView->horizontalHeader()) {
        menu = new ContextMenu(m_viewContext, m_actions, m_tableView->horizontalHeader()->logicalIndexAt(pos),
                               m_tableView);
    } else {
        const QModelIndex index = m_tableView->indexAt(pos);
        // A click on the empty area below the rows passes -1 for both row and column.
        menu = new ContextMenu(m_viewContext, m_actions, index.isValid() ? index.row() : -1,
                               index.isValid() ? index.column() : -1, m_tableView);
    }
    menu->popup();
}

} // namespace visitor_list_view_impl
