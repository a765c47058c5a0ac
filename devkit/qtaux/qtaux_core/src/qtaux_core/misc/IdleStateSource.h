#pragma once

#include <QtGlobal>

// What idle detection asks of the system: time since the last input,
// whether the screen saver runs and whether the session is locked.
class IdleStateSource
{
public:
    virtual ~IdleStateSource() = default;
    virtual qint64 msSinceLastInput() = 0;
    virtual bool isScreenSaverRunning() = 0;
    virtual bool isSessionLocked() = 0;

    // The process-wide observers; each is made on its first question.
    static IdleStateSource* system();
};
