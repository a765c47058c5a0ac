#pragma once

#include <QAction>

class QModelIndex;
class QUrl;

namespace operator_list_view_impl {

class OperatorTableView;

// "Mail to" the operator selected in the table: opens the desktop's mail
// program with the operator's address. A click on a filled "Email Address"
// cell does the same.
class MailToOperatorAction : public QAction
{
public:
    MailToOperatorAction(OperatorTableView* view, QObject* parent);

    void updateState();
    void onTableViewClicked(const QModelIndex& index);

    // Whether the server's address can be mailed to: no line break, an '@'.
    static bool isUsableAddress(const QString& email);
    // The address as the path of a mailto URL only, so that '?', '&' or '#'
    // in it add no headers or attachments.
    static QUrl mailtoUrl(const QString& email);

private:
    void onTriggered();

    OperatorTableView* m_operatorTableView;
};

} // namespace operator_list_view_impl
