#pragma once

#include <QObject>

class QAction;
class ViewContext;

namespace operator_list_view_impl {

class CallToOperatorAction;
class MailToOperatorAction;
class OperatorTableView;

// The operator list's shared commands, used by its tool bar and its context
// menus alike. The sort, resize and hide actions act on the column of the
// latest context menu; call and mail on the selected operator.
class Actions : public QObject
{
    Q_OBJECT

public:
    Actions(ViewContext* viewContext, OperatorTableView* tableView, QObject* parent);

    CallToOperatorAction* callAction() const { return m_callAction; }
    MailToOperatorAction* mailAction() const { return m_mailAction; }
    QAction* ascendingOrderAction() const { return m_ascendingOrderAction; }
    QAction* descendingOrderAction() const { return m_descendingOrderAction; }
    QAction* resizeColumnToContentsAction() const { return m_resizeColumnToContentsAction; }
    QAction* hideColumnAction() const { return m_hideColumnAction; }
    QAction* optionsAction() const { return m_optionsAction; }

public slots:
    void onActionTriggered();

private:
    QAction* createAction(const QString& text);

    ViewContext* m_viewContext;
    OperatorTableView* m_tableView;
    CallToOperatorAction* m_callAction;
    MailToOperatorAction* m_mailAction;
    QAction* m_ascendingOrderAction;
    QAction* m_descendingOrderAction;
    QAction* m_resizeColumnToContentsAction;
    QAction* m_hideColumnAction;
    QAction* m_optionsAction;
};

// The name by which the options open at the operator list's page.
QString optionsPageName();

} // namespace operator_list_view_impl
