/*
 * Keeps the display choices for the visitor table as plain values with a getter and a setter for
 * each. The values come from the key table, first as defaults and then from stored options.
 * Setters touch one member and nothing else: no other flag is adjusted and nothing is stored by
 * the call itself. Code that shows the table therefore has to combine a column's flag with the
 * flags for its details.
 */
#pragma once

#include "application_config_core/FieldConfigSection.h"

// One profile's visitor table: which columns and details it shows, its tool
// bar and filter, and how the current page's address is written.
class VisitorTableConfig : public FieldConfigSection<VisitorTableConfig>
{
public:
    // How the current-page column writes a page address. Its type is int, so
    // that a number no mode names stays a defined value where code meets one.
    enum CurrentPageUrlShowMode : int
    {
        // The numbers are what is stored, so they have to keep their meaning; a new mode takes a
        // new number. This one is the default.
        FullUrl = 0,
        UrlWithoutProtocol = 1,
        UrlWithoutProtocolAndHost = 2,
    };

    // Leaves every setting at its table default: all flags true except showOnlyVisitorsInChat, and
    // the address mode at FullUrl.
    VisitorTableConfig();

    static const QString& staticClassName();
    // The key table: every member with its option name and default.
    static const SectionFields<VisitorTableConfig>& fields();

    // Compares the base part and all members, so two sections that differ in a single flag are
    // unequal. A new member joins the comparison without a change here.
    bool operator==(const VisitorTableConfig& other) const = default;

