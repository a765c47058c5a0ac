#pragma once

#include "application_config_core/FieldConfigSection.h"

// One profile's main window: menu bar, status bar and side bar shown, and
// whether the split view is on.
class ViewConfig : public FieldConfigSection<ViewConfig>
{
public:
    ViewConfig();

    static const QString& staticClassName();
    // The key table: every member with its option name and default.
    static const SectionFields<ViewConfig>& fields();

    // The menu bar reads as shown where the platform always shows it.
    void fromOpts(const Opts& opts) override;

    bool operator==(const ViewConfig& other) const = default;

    bool isMenuBarVisible() const { return m_isMenuBarVisible; }
    void setMenuBarVisible(bool visible) { m_isMenuBarVisible = visible; }
    bool isStatusBarVisible() const { return m_isStatusBarVisible; }
    void setStatusBarVisible(bool visible) { m_isStatusBarVisible = visible; }
    bool isSideBarVisible() const { return m_isSideBarVisible; }
    void setSideBarVisible(bool visible) { m_isSideBarVisible = visible; }
    bool isSplitModeEnabled() const { return m_isSplitModeEnabled; }
    void setSplitModeEnabled(bool enabled) { m_isSplitModeEnabled = enabled; }

    // Whether the platform always shows a menu bar; false here.
    static bool isMenuBarForcedByPlatform() { return false; }

private:
    // Every member is set by the key table (fields) on construction.
    bool m_isMenuBarVisible;
    bool m_isStatusBarVisible;
    bool m_isSideBarVisible;
    bool m_isSplitModeEnabled;
};
