/*
 * Keeps a label in step with the diagnostics by running the given text function once on
 * construction and again at each changed signal.
 */
#include "network_gui/impl/DiagnosticsTextBox.h"

#include "network_core/NetworkDiagnostics.h"

#include <QLabel>
#include <QVBoxLayout>

namespace network_gui_impl {

DiagnosticsTextBox::DiagnosticsTextBox(const QString& title, NetworkDiagnostics* diagnostics,
                                       const TextFunction& textFunction, QWidget* parent)
    : QGroupBox(title, parent)
    , m_diagnostics(diagnostics)
    , m_textFunction(textFunction)
    , m_label(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    connect(m_diagnostics, &NetworkDiagnostics::changed, this, [this] { updateContent(); });
    // Runs while a derived object is still under construction, so the text function must not use
    // that object's members.
    updateContent();
}

void DiagnosticsTextBox::updateContent()
{
    m_label->setText(m_textFunction(m_diagnostics));
}

} // namespace network_gui_impl
