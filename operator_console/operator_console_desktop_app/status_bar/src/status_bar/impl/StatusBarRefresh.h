#pragma once

#include <QList>

#include <functional>

class Model;
class Network;
class QObject;

namespace status_bar_impl {

// Calls adjust, with context as the receiver, for every model event of one of
// the given types and for every network state change of the network (when
// one is given). The one wiring of the status bar's mirroring labels.
void connectRefresh(QObject* context, Model* model, const QList<int>& modelEventTypes, Network* network,
                    const std::function<void()>& adjust);

} // namespace status_bar_impl
