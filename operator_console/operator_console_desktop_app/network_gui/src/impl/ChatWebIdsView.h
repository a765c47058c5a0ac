#pragma once

#include <QGroupBox>

class NetworkDiagnostics;
class QLabel;

namespace network_gui_impl {

// The chat webs the dispatch servers offered: the good ones in green, the
// selected one of them in bold dark green, the bad ones in red.
class ChatWebIdsView : public QGroupBox
{
public:
    ChatWebIdsView(NetworkDiagnostics* diagnostics, QWidget* parent);

    QLabel* label() const { return m_label; }

private:
    void updateContent();

    NetworkDiagnostics* m_diagnostics;
    QLabel* m_label;
};

} // namespace network_gui_impl
