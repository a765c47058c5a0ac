#include "core_actions/impl/NetworkDiagnosticsAction.h"

#include "config/DiagnosticsConfig.h"
#include "core_actions/impl/MainWindowWidget.h"
#include "core_actions/impl/SubsystemWindows.h"
#include "view_context/ViewContext.h"

#include <QWidget>

namespace core_actions_impl {

NetworkDiagnosticsAction::NetworkDiagnosticsAction(ViewContext* viewContext, QObject* parent)
    : QAction(parent)
    , m_viewContext(viewContext)
{
    setCheckable(true);
    setText(QStringLiteral("Network Diagnostics"));
    connect(this, &QAction::triggered, this, &NetworkDiagnosticsAction::onTriggered);
    setVisible(DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven());
}

void NetworkDiagnosticsAction::onTriggered(bool checked)
{
    static const QString objectName = QStringLiteral("NetworkDiagnosticsWidget");
    QWidget* mainWindow = MainWindowWidget::of(m_viewContext);
    QWidget* window = SubsystemWindows::findNetworkDiagnosticsWidget(mainWindow, objectName);
    if (checked) {
        // An open window is left where it is, not raised.
        if (window != nullptr)
            return;
        window = SubsystemWindows::createNetworkDiagnosticsWidget(m_viewContext->profile(), m_viewContext->network(),
                                                                  mainWindow);
        if (window == nullptr) {
            setChecked(false);
            return;
        }
        window->setObjectName(objectName);
        window->setWindowFlag(Qt::Dialog);
        window->setAttribute(Qt::WA_DeleteOnClose);
        setChecked(true);
        connect(window, &QObject::destroyed, this, &NetworkDiagnosticsAction::onNetworkDiagnosticsWidgetDestroyed);
        window->show();
    } else if (window != nullptr) {
        window->close();
    }
}

void NetworkDiagnosticsAction::onNetworkDiagnosticsWidgetDestroyed()
{
    setChecked(false);
}

} // namespace core_actions_impl
