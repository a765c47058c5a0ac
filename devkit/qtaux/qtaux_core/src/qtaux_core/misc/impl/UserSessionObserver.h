#pragma once

#include <QObject>

// Whether the user's session is locked, with a signal at each change.
class UserSessionObserver : public QObject
{
    Q_OBJECT

public:
    static UserSessionObserver* instance();

    bool isLocked() const;

signals:
    void sessionLocked();
    void sessionUnlocked();

private:
    UserSessionObserver();
};
