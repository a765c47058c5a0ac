#pragma once

#include <QObject>
#include <QPoint>

class QTimer;
class UserInputProbe;

// Remembers when the user last moved the cursor or gave other input,
// polled once a second.
class UserInputObserver : public QObject
{
    Q_OBJECT

public:
    static UserInputObserver* instance();

    // With a probe of its own (not owned), for tests.
    UserInputObserver(UserInputProbe* probe, QObject* parent);

    qint64 msSinceLastInput() const;

public slots:
    void service();

private:
    UserInputProbe* m_probe;
    qint64 m_lastActivityTime;
    qint64 m_lastSystemIdleMs = -1;
    QPoint m_lastCursorPos;
    QTimer* m_timer;
};
