/*
 * Ties a refresh callback to two signals, the model's events and the network's, and filters both
 * so that it runs just for the kinds that matter.
 */
#include "status_bar/impl/StatusBarRefresh.h"

#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_events/Network.h"
#include "network_events/NetworkEventType.h"

namespace status_bar_impl {

void connectRefresh(QObject* context, Model* model, const QList<int>& modelEventTypes, Network* network,
                    const std::function<void()>& adjust)
{
    if (!modelEventTypes.isEmpty()) {
        // The list and the callback are captured by value because the references end with the
        // call; the connection itself lasts until context or model is destroyed.
        QObject::connect(model, &Model::modelEvent, context, [modelEventTypes, adjust](const ModelEvent& event) {
            if (modelEventTypes.contains(event.type().value()))
                adjust();
        });
    }
    if (network != nullptr) {
        QObject::connect(network, &Network::networkEvent, context, [adjust](const NetworkEvent& event) {
            if (event.type() == NetworkEventType::NetworkStateChangedNetworkEvent)
                adjust();
        });
    }
}

} // namespace status_bar_impl
