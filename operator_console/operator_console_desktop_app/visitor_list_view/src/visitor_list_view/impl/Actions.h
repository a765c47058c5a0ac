#pragma once

#include <QObject>

class QAction;
class ViewContext;

namespace visitor_list_view_impl {

class GoToChatAction;
class VisitorTableView;

// The visitor list's shared commands, used by its tool bar and its context
// menus alike. The sort, resize and hide actions act on the column of the
// latest context menu; the visitor actions on the table's current cell.
class Actions : public QObject
{
    Q_OBJECT

public:
    Actions(ViewContext* viewContext, VisitorTableView* tableView, QObject* parent);

    QAction* copyTextAction() const { return m_copyTextAction; }
    QAction* copyLinkLocationAction() const { return m_copyLinkLocationAction; }
    QAction* openLinkInDefaultBrowserAction() const { return m_openLinkInDefaultBrowserAction; }
    QAction* generalInfoAction() const { return m_generalInfoAction; }
    QAction* navigationsAction() const { return m_navigationsAction; }
    QAction* goToChatAction() const;
    QAction* proactiveChatAction() const { return m_proactiveChatAction; }
    QAction* findAction() const { return m_findAction; }
    QAction* ascendingOrderAction() const { return m_ascendingOrderAction; }
    QAction* descendingOrderAction() const { return m_descendingOrderAction; }
    QAction* resizeColumnToContentsAction() const { return m_resizeColumnToContentsAction; }
    QAction* hideColumnAction() const { return m_hideColumnAction; }
    QAction* optionsAction() const { return m_optionsAction; }
    QAction* freezeListAction() const { return m_freezeListAction; }
    QAction* unfreezeListAction() const { return m_unfreezeListAction; }

    void setColumn(int column) { m_column = column; }
    int column() const { return m_column; }

    // Enables "Proactive Chat" exactly when the visitor can be invited.
    void adjustProactiveChatAction(qint64 visitorId);

public slots:
    void onActionTriggered();

private:
    QAction* createAction(const QString& text);

    ViewContext* m_viewContext;
    VisitorTableView* m_tableView;
    int m_column = -1;
    QAction* m_copyTextAction;
    QAction* m_copyLinkLocationAction;
    QAction* m_openLinkInDefaultBrowserAction;
    QAction* m_generalInfoAction;
    QAction* m_navigationsAction;
    GoToChatAction* m_goToChatAction;
    QAction* m_proactiveChatAction;
    QAction* m_findAction;
    QAction* m_ascendingOrderAction;
    QAction* m_descendingOrderAction;
    QAction* m_resizeColumnToContentsAction;
    QAction* m_hideColumnAction;
    QAction* m_optionsAction;
    QAction* m_freezeListAction;
    QAction* m_unfreezeListAction;
};

} // namespace visitor_list_view_impl
