/*
 * Toggles the diagnostics window of a main window and keeps the action's check mark in step with
 * it. The window is not stored in a member: it is looked up by object name among the main window's
 * children, and its destroyed signal clears the check mark however it was closed.
 */
#include "core_actions/impl/NetworkDiagnosticsAction.h"

#include "config/DiagnosticsConfig.h"
#include "network_gui/NetworkDiagnosticsWidget.h"
#include "view_context/ViewContext.h"

#include <QWidget>

namespace core_actions_impl {

NetworkDiagnosticsAction::NetworkDiagnosticsAction(ViewContext* viewContext, QObject* parent)
    : QAction(parent)
    , m_viewContext(viewContext)
{
    setCheckable(true);
    setText(QStringLiteral("Network Diagnostics"));
    // For a checkable action, triggered carries the state after the click, so onTriggered(true)
    // means open and onTriggered(false) means close.
    connect(this, &QAction::triggered, this, &NetworkDiagnosticsAction::onTriggered);
    setVisible(DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven());
}

void NetworkDiagnosticsAction::onTriggered(bool checked)
{
    static const QString objectName = QStringLiteral("NetworkDiagnosticsWidget");
    QWidget* mainWindow = m_viewContext->mainWindowWidget();
    NetworkDiagnosticsWidget* window = mainWindow->findChild<NetworkDiagnosticsWidget*>(objectName);
    if (checked) {
        // An open window is left where it is, not raised.
        if (window != nullptr)
            return;
        window = NetworkDiagnosticsWidget::create(m_viewContext->profile(), m_viewContext->network(), mainWindow);
        // Lookup on the next click relies on this name and on the main window being the parent;
        // without either, a second window could be opened.
        window->setObjectName(objectName);
        // Makes the widget a window of its own although it has a parent.
        window->setWindowFlag(Qt::Dialog);
        // Closing must delete the window, since only its destruction unchecks the action; a merely
        // hidden one would leave the action checked.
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
    // setChecked() does not emit triggered, so this does not lead back into onTriggered().
    setChecked(false);
}

} // namespace core_actions_impl
