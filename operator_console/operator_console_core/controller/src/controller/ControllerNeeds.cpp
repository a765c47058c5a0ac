/*
 * Keeps the model and network pointers without becoming their parent.
 */
#include "controller/ControllerNeeds.h"

ControllerNeeds::ControllerNeeds(Model* model, Network* network, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_network(network)
{
}
