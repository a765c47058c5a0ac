#pragma once

// Makes the desktop start the program when the user logs in, and tells
// whether this process was started that way.
class StartupManager
{
public:
    static void setLaunchOnStartup(bool enabled);

    // True when the command line holds "--autostart".
    static bool isLaunchedOnStartup();
};
