/*
 * Four labels that show live counts from the model while the network is logged in. Each
 * constructor subscribes its adjust() to the model events that can change its count and to the
 * network, then calls it once for the present state. adjust() keeps no count of its own: it reads
 * the pools afresh and hands visibility and text to one shared helper, so a repeated refresh does
 * no harm.
 */
#include "status_bar/impl/CountLabels.h"

#include "status_bar/impl/StatusBarPhrases.h"
#include "status_bar/impl/StatusBarRefresh.h"

#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/OperatorPool.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/ModelEventType.h"
#include "network_events/Network.h"

namespace status_bar_impl {

namespace count_labels_cpp {

    bool isLoggedIn(Network* network)
    {
        return network->networkState() == NetworkState(NetworkState::LoggedIn);
    }

    // Shows the label with the text, or hides it and clears its text.
    void showText(MLabel* label, bool isVisible, const QString& text)
    {
        if (isVisible) {
            // The text is set before the label appears, so an old count does not show for a
            // moment.
            label->setText(text);
            label->setVisible(true);
        } else {
            label->clear();
            label->setVisible(false);
        }
    }

    QString captioned(const QString& caption, qint64 number)
    {
        // "Visitors:" and 1200 give "Visitors: 1200", without digit grouping.
        return caption + QLatin1Char(' ') + QString::number(number);
    }

} // namespace count_labels_cpp

MyChatsLabel::MyChatsLabel(Model* model, Network* network, QWidget* parent)
    : MLabel(parent)
    , m_model(model)
    , m_network(network)
{
    // A change of relation type can move a room into or out of this count without creating or
    // deleting it. The network is passed too, because login decides visibility.
    connectRefresh(this, model,
                   {ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent,
                    ModelEventType::RoomRelationTypeChangedModelEvent},
                   network, [this] { adjust(); });
    adjust();
}

void MyChatsLabel::adjust()
{
    using namespace count_labels_cpp;
    // The caption and count are worked out before the call even when logged out; showText() then
    // drops them.
    showText(this, isLoggedIn(m_network),
             captioned(StatusBarPhrases::myChats(), m_model->roomPool()->roomCount(RoomRelationType::Talker)));
}

MonitoredChatsLabel::MonitoredChatsLabel(Model* model, Network* network, QWidget* parent)
    : MLabel(parent)
    , m_model(model)
    , m_network(network)
{
    // The permission event is needed besides the room events, because the permission decides
    // whether the label shows at all.
    connectRefresh(this, model,
                   {ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent,
                    ModelEventType::RoomRelationTypeChangedModelEvent,
                    ModelEventType::MyOperatorPermissionsChangedModelEvent},
                   network, [this] { adjust(); });
    adjust();
}

void MonitoredChatsLabel::adjust()
{
    using namespace count_labels_cpp;
    // Counts by relation type, so a room that goes from Monitor to Talker leaves this label and
    // joins MyChatsLabel on the same event.
    showText(this, isLoggedIn(m_network) && m_model->myOperatorPermissions()->canMonitorChats(),
             captioned(StatusBarPhrases::monitoredChats(),
                       m_model->roomPool()->roomCount(RoomRelationType::Monitor)));
}

VisitorsLabel::VisitorsLabel(Model* model, Network* network, QWidget* parent)
    : MLabel(parent)
    , m_model(model)
    , m_network(network)
{
    // The loading percent gives way to the count when the loading ends, even
    // when its last visitors came before the end was announced.
    connectRefresh(this, model,
                   {ModelEventType::VisitorPoolUpdatedModelEvent, ModelEventType::VisitorPoolLoadingStartedModelEvent,
                    ModelEventType::VisitorPoolLoadingFinishedModelEvent},
                   network, [this] { adjust(); });
    adjust();
}

void VisitorsLabel::adjust()
{
    using namespace count_labels_cpp;
    const VisitorPool* pool = m_model->visitorPool();
    const bool isVisible = isLoggedIn(m_network) && pool->isVisitorMonitoringOn();
    // Leaves before the loading state and the counts are read, which matter only while the label
    // shows.
    if (!isVisible) {
        showText(this, false, QString());
        return;
    }
    const int percent = pool->loadingPercent();
    // While loading, 40 gives "Visitors: Loading 40%...", but 100 already gives the count, even if
    // the pool still reports that it is loading.
    if (!pool->isLoading() || percent == 100)
        showText(this, true, captioned(StatusBarPhrases::visitors(), pool->onSiteVisitorCount()));
    else
        showText(this, true, captioned(StatusBarPhrases::visitorsLoading(), percent) + QStringLiteral("%..."));
}

OnlineOperatorsLabel::OnlineOperatorsLabel(Model* model, Network* network, QWidget* parent)
    : MLabel(parent)
    , m_model(model)
    , m_network(network)
{
    // Needs no room or visitor events: the text depends only on the operator pool and the login
    // state.
    connectRefresh(this, model, {ModelEventType::OperatorPoolUpdatedModelEvent}, network, [this] { adjust(); });
    adjust();
}

void OnlineOperatorsLabel::adjust()
{
    using namespace count_labels_cpp;
    showText(this, isLoggedIn(m_network),
             captioned(StatusBarPhrases::onlineOperators(),
                       m_model->operatorPool()->operatorCountByPresenceStatus(OperatorPresenceStatus::Online)));
}

} // namespace status_bar_impl