    bool showToolBar() const { return m_showToolBar; }
    void setShowToolBar(bool value) { m_showToolBar = value; }
    // Off by default, the one flag in this section that is; with it on, a new profile would start
    // with a filtered table.
    bool showOnlyVisitorsInChat() const { return m_showOnlyVisitorsInChat; }
    void setShowOnlyVisitorsInChat(bool value) { m_showOnlyVisitorsInChat = value; }
    bool showGeneralInfoTooltip() const { return m_showGeneralInfoTooltip; }
    void setShowGeneralInfoTooltip(bool value) { m_showGeneralInfoTooltip = value; }
    // The column's own switch. Turning it off leaves the flag, country, region, city and zip code
    // choices below as they were, so turning it on again brings back the same details.
    bool showLocationColumn() const { return m_showLocationColumn; }
    void setShowLocationColumn(bool value) { m_showLocationColumn = value; }
    // This and the next four settings are details of the location. Each is independent: all five
    // can be false while showLocationColumn is true, and a reader has to cope with that.
    bool showCountryFlag() const { return m_showCountryFlag; }
    void setShowCountryFlag(bool value) { m_showCountryFlag = value; }
    bool showCountryName() const { return m_showCountryName; }
    void setShowCountryName(bool value) { m_showCountryName = value; }
    bool showRegion() const { return m_showRegion; }
    void setShowRegion(bool value) { m_showRegion = value; }
    bool showCity() const { return m_showCity; }
    void setShowCity(bool value) { m_showCity = value; }
    bool showZipCode() const { return m_showZipCode; }
    void setShowZipCode(bool value) { m_showZipCode = value; }
    bool showLocalTimeColumn() const { return m_showLocalTimeColumn; }
    void setShowLocalTimeColumn(bool value) { m_showLocalTimeColumn = value; }
    bool showIpAddressColumn() const { return m_showIpAddressColumn; }
    void setShowIpAddressColumn(bool value) { m_showIpAddressColumn = value; }
    bool showHostColumn() const { return m_showHostColumn; }
    void setShowHostColumn(bool value) { m_showHostColumn = value; }
    bool showIspColumn() const { return m_showIspColumn; }
    void setShowIspColumn(bool value) { m_showIspColumn = value; }
    // Separate from the icon and text flags below, which keep their values while the column is
    // off. Both can be false with the column still on.
    bool showChatStatusColumn() const { return m_showChatStatusColumn; }
    void setShowChatStatusColumn(bool value) { m_showChatStatusColumn = value; }
    bool showChatStatusIcon() const { return m_showChatStatusIcon; }
    void setShowChatStatusIcon(bool value) { m_showChatStatusIcon = value; }
    bool showChatStatusText() const { return m_showChatStatusText; }
    void setShowChatStatusText(bool value) { m_showChatStatusText = value; }
    bool showHitsColumn() const { return m_showHitsColumn; }
    void setShowHitsColumn(bool value) { m_showHitsColumn = value; }
    bool showDurationColumn() const { return m_showDurationColumn; }
    void setShowDurationColumn(bool value) { m_showDurationColumn = value; }
    // Says only whether the column is shown; the form of the address is kept apart in the mode
    // below and survives hiding the column.
    bool showCurrentPageColumn() const { return m_showCurrentPageColumn; }
    void setShowCurrentPageColumn(bool value) { m_showCurrentPageColumn = value; }
    // Stored and read as its number, unchecked.
    CurrentPageUrlShowMode currentPageUrlShowMode() const { return m_currentPageUrlShowMode; }
    // Takes the mode as it is, without a range check. A caller that converts a plain number to the
    // enum has to make sure it is 0, 1 or 2 if it needs one of the named modes.
    void setCurrentPageUrlShowMode(CurrentPageUrlShowMode mode) { m_currentPageUrlShowMode = mode; }
    bool showCustomFieldsColumn() const { return m_showCustomFieldsColumn; }
    void setShowCustomFieldsColumn(bool value) { m_showCustomFieldsColumn = value; }
    // The icon and search phrase settings below do not depend on this flag here, so reading one of
    // them alone does not tell whether the column is shown.
    bool showReferrerColumn() const { return m_showReferrerColumn; }
    void setShowReferrerColumn(bool value) { m_showReferrerColumn = value; }
    bool showReferrerIcon() const { return m_showReferrerIcon; }
    void setShowReferrerIcon(bool value) { m_showReferrerIcon = value; }
    bool extractSearchPhrase() const { return m_extractSearchPhrase; }
    void setExtractSearchPhrase(bool value) { m_extractSearchPhrase = value; }
    // Works with the icon and name flags below as the chat status column does with its own two.
    bool showBrowserColumn() const { return m_showBrowserColumn; }
    void setShowBrowserColumn(bool value) { m_showBrowserColumn = value; }
    bool showBrowserIcon() const { return m_showBrowserIcon; }
    void setShowBrowserIcon(bool value) { m_showBrowserIcon = value; }
    bool showBrowserName() const { return m_showBrowserName; }
    void setShowBrowserName(bool value) { m_showBrowserName = value; }
    // The same three-part arrangement as for the browser: a column switch and two details that are
    // stored separately.
    bool showOsColumn() const { return m_showOsColumn; }
    void setShowOsColumn(bool value) { m_showOsColumn = value; }
    bool showOsIcon() const { return m_showOsIcon; }
    void setShowOsIcon(bool value) { m_showOsIcon = value; }
    bool showOsName() const { return m_showOsName; }
    void setShowOsName(bool value) { m_showOsName = value; }
    bool showUserAgentColumn() const { return m_showUserAgentColumn; }
    void setShowUserAgentColumn(bool value) { m_showUserAgentColumn = value; }

private:
    // Every member is set by the key table (fields) on construction.
    bool m_showToolBar;
    bool m_showOnlyVisitorsInChat;
    bool m_showGeneralInfoTooltip;
    bool m_showLocationColumn;
    bool m_showCountryFlag;
    bool m_showCountryName;
    bool m_showRegion;
    bool m_showCity;
    bool m_showZipCode;
    bool m_showLocalTimeColumn;
    bool m_showIpAddressColumn;
    bool m_showHostColumn;
    bool m_showIspColumn;
    bool m_showChatStatusColumn;
    bool m_showChatStatusIcon;
    bool m_showChatStatusText;
    bool m_showHitsColumn;
    bool m_showDurationColumn;
    bool m_showCurrentPageColumn;
    // The one member here that is not a bool. The enum's fixed int type lets it hold a number such
    // as 5 without undefined behaviour, so a switch over it should allow for a value outside the
    // three modes.
    CurrentPageUrlShowMode m_currentPageUrlShowMode;
    bool m_showCustomFieldsColumn;
    bool m_showReferrerColumn;
    bool m_showReferrerIcon;
    bool m_extractSearchPhrase;
    bool m_showBrowserColumn;
    bool m_showBrowserIcon;
    bool m_showBrowserName;
    bool m_showOsColumn;
    bool m_showOsIcon;
    bool m_showOsName;
    bool m_showUserAgentColumn;
};
