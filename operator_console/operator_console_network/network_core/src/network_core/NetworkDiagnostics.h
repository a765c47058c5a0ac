#pragma once

#include "network_events/HttpChannelState.h"
#include "network_events/NetworkState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// What the connection shows of its inner state to people who find out why a
// console does not connect: a one-line summary, both state histories with
// their remaining times, the chat-web lists and the requests in flight. The
// two setters force a state of either state machine.
class NetworkDiagnostics : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    virtual QString toText() = 0;
    virtual QList<NetworkState> networkStateHistory() = 0;
    virtual void setNetworkState(const NetworkState& state) = 0;
    virtual QList<HttpChannelState> httpChannelStateHistory() = 0;
    virtual void setHttpChannelState(const HttpChannelState& state) = 0;
    // -1 when the state has no timer running.
    virtual int networkStateRemainingSeconds() = 0;
    virtual int httpChannelStateRemainingSeconds() = 0;
    // Empty when no chat web is selected.
    virtual QString selectedChatWebId() = 0;
    virtual QStringList goodChatWebIds() = 0;
    virtual QStringList badChatWebIds() = 0;
    virtual int secondsUntilDispatchPoll() = 0;
    virtual QStringList inProgressNetworkReplies() = 0;
    virtual int secondsUntilBadChatWebsCheck() = 0;
    virtual int secondsUntilSelectChatWeb() = 0;

signals:
    // Something shown may have changed; readers fetch again.
    void changed();
};
