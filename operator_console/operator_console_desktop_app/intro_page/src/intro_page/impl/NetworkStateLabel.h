#pragma once

#include "qtaux_widgets_base/common/MLabel.h"

class Network;

namespace intro_page_impl {

// The name of the connection phase under its picture, followed by "...".
class NetworkStateLabel : public MLabel
{
public:
    NetworkStateLabel(Network* network, QWidget* parent);
    ~NetworkStateLabel() override;

    void refresh();

private:
    Network* m_network;
};

} // namespace intro_page_impl
