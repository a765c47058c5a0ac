#pragma once

#include "application_config_core/ConfigSectionBase.h"
#include "qtaux_core/internationalization/Tr.h"

// Settings shared by all profiles: the display language and whether the
// program starts when the user logs in.
class CommonConfig : public ConfigSectionBase<CommonConfig>
{
public:
    CommonConfig();

    static const QString& staticClassName();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;

    bool operator==(const CommonConfig& other) const = default;

    Tr::LanguageId displayLanguage() const { return m_displayLanguage; }
    void setDisplayLanguage(Tr::LanguageId displayLanguage) { m_displayLanguage = displayLanguage; }
    bool isLaunchWhenOsStartsEnabled() const { return m_isLaunchWhenOsStartsEnabled; }
    void setLaunchWhenOsStartsEnabled(bool enabled) { m_isLaunchWhenOsStartsEnabled = enabled; }
    // On for an installed program of the web channel; off for one run from
    // its build tree.
    static bool isLaunchWhenOsStartsEnabledByDefault();

private:
    Tr::LanguageId m_displayLanguage = Tr::English;
    bool m_isLaunchWhenOsStartsEnabled = false;
};
