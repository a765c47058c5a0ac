#pragma once

#include <QObject>
#include <QString>

class IdleStateSource;
class QTimer;

// Tells whether the operator is away: no input for a set time, the screen
// saver running or the session locked, polled once a second.
class IdleDetector : public QObject
{
    Q_OBJECT

public:
    enum IdleState
    {
        NotIdle = 0,
        Inactivity = 1,
        ScreenSaver = 2,
        SystemLocked = 3
    };

    explicit IdleDetector(QObject* parent = nullptr);
    // With a source of its own in place of the system's (not owned).
    IdleDetector(IdleStateSource* source, QObject* parent);

    void setCheckInactivity(bool check) { m_checkInactivity = check; }
    void setInactivityTimeoutSeconds(int seconds) { m_inactivityTimeoutSeconds = seconds; }
    void setCheckScreenSaver(bool check) { m_checkScreenSaver = check; }
    void setCheckSystemLocked(bool check) { m_checkSystemLocked = check; }

    bool isIdle() const { return m_state != NotIdle; }
    int state() const { return m_state; }

    // "NotIdle", "Inactivity", "ScreenSaver", "SystemLocked"; else the null text.
    static QString stateName(int state);

signals:
    void idleStateChanged(bool isIdle);

public slots:
    void service();

private:
    int computeState();

    IdleStateSource* m_source;
    bool m_checkInactivity = true;
    bool m_checkScreenSaver = false;
    bool m_checkSystemLocked = false;
    int m_state = NotIdle;
    int m_inactivityTimeoutSeconds = 900;
    QTimer* m_timer;
};
