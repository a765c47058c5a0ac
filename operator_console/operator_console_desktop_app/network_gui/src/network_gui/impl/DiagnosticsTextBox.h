#pragma once

#include <QGroupBox>

#include <functional>

class NetworkDiagnostics;
class QLabel;

namespace network_gui_impl {

// A titled box of rich text that the diagnostics rebuild at every change.
class DiagnosticsTextBox : public QGroupBox
{
public:
    using TextFunction = std::function<QString(NetworkDiagnostics* diagnostics)>;

    DiagnosticsTextBox(const QString& title, NetworkDiagnostics* diagnostics, const TextFunction& textFunction,
                       QWidget* parent);

    QLabel* label() const { return m_label; }

private:
    void updateContent();

    NetworkDiagnostics* m_diagnostics;
    TextFunction m_textFunction;
    QLabel* m_label;
};

} // namespace network_gui_impl
