#pragma once

#include "network_profile/ServerUnavailableErrorInfo.h"

#include <QObject>

class QNetworkAccessManager;

// What the network profile needs from its owner, and how it reports back.
class NetworkProfileNeeds : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The manager through which every dispatch and check request goes.
    virtual QNetworkAccessManager *networkAccessManager() = 0;
    virtual QString accountName() = 0;
    virtual QString connectionId() = 0;
    // The selected chat web changed (possibly to the null config).
    virtual void onSelectedChatWebChanged() = 0;
    // The dispatch servers declared the service unavailable; the profile has stopped.
    virtual void onServerUnavailableError(const ServerUnavailableErrorInfo &info) = 0;
    // No chat web of the dispatch answer has secure addresses; the profile has stopped.
    virtual void onNoSecureChatWeb() = 0;
};
