#pragma once

#include <QObject>

// The platform part of the session observer: reports lock and unlock.
class UserSessionObserverImpl : public QObject
{
    Q_OBJECT

public:
    static UserSessionObserverImpl* instance();

    virtual bool isLocked() const = 0;

signals:
    void sessionLocked();
    void sessionUnlocked();

protected:
    UserSessionObserverImpl() = default;
};
