#pragma once

#include "network_gui/impl/DiagnosticsTextBox.h"

namespace network_gui_impl {

// The chat webs the dispatch servers offered: the good ones in green, the
// selected one of them in bold dark green, the bad ones in red.
class ChatWebIdsView : public DiagnosticsTextBox
{
public:
    ChatWebIdsView(NetworkDiagnostics* diagnostics, QWidget* parent);

    static QString text(NetworkDiagnostics* diagnostics);
};

} // namespace network_gui_impl
