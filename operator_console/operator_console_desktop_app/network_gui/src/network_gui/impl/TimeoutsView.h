#pragma once

#include "network_gui/impl/DiagnosticsTextBox.h"

namespace network_gui_impl {

// Whole seconds until the next dispatch poll, bad chat-web check and
// chat-web selection; -1 for a timer that is not running.
class TimeoutsView : public DiagnosticsTextBox
{
public:
    TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent);

    static QString text(NetworkDiagnostics* diagnostics);
};

} // namespace network_gui_impl
