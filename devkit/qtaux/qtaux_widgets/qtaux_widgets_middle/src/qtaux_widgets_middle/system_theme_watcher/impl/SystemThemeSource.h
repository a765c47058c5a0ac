#pragma once

#include <functional>

// The platform part of the light/dark watcher: knows the desktop's current
// setting and reports each change through the callback it is given, from any
// thread. It stops watching in its destructor.
class SystemThemeSource
{
public:
    using ChangeCallback = std::function<void(bool isDarkTheme)>;

    virtual ~SystemThemeSource() = default;

    // Starts watching; changes go to onChange until the source is destroyed.
    virtual void start(ChangeCallback onChange) = 0;
    virtual bool isDarkTheme() const = 0;
    // True when the desktop answers for its light/dark setting.
    virtual bool isSupported() const = 0;
};
