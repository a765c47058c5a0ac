/*
 * Gives the tests an independent list of the stored keys and default texts, written out by hand
 * rather than taken from the sections' own tables. A changed key or default in a section then
 * shows up as a difference instead of changing both sides at once. The function builds the list
 * afresh on each call, expanding short key and text pairs, and the repeated event records, into
 * one row per key.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every stored key of every settings section of the program with the text
// its default is stored as, section by section in the order the keys are
// written. "<font>" stands for the application font's family.
struct SectionKey
{
    // The section's staticClassName text, such as "ViewConfig"; it differs from the sub-key in the
    // group, which is "view" for that section.
    QString className;
    QString group; // "common_configs/<sub-key>" or "profile/default/<sub-key>"
    QString key; // below the group; "record/name" inside an event record
    // The text as stored, not the typed value: a bool is "TRUE" or "FALSE", and a number is its
    // decimal digits.
    QString defaultText;
};

inline QList<SectionKey> sectionKeyTable()
{
    QList<SectionKey> table;
    // Appends to the table above through the captured reference, so the order of the calls is the
    // order of the rows.
    const auto add = [&table](const QString& className, const QString& group, const QStringList& keysAndTexts) {
        // Takes the strings two at a time, key first and default second. ViewConfig's eight
        // strings give four rows, with i at 0, 2, 4 and 6. The test on i + 1 keeps the second
        // index within the list, so a last key without its text adds no row; an empty list adds
        // none either.
        for (qsizetype i = 0; i + 1 < keysAndTexts.size(); i += 2)
            table.append({className, group, keysAndTexts[i], keysAndTexts[i + 1]});
    };
    const QString common = "common_configs/";
    // The profile here is "default", the name of the one profile that an empty store gives.
    const QString profile = "profile/default/";
    // Start at login is off by default for a program run from its build
    // tree, as the tests are.
    add("CommonConfig", common + "common", {"m_displayLanguage", "en", "m_isLaunchWhenOsStartsEnabled", "FALSE"});
    // The source "0" is SystemProxySettings. The empty password is listed as empty text, so its
    // default has no scrambled form.
    add("NetworkProxyConfig", common + "connection",
        {"m_accessType", "0", "m_proxyServerAddress", "", "m_proxyServerPort", "0", "m_proxyUserName", "",
         "m_proxyUserPasswd", ""});
    add("DiagnosticsConfig", common + "diagnostics",
        {"m_isDiagnosticToolsEnabled", "FALSE", "m_applicationLoggerConfig", ""});
    add("GeneralConfig", profile + "general",
        {"m_bAutostart", "TRUE",
         "m_bAutologin", "TRUE",
         "m_bHideInSysTray", "FALSE",
         "m_bShowAwayWhenInactive", "TRUE",
         "m_iShowAwayWhenInactiveMin", "15",
         "m_bShowAwayWhenLogin", "FALSE",
         "m_showAwayWhenScreenSaverIsActive", "FALSE",
         "m_showAwayWhenSystemIsLocked", "FALSE",
         "m_showNumberOfVisitorsInSystemTrayIcon", "TRUE",
         "m_bHideWhenMinimized", "FALSE",
         "m_bHideWhenClose", "TRUE",
         "m_sendFileDirPath", ""});
    add("PaletteConfig", profile + "palette",
        {"m_useSystemMode", "FALSE", "m_isDarkMode", "TRUE", "m_tintColorLight", "#0a73ff", "m_tintColorDark",
         "#0a73ff", "m_saturationDark", "-85", "m_saturationLight", "-95", "m_lightnessDark", "0", "m_lightnessLight",
         "0"});
    add("LoginConfig", profile + "login",
        {"m_szCompanyLogin", "", "m_szOperatorLogin", "", "m_bRememberPassword", "TRUE", "m_szOperatorPassword", ""});
    // Each line holds what differs between events: record name, playSound, showNotification and
    // the notification's duration in seconds. The remaining defaults are common to all and are
    // written once in the loop.
    const QList<QStringList> events = {
        {"visitorCall", "TRUE", "TRUE", "60"},
        {"opToOpCall", "TRUE", "TRUE", "60"},
        {"userMessage", "TRUE", "TRUE", "15"},
        {"systemMessage", "TRUE", "TRUE", "15"},
        {"newVisitor", "FALSE", "FALSE", "10"},
        {"operatorOnline", "FALSE", "FALSE", "15"},
        {"operatorOffline", "FALSE", "FALSE", "15"},
        {"operatorAway", "FALSE", "FALSE", "15"},
    };
    for (const QStringList& event : events) {
        // Makes the record prefix, so the first key becomes "visitorCall/playSound", still below
        // the group "profile/default/events".
        const QString r = event[0] + "/";
        // Ten keys for each of the eight events, 80 rows in all. The order within a record matters
        // as much as the order of the records.
        add("EventsConfig", profile + "events",
            {r + "playSound", event[1],
             r + "soundVolume", "100",
             r + "useCustomSound", "FALSE",
             r + "customSoundFilePathName", "",
             r + "raiseConsole", "FALSE",
             r + "flashInTaskBar", "TRUE",
             r + "doNotFlashInTaskBarIfActive", "TRUE",
             r + "showNotification", event[2],
             r + "notificationDurationInSeconds", event[3],
             r + "doNotShowNotificationIfActive", "TRUE"});
    }
    // These three belong to the section as a whole and carry no record prefix. They follow the
    // records because rows stand in the order of writing; together with the 80 above they make 83
    // rows for EventsConfig.
    add("EventsConfig", profile + "events",
        {"m_notificationsCorner", "4", "m_audioOutputDeviceId_v2", "", "m_audioOutputDeviceName_v2", ""});
    add("TextMessagePaneConfig", profile + "text-message-pane",
        {"m_zoomPercent", "100", "m_fontFamily", "<font>", "m_useLeftAlignedChatLayout", "TRUE",
         "m_showImagePreviewsByDefault", "TRUE"});
    // The zoom and font keys repeat those of the transcript, so a key is unique only together with
    // its group.
    add("TextMessageEditorConfig", profile + "text-message-editor",
        {"m_enterKeyBehavior", "0", "m_zoomPercent", "100", "m_fontFamily", "<font>"});
    add("VisitorTableConfig", profile + "visitorTable",
        {"m_showToolBar", "TRUE",
         "m_showOnlyVisitorsInChat", "FALSE",
         "m_showGeneralInfoTooltip", "TRUE",
         "m_showLocationColumn", "TRUE",
         "m_showCountryFlag", "TRUE",
         "m_showCountryName", "TRUE",
         "m_showRegion", "TRUE",
         "m_showCity", "TRUE",
         "m_showZipCode", "TRUE",
         "m_showLocalTimeColumn", "TRUE",
         "m_showIpAddressColumn", "TRUE",
         "m_showHostColumn", "TRUE",
         "m_showIspColumn", "TRUE",
         "m_showChatStatusColumn", "TRUE",
         "m_showChatStatusIcon", "TRUE",
         "m_showChatStatusText", "TRUE",
         "m_showHitsColumn", "TRUE",
         "m_showDurationColumn", "TRUE",
         "m_showCurrentPageColumn", "TRUE",
         "m_currentPageUrlShowMode", "0",
         "m_showCustomFieldsColumn", "TRUE",
         "m_showReferrerColumn", "TRUE",
         "m_showReferrerIcon", "TRUE",
         "m_extractSearchPhrase", "TRUE",
         "m_showBrowserColumn", "TRUE",
         "m_showBrowserIcon", "TRUE",
         "m_showBrowserName", "TRUE",
         "m_showOsColumn", "TRUE",
         "m_showOsIcon", "TRUE",
         "m_showOsName", "TRUE",
         "m_showUserAgentColumn", "TRUE"});
    add("RegionalConfig", profile + "regional", {"m_bUseRTL", "FALSE"});
    add("RoomTabPaneConfig", profile + "roomTabPane",
        {"m_acceptVisitorCallsAutomatically", "FALSE",
         "m_acceptVisitorCallsAutomaticallyEnabled", "FALSE",
         "m_askBeforeClosingRoom", "TRUE",
         "m_showChatRoomsWithNewIncomingMessagesAtTheTop", "FALSE",
         "m_showHasNewMessageIcon", "TRUE",
         "m_showPartyTypingIcon", "TRUE"});
    add("ViewConfig", profile + "view",
        {"m_isMenuBarVisible", "TRUE", "m_isStatusBarVisible", "TRUE", "m_isSideBarVisible", "TRUE",
         "m_isSplitModeEnabled", "FALSE"});
    return table;
}
