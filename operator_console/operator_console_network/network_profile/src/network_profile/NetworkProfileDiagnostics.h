/*
 * Declares a read-only view of the profile's state: the ids of good and bad chat webs and the
 * seconds left until its timed steps.
 */
#pragma once

#include <QObject>
#include <QStringList>

// The network profile's share of the connection diagnostics.
class NetworkProfileDiagnostics : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QStringList goodChatWebIds() const = 0;
    virtual QStringList badChatWebIds() const = 0;
    virtual int secondsUntilDispatchPoll() const = 0;
    virtual int secondsUntilBadChatWebsCheck() const = 0;
    virtual int secondsUntilSelectChatWeb() const = 0;
};
