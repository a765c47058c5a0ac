#pragma once

#include <QtGlobal>

// Idle time and screen-saver state from the X11 screen-saver extension,
// loaded at run time; without a display that offers it, every query fails.
// Its connection to the display stays open until the process ends.
class X11ScreenSaverInfo
{
public:
    static X11ScreenSaverInfo& instance();

    // False when no display or extension answers; either output may be null.
    bool query(qint64* idleMs, bool* screenSaverOn);

private:
    X11ScreenSaverInfo();
    ~X11ScreenSaverInfo();

    struct Api;
    Api* m_api = nullptr;
};
