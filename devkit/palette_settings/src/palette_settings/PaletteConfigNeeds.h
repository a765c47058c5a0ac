#pragma once

// What the display-mode section needs of the desktop: whether it reports a
// light or dark setting, and which one is on. The watcher of the system's
// setting provides it; without one the system counts as not reporting.
class PaletteConfigNeeds
{
public:
    virtual ~PaletteConfigNeeds() = default;

    virtual bool isSystemThemeSupported() const = 0;
    virtual bool isSystemThemeDark() const = 0;
};
