/*
 * Draws the picture of the current connection phase, recoloured to suit the palette. A
 * state-change event only schedules a repaint; paintEvent() then asks iconByNetworkState() for the
 * picture of the state at that moment. The widget keeps no copy of the state, so several changes
 * before one repaint simply show the last.
 */
#include "intro_page/impl/NetworkStateIndicatorWidget.h"

#include "intro_page/impl/IntroPageResources.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "network_events/Network.h"
#include "network_events/NetworkEvent.h"
#include "network_events/NetworkEventType.h"

#include <QDebug>
#include <QPainter>

namespace intro_page_impl {

NetworkStateIndicatorWidget::NetworkStateIndicatorWidget(Network* network, QWidget* parent)
    : QWidget(parent)
    , m_network(network)
{
    connect(m_network, &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
            update();
    });
    setFixedSize(256, 256);
}

NetworkStateIndicatorWidget::~NetworkStateIndicatorWidget() = default;

SvgIcon NetworkStateIndicatorWidget::iconByNetworkState() const
{
    const IntroPageResources& resources = IntroPageResources::instance();
    const int state = m_network->networkState().value();
    switch (state) {
    case NetworkState::GettingChatWebConfig:
        return resources.choosingServerIcon;
    // Both states show the same picture; only the text tells them apart.
    case NetworkState::Connecting:
    case NetworkState::Reconnecting:
        return resources.connectingIcon;
    case NetworkState::Authenticating:
        return resources.authenticatingIcon;
    // Known states without a picture: the null icon makes paintEvent() draw nothing, and unlike an
    // unknown value they are not logged.
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
    case NetworkState::LoggedIn:
        return SvgIcon();
    default:
        qCritical() << "Unhandled NetworkState:" << state;
        return SvgIcon();
    }
}

void NetworkStateIndicatorWidget::paintEvent(QPaintEvent*)
{
    const SvgIcon icon = iconByNetworkState();
    if (icon.isNull())
        return;
    // The widget's size is already the size to draw: only the pixel ratio applies.
    QImage image = icon.toImage(QSizeF(size()), DpiInfo(96, 96, devicePixelRatioF()), Qt::IgnoreAspectRatio);
    // The filter works on the finished image, so the shared icon keeps its own colours. The
    // palette is looked up at each paint and not stored.
    HslFilter(0, 0, 0, MPalette::fromObject(this)->bg(5)).apply(&image);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image);
}

} // namespace intro_page_impl
