#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QWidget>

class Network;

namespace intro_page_impl {

// The picture of the connection phase (choosing a server, connecting,
// authenticating) as a silhouette in the palette's bg(5) shade, stretched
// over the widget; nothing in the other states.
class NetworkStateIndicatorWidget : public QWidget
{
public:
    NetworkStateIndicatorWidget(Network* network, QWidget* parent);
    ~NetworkStateIndicatorWidget() override;

    SvgIcon iconByNetworkState() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Network* m_network;
};

} // namespace intro_page_impl
