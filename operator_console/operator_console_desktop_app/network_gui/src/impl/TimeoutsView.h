#pragma once

#include <QGroupBox>

class NetworkDiagnostics;
class QLabel;

namespace network_gui_impl {

// Whole seconds until the next dispatch poll, bad chat-web check and
// chat-web selection; -1 for a timer that is not running.
class TimeoutsView : public QGroupBox
{
public:
    TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent);

    QLabel* label() const { return m_label; }

private:
    void updateContent();

    NetworkDiagnostics* m_diagnostics;
    QLabel* m_label;
};

} // namespace network_gui_impl
