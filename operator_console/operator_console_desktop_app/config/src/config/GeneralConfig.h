#pragma once

#include "application_config_core/FieldConfigSection.h"

// How one profile's main window starts and behaves: opening at program
// start, logging in by itself, the tray, the away rules and the folder last
// used for sending files.
class GeneralConfig : public FieldConfigSection<GeneralConfig>
{
public:
    GeneralConfig();

    static const QString& staticClassName();
    // The key table: every member with its option name and default.
    static const SectionFields<GeneralConfig>& fields();

    bool operator==(const GeneralConfig& other) const = default;

    bool autostart() const { return m_bAutostart; }
    void setAutostart(bool value) { m_bAutostart = value; }
    bool autologin() const { return m_bAutologin; }
    void setAutologin(bool value) { m_bAutologin = value; }
    bool hideInSysTray() const { return m_bHideInSysTray; }
    void setHideInSysTray(bool value) { m_bHideInSysTray = value; }
    bool showAwayWhenInactive() const { return m_bShowAwayWhenInactive; }
    void setShowAwayWhenInactive(bool value) { m_bShowAwayWhenInactive = value; }
    int showAwayWhenInactiveMin() const { return m_iShowAwayWhenInactiveMin; }
    void setShowAwayWhenInactiveMin(int minutes) { m_iShowAwayWhenInactiveMin = minutes; }
    bool showAwayWhenLogin() const { return m_bShowAwayWhenLogin; }
    void setShowAwayWhenLogin(bool value) { m_bShowAwayWhenLogin = value; }
    bool showAwayWhenScreenSaverIsActive() const { return m_showAwayWhenScreenSaverIsActive; }
    void setShowAwayWhenScreenSaverIsActive(bool value) { m_showAwayWhenScreenSaverIsActive = value; }
    bool showAwayWhenSystemIsLocked() const { return m_showAwayWhenSystemIsLocked; }
    void setShowAwayWhenSystemIsLocked(bool value) { m_showAwayWhenSystemIsLocked = value; }
    bool showNumberOfVisitorsInSystemTrayIcon() const { return m_showNumberOfVisitorsInSystemTrayIcon; }
    void setShowNumberOfVisitorsInSystemTrayIcon(bool value) { m_showNumberOfVisitorsInSystemTrayIcon = value; }
    bool hideWhenMinimized() const { return m_bHideWhenMinimized; }
    void setHideWhenMinimized(bool value) { m_bHideWhenMinimized = value; }
    bool hideWhenClose() const { return m_bHideWhenClose; }
    void setHideWhenClose(bool value) { m_bHideWhenClose = value; }
    const QString& sendFileDirPath() const { return m_sendFileDirPath; }
    void setSendFileDirPath(const QString& path) { m_sendFileDirPath = path; }

private:
    // Every member is set by the key table (fields) on construction.
    bool m_bAutostart;
    bool m_bAutologin;
    bool m_bHideInSysTray;
    bool m_bShowAwayWhenInactive;
    int m_iShowAwayWhenInactiveMin;
    bool m_bShowAwayWhenLogin;
    bool m_showAwayWhenScreenSaverIsActive;
    bool m_showAwayWhenSystemIsLocked;
    bool m_showNumberOfVisitorsInSystemTrayIcon;
    bool m_bHideWhenMinimized;
    bool m_bHideWhenClose;
    QString m_sendFileDirPath;
};
