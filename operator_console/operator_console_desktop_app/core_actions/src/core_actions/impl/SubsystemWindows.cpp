#include "core_actions/impl/SubsystemWindows.h"

#include <QWidget>

namespace core_actions_impl {

void SubsystemWindows::execErrorReportDialog(const QUrl& uploadUrl, const QUrl& supportChatUrl,
                                             const QString& leadingText, QWidget* parent)
{
    // error report dialog: ErrorReportDialog::create(uploadUrl, supportChatUrl, leadingText, parent)->exec() here once it exists
    Q_UNUSED(uploadUrl);
    Q_UNUSED(supportChatUrl);
    Q_UNUSED(leadingText);
    Q_UNUSED(parent);
}

QWidget* SubsystemWindows::createNetworkDiagnosticsWidget(Profile* profile, Network* network, QWidget* parent)
{
    // network diagnostics window: NetworkDiagnosticsWidget::create(profile, network, parent) here once it exists
    Q_UNUSED(profile);
    Q_UNUSED(network);
    Q_UNUSED(parent);
    return nullptr;
}

QWidget* SubsystemWindows::findNetworkDiagnosticsWidget(QWidget* window, const QString& objectName)
{
    return window != nullptr ? window->findChild<QWidget*>(objectName) : nullptr;
}

} // namespace core_actions_impl
