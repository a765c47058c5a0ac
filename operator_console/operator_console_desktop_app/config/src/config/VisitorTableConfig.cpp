/*
 * Maps each visitor table setting to its stored key and default, and lets the base section do the
 * loading from that table. The constructor passes empty options through the same path, so a new
 * object and a load from an empty store start from the same values. Nearly all of the settings are
 * on by default.
 */
#include "config/VisitorTableConfig.h"

VisitorTableConfig::VisitorTableConfig()
    : FieldConfigSection(QStringLiteral("visitorTable"))
{
    // None of the members has an initializer, so this call has to stay: without it the flags and
    // the address mode would be read uninitialized.
    fromOpts(Opts());
}

const QString& VisitorTableConfig::staticClassName()
{
    static const QString name = QStringLiteral("VisitorTableConfig");
    return name;
}

// The strings are the names under which values are stored, and the tests list them again with
// their defaults. Renaming one leaves values stored under the old name unread, so a key has to
// stay even if its member is renamed.
const SectionFields<VisitorTableConfig>& VisitorTableConfig::fields()
{
    using C = VisitorTableConfig;
    // A new setting needs a member, a row here and a row in the tests' key table. The address
    // mode's row also names its three modes, so a new mode belongs in that list as well as in the
    // enum.
    static const SectionFields<C> table =
        SectionFields<C>()
            .add("m_showToolBar", &C::m_showToolBar, true)
            .add("m_showOnlyVisitorsInChat", &C::m_showOnlyVisitorsInChat, false)
            .add("m_showGeneralInfoTooltip", &C::m_showGeneralInfoTooltip, true)
            .add("m_showLocationColumn", &C::m_showLocationColumn, true)
            .add("m_showCountryFlag", &C::m_showCountryFlag, true)
            .add("m_showCountryName", &C::m_showCountryName, true)
            .add("m_showRegion", &C::m_showRegion, true)
            .add("m_showCity", &C::m_showCity, true)
            .add("m_showZipCode", &C::m_showZipCode, true)
            .add("m_showLocalTimeColumn", &C::m_showLocalTimeColumn, true)
            .add("m_showIpAddressColumn", &C::m_showIpAddressColumn, true)
            .add("m_showHostColumn", &C::m_showHostColumn, true)
            .add("m_showIspColumn", &C::m_showIspColumn, true)
            .add("m_showChatStatusColumn", &C::m_showChatStatusColumn, true)
            .add("m_showChatStatusIcon", &C::m_showChatStatusIcon, true)
            .add("m_showChatStatusText", &C::m_showChatStatusText, true)
            .add("m_showHitsColumn", &C::m_showHitsColumn, true)
            .add("m_showDurationColumn", &C::m_showDurationColumn, true)
            .add("m_showCurrentPageColumn", &C::m_showCurrentPageColumn, true)
            .add("m_currentPageUrlShowMode", &C::m_currentPageUrlShowMode, FullUrl,
                 {FullUrl, UrlWithoutProtocol, UrlWithoutProtocolAndHost}, "VisitorTableConfig::CurrentPageUrlShowMode")
            .add("m_showCustomFieldsColumn", &C::m_showCustomFieldsColumn, true)
            .add("m_showReferrerColumn", &C::m_showReferrerColumn, true)
            .add("m_showReferrerIcon", &C::m_showReferrerIcon, true)
            .add("m_extractSearchPhrase", &C::m_extractSearchPhrase, true)
            .add("m_showBrowserColumn", &C::m_showBrowserColumn, true)
            .add("m_showBrowserIcon", &C::m_showBrowserIcon, true)
            .add("m_showBrowserName", &C::m_showBrowserName, true)
            .add("m_showOsColumn", &C::m_showOsColumn, true)
            .add("m_showOsIcon", &C::m_showOsIcon, true)
            .add("m_showOsName", &C::m_showOsName, true)
            .add("m_showUserAgentColumn", &C::m_showUserAgentColumn, true);
    return table;
}
