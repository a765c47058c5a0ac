#pragma once

#include <QTest>
#include <QTimer>

// Lets the event loop deliver everything posted so far (deferred
// announcements included) by waiting for a zero-delay call posted after them.
inline bool runEventLoopTurn()
{
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    return QTest::qWaitFor([&reached] { return reached; });
}
