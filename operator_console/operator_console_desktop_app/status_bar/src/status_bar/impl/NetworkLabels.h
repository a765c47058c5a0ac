#pragma once

#include "qtaux_widgets_base/common/MLabel.h"

#include <QLabel>

class Network;

namespace status_bar_impl {

// A lock shown while the chat-server channel uses its secure addresses.
class SslSecuredLabel : public QLabel
{
public:
    SslSecuredLabel(Network* network, QWidget* parent);

private:
    void adjust();

    Network* m_network;
};

// The network diagnostics' one-line summary, at most a second old.
class NetworkDiagnosticsLabel : public MLabel
{
public:
    NetworkDiagnosticsLabel(Network* network, QWidget* parent);

private:
    void adjust();

    Network* m_network;
};

} // namespace status_bar_impl
