/*
 * Hides the implementation class behind a factory: callers get the public base type and need no
 * header of the implementation.
 */
#include "network_gui/NetworkDiagnosticsWidget.h"

#include "network_gui/impl/NetworkDiagnosticsWidgetImpl.h"

NetworkDiagnosticsWidget::NetworkDiagnosticsWidget(QWidget* parent)
    : QWidget(parent)
{
}

NetworkDiagnosticsWidget* NetworkDiagnosticsWidget::create(Profile* profile, Network* network, QWidget* parent)
{
    return new network_gui_impl::NetworkDiagnosticsWidgetImpl(profile, network, parent);
}
