#pragma once

// How a tool widget is presented; setters chain.
class ToolWidgetOptions
{
public:
    ToolWidgetOptions& setTitleBarVisible(bool on)
    {
        m_titleBarVisible = on;
        return *this;
    }
    ToolWidgetOptions& setKeepWindowGeometry(bool on)
    {
        m_keepWindowGeometry = on;
        return *this;
    }
    ToolWidgetOptions& setUndockable(bool on)
    {
        m_undockable = on;
        return *this;
    }
    ToolWidgetOptions& setOpenUndocked(bool on)
    {
        m_openUndocked = on;
        return *this;
    }
    ToolWidgetOptions& setOverlaySizeMode(int mode)
    {
        m_overlaySizeMode = mode;
        return *this;
    }
    ToolWidgetOptions& setClosable(bool on)
    {
        m_closable = on;
        return *this;
    }
    ToolWidgetOptions& setScrollable(bool on)
    {
        m_scrollable = on;
        return *this;
    }
    ToolWidgetOptions& setCloseOnClickOutside(bool on)
    {
        m_closeOnClickOutside = on;
        return *this;
    }

    // The docked frame shows its title bar.
    bool m_titleBarVisible = true;
    // An undocked window's geometry is remembered (needs a key that is not null).
    bool m_keepWindowGeometry = false;
    // The title bar offers undocking (needs a key that is not null).
    bool m_undockable = true;
    bool m_openUndocked = false;
    // The overlay's content size mode, 0 to 3.
    int m_overlaySizeMode = 1;
    // Close button, and Escape closes the docked overlay.
    bool m_closable = true;
    // The content sits in a scroll area.
    bool m_scrollable = true;
    bool m_closeOnClickOutside = false;
};
