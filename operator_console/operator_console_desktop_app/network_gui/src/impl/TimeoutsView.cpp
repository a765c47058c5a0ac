/*
 * Shows three countdowns of the connection in one rich-text label. The text is filled once on
 * construction and then again at every changed signal, with the numbers read straight from the
 * diagnostics each time, so nothing here counts down by itself.
 */
#include "impl/TimeoutsView.h"

#include "network_core/NetworkDiagnostics.h"

#include <QLabel>
#include <QVBoxLayout>

namespace network_gui_impl {

TimeoutsView::TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : QGroupBox(QStringLiteral(" Time Until "), parent)
    , m_diagnostics(diagnostics)
    , m_label(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    connect(m_diagnostics, &NetworkDiagnostics::changed, this, [this] { updateContent(); });
    updateContent();
}

void TimeoutsView::updateContent()
{
    // The line breaks are markup, which is enough for QLabel's automatic format detection to treat
    // the text as rich.
    m_label->setText(QStringLiteral("Dispatch Poll: ") + QString::number(m_diagnostics->secondsUntilDispatchPoll())
                     + QStringLiteral("<br/>") + QStringLiteral("Bad ChatWebs Check: ")
                     + QString::number(m_diagnostics->secondsUntilBadChatWebsCheck()) + QStringLiteral("<br/>")
                     + QStringLiteral("Select ChatWeb: ")
                     + QString::number(m_diagnostics->secondsUntilSelectChatWeb()));
}

} // namespace network_gui_impl
