#pragma once

#include <QPoint>
#include <QtGlobal>

// The raw input facts the input observer polls.
class UserInputProbe
{
public:
    virtual ~UserInputProbe() = default;
    virtual QPoint cursorPos() = 0;
    // Milliseconds the system has seen no input; false when it cannot tell.
    virtual bool systemIdleMs(qint64* idleMs) = 0;
};
