#pragma once

#include <QObject>
#include <QString>

class RoomSyncRequester;
class Model;
class Network;

// The single entry point for the events of one profile's chat server: each
// event is parsed, run once against the model and thrown away before the
// call returns, so events take effect in the order they arrive.
class ChatServerEventHandler : public QObject
{
public:
    ChatServerEventHandler(Model* pModel, RoomSyncRequester* pController, Network* pNetwork, QObject* parent);

    // Handles one server event completely; failures are only logged.
    void onChatServerEvent(const QString& chatServerEventName, const QString& argsString);

private:
    Model* m_pModel;
    RoomSyncRequester* m_pController;
    Network* m_pNetwork;
};
