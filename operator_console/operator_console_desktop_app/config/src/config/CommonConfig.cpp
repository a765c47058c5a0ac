/*
 * Turns the common settings into an Opts and back. Both directions must use the same key strings:
 * with a key renamed on one side alone, the saved value would be missed and the default taken.
 */
#include "config/CommonConfig.h"

#include "qtaux_core/misc/DistributionChannel.h"
#include "qtaux_core/prime/StandardDirs.h"

CommonConfig::CommonConfig()
    : ConfigSectionBase(QStringLiteral("common"))
{
    // An empty Opts makes each lookup take its default, so the defaults in fromOpts() replace the
    // initial values given in the header.
    fromOpts(Opts());
}

const QString& CommonConfig::staticClassName()
{
    static const QString name = QStringLiteral("CommonConfig");
    return name;
}

bool CommonConfig::isLaunchWhenOsStartsEnabledByDefault()
{
    // A program tried from its build tree must not make itself start at
    // every login: there the operator turns it on.
    return DistributionChannel::isWeb() && StandardDirs::isProgramInstalled();
}

Opts CommonConfig::toOpts() const
{
    Opts opts;
    opts.setString(QStringLiteral("m_displayLanguage"), Tr::toLanguageCode(m_displayLanguage));
    opts.setBool(QStringLiteral("m_isLaunchWhenOsStartsEnabled"), m_isLaunchWhenOsStartsEnabled);
    return opts;
}

void CommonConfig::fromOpts(const Opts& opts)
{
    m_displayLanguage = Tr::toLanguageId(opts.getString(QStringLiteral("m_displayLanguage"), QStringLiteral("en")));
    m_isLaunchWhenOsStartsEnabled = opts.getBool(QStringLiteral("m_isLaunchWhenOsStartsEnabled"),
                                                 isLaunchWhenOsStartsEnabledByDefault());
}
