/*
 * Supplies the title and text of the countdown box; the base class calls text() at each change of
 * the diagnostics.
 */
#include "network_gui/impl/TimeoutsView.h"

#include "network_core/NetworkDiagnostics.h"

namespace network_gui_impl {

TimeoutsView::TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : DiagnosticsTextBox(QStringLiteral(" Time Until "), diagnostics, &TimeoutsView::text, parent)
{
}

// Static, since the base constructor calls it before this object is complete. A value of -1 is
// printed as it is.
QString TimeoutsView::text(NetworkDiagnostics* diagnostics)
{
    return QStringLiteral("Dispatch Poll: ") + QString::number(diagnostics->secondsUntilDispatchPoll())
        + QStringLiteral("<br/>Bad ChatWebs Check: ") + QString::number(diagnostics->secondsUntilBadChatWebsCheck())
        + QStringLiteral("<br/>Select ChatWeb: ") + QString::number(diagnostics->secondsUntilSelectChatWeb());
}

} // namespace network_gui_impl
