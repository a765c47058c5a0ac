#pragma once

#include "qtaux_widgets_base/common/MLabel.h"

class Model;
class Network;

namespace status_bar_impl {

// "My Chats: n", the rooms the operator talks in; shown while logged in.
class MyChatsLabel : public MLabel
{
public:
    MyChatsLabel(Model* model, Network* network, QWidget* parent);

private:
    void adjust();

    Model* m_model;
    Network* m_network;
};

// "Monitored chats: n"; shown while logged in with the monitor-chats permission.
class MonitoredChatsLabel : public MLabel
{
public:
    MonitoredChatsLabel(Model* model, Network* network, QWidget* parent);

private:
    void adjust();

    Model* m_model;
    Network* m_network;
};

// "Visitors: n" (on-site visitors) or the loading percent; shown while
// logged in with visitor monitoring on.
class VisitorsLabel : public MLabel
{
public:
    VisitorsLabel(Model* model, Network* network, QWidget* parent);

private:
    void adjust();

    Model* m_model;
    Network* m_network;
};

// "Online Operators: n" (Away operators are not counted); shown while logged in.
class OnlineOperatorsLabel : public MLabel
{
public:
    OnlineOperatorsLabel(Model* model, Network* network, QWidget* parent);

private:
    void adjust();

    Model* m_model;
    Network* m_network;
};

} // namespace status_bar_impl
