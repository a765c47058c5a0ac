/*
 * Keeps the action's text, tooltip and enabled state in step with the table's selection, and hands
 * the chosen address to the desktop as a mailto URL. A selection change runs updateState;
 * triggering the action, or clicking a filled email cell, ends in onTriggered, which looks up the
 * selected operator again. Both use the same address check, so the action is enabled for the same
 * addresses that it will open.
 */
#include "operator_list_view/impl/MailToOperatorAction.h"

#include "operator_list_view/impl/OperatorListViewPhrases.h"
#include "operator_list_view/impl/OperatorTableModel.h"
#include "operator_list_view/impl/OperatorTableView.h"

#include "qtaux_widgets_base/common/PlainToolTip.h"
#include "model_core/model_entities/Operator.h"

#include <QDebug>
#include <QDesktopServices>
#include <QItemSelectionModel>
#include <QUrl>

namespace operator_list_view_impl {

MailToOperatorAction::MailToOperatorAction(OperatorTableView* view, QObject* parent)
    : QAction(parent)
    , m_operatorTableView(view)
{
    connect(this, &QAction::triggered, this, &MailToOperatorAction::onTriggered);
    // The view must already have its model here: setting a model on a Qt view replaces the
    // selection model, and this connection would stay with the old one.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MailToOperatorAction::updateState);
    connect(view, &QAbstractItemView::clicked, this, &MailToOperatorAction::onTableViewClicked);
    updateState();
}

bool MailToOperatorAction::isUsableAddress(const QString& email)
{
    const QString trimmed = email.trimmed();
    // The address is trimmed before the check, as in mailtoUrl: "a@b\n" passes, while "a@b\nc"
    // does not.
    return !trimmed.isEmpty() && trimmed.contains(QLatin1Char('@')) && !trimmed.contains(QLatin1Char('\n'))
        && !trimmed.contains(QLatin1Char('\r'));
}

QUrl MailToOperatorAction::mailtoUrl(const QString& email)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode also takes a percent sign literally, so "a%20b@c" is encoded as "a%2520b@c" and
    // not read as a space.
    url.setPath(email.trimmed(), QUrl::DecodedMode);
    return url;
}

void MailToOperatorAction::updateState()
{
    using P = OperatorListViewPhrases;
    setText(P::mailTo());
    // Disabled first, so that both early returns leave it so.
    setEnabled(false);
    const Operator* op = m_operatorTableView->selectedOperator();
    if (op == nullptr) {
        setToolTip(P::selectAnOperatorFirst());
        return;
    }
    if (!isUsableAddress(op->email())) {
        setToolTip(PlainToolTip::of(P::operatorHasNoEmailAddress().arg(op->nickName())));
        return;
    }
    setToolTip(PlainToolTip::of(P::writeEmailTo().arg(op->nickName())));
    setEnabled(true);
}

void MailToOperatorAction::onTriggered()
{
    // A cell click comes here without regard to the enabled state, so the checks are repeated.
    const Operator* op = m_operatorTableView->selectedOperator();
    if (op == nullptr || !isUsableAddress(op->email()))
        return;
    const QUrl url = mailtoUrl(op->email());
    if (!QDesktopServices::openUrl(url))
        qWarning() << "Could not open" << url.toString();
}

void MailToOperatorAction::onTableViewClicked(const QModelIndex& index)
{
    if (index.isValid() && index.column() == OperatorTableModel::EmailAddressColumn
        && !index.data().toString().isEmpty())
        onTriggered();
}

} // namespace operator_list_view_impl
