/*
 * Creates the commands that the tool bar and the menus share and carries them out. Apart from "Go
 * to Chat", which handles its own trigger, they all end in one slot that tells them apart by the
 * sending action. Commands on the list or on a column run first and need no visitor; the rest run
 * only when the table has a current visitor. The column is shared state that a context menu sets
 * before its actions can be chosen.
 */
#include "visitor_list_view/impl/Actions.h"

#include "visitor_list_view/impl/GoToChatAction.h"
#include "visitor_list_view/impl/OptionsPageName.h"
#include "visitor_list_view/impl/VisitorListPhrases.h"
#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include "application_config_core/Profile.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/Visitor.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"

#include <QAction>
#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace visitor_list_view_impl {

Actions::Actions(ViewContext* viewContext, VisitorTableView* tableView, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
{
    m_copyTextAction = createAction(VisitorListPhrases::copyText());
    m_copyLinkLocationAction = createAction(VisitorListPhrases::copyLinkLocation());
    m_openLinkInDefaultBrowserAction = createAction(VisitorListPhrases::openLinkInDefaultBrowser());
    m_generalInfoAction = createAction(VisitorListPhrases::generalInfo());
    m_navigationsAction = createAction(VisitorListPhrases::navigations());
    // Not made by createAction, because this action connects its own trigger; connecting it to
    // onActionTriggered too would only reach a slot that has no branch for it.
    m_goToChatAction = new GoToChatAction(viewContext, tableView, this);
    m_proactiveChatAction = createAction(VisitorListPhrases::proactiveChat());
    m_findAction = createAction(VisitorListPhrases::findEllipsis());
    m_ascendingOrderAction = createAction(VisitorListPhrases::ascendingOrder());
    m_descendingOrderAction = createAction(VisitorListPhrases::descendingOrder());
    m_resizeColumnToContentsAction = createAction(VisitorListPhrases::resizeColumnToContents());
    m_hideColumnAction = createAction(VisitorListPhrases::hideColumn());
    m_optionsAction = createAction(ViewCommonsPhrases::optionsEllipsis());
    m_freezeListAction = createAction(VisitorListPhrases::freezeTheList());
    m_unfreezeListAction = createAction(VisitorListPhrases::unfreezeTheList());

    // A shortcut works only once its action belongs to a widget, hence addAction on the table. The
    // window context lets Ctrl+F work wherever the focus is in the table's window.
    m_findAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    m_findAction->setShortcutContext(Qt::WindowShortcut);
    tableView->addAction(m_findAction);
}

QAction* Actions::createAction(const QString& text)
{
    // The action is owned by this object, so menus and buttons may refer to it but must not delete
    // it.
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, &Actions::onActionTriggered);
    return action;
}

QAction* Actions::goToChatAction() const
{
    return m_goToChatAction;
}

void Actions::adjustProactiveChatAction(qint64 visitorId)
{
    // The action is shared, so its state holds for the visitor asked about last. Call this again
    // for the right visitor before showing or triggering it.
    m_proactiveChatAction->setEnabled(m_viewContext->model()->canInviteVisitorToChat(visitorId));
}

void Actions::onActionTriggered()
{
    // sender() is set only while a signal is being delivered. Called directly, this slot gets
    // null, which matches none of the actions.
    QObject* action = sender();
    if (action == m_optionsAction) {
        m_viewContext->profile()->showOptionsWidget(optionsPageName());
        return;
    }
    if (action == m_findAction) {
        emit m_tableView->showPopupFindDialog();
        return;
    }
    if (action == m_freezeListAction || action == m_unfreezeListAction) {
        m_tableView->freezeUnfreezeVisitorList(action == m_freezeListAction);
        return;
    }
    if (action == m_ascendingOrderAction || action == m_descendingOrderAction) {
        // m_column is the column that the latest ContextMenu stored through setColumn; it is -1
        // until the first such menu.
        m_tableView->sortByColumn(m_column,
                                  action == m_ascendingOrderAction ? Qt::AscendingOrder : Qt::DescendingOrder);
        return;
    }
    if (action == m_resizeColumnToContentsAction) {
        m_tableView->resizeColumnToContents(m_column);
        return;
    }
    if (action == m_hideColumnAction) {
        m_tableView->hideTableColumn(m_column);
        return;
    }
    // Everything below works on the current visitor, so a new command that needs none belongs
    // above this check.
    const Visitor* visitor = m_tableView->currentVisitor();
    if (visitor == nullptr)
        return;
    // The current cell decides what is copied or opened: the same row gives another text or link
    // when another column is current.
    const QModelIndex current = m_tableView->currentIndex();
    if (action == m_copyTextAction) {
        QGuiApplication::clipboard()->setText(current.data(Qt::DisplayRole).toString());
    } else if (action == m_copyLinkLocationAction) {
        QGuiApplication::clipboard()->setText(current.data(VisitorTableModel::LinkRole).toString());
    } else if (action == m_openLinkInDefaultBrowserAction) {
        // Links from visitors open only for web and mail addresses.
        const QUrl url(current.data(VisitorTableModel::LinkRole).toString(), QUrl::TolerantMode);
        // The check is made on the parsed URL, the very object that is opened, so both see the
        // same scheme. A refused link is only logged.
        if (ExternalLinks::isOpenable(url))
            QDesktopServices::openUrl(url);
        else
            qWarning() << "Link not opened:" << url.toString();
    } else if (action == m_generalInfoAction) {
        emit m_tableView->showDetailsDialog(VisitorDetailsView::GeneralInfoTab);
    } else if (action == m_navigationsAction) {
        emit m_tableView->showDetailsDialog(VisitorDetailsView::NavigationsTab);
    } else if (action == m_proactiveChatAction) {
        // Whether the visitor can be invited is not checked again here; the action's enabled
        // state, set by adjustProactiveChatAction, stands for that check.
        m_viewContext->model()->roomPool()->createProactiveRoom(visitor->visitorId());
    }
}

} // namespace visitor_list_view_impl
