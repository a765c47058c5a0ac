/*
 * Moves a whole section list between memory and the settings store, one group for each section.
 * Loading and saving build the group name through the same prefix, so what one writes the other
 * finds. Saving by key alone opens one write, fills its copy with the full list and commits once
 * at the end.
 */
#include "application_config_core/impl/ConfigSectionUtil.h"

#include "application_config_core/ConfigSection.h"
#include "application_config_core/ConfigSections.h"
#include "application_config_core/impl/SettingsUtil.h"
#include "application_config_core/OwnerOnlySettingsWrite.h"
#include "qtaux_core/prime/Assertion.h"

#include <QDir>
#include <QSettings>

namespace application_config_core_impl {

QString ConfigSectionUtil::groupPrefix(const QString& key)
{
    OC_ASSERT(!key.isEmpty());
    QString path = key;
    // Backslashes turn into slashes first, so that cleanPath sees them as separators:
    // "profile\work/" becomes "profile/work", and the result is "profile/work/".
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(path) + QLatin1Char('/');
}

void ConfigSectionUtil::load(const QString& key, ConfigSections* configSections)
{
    const QString prefix = groupPrefix(key);
    QSettings settings;
    for (ConfigSection* section : configSections->configSections())
        section->fromOpts(SettingsUtil::readOpts(prefix + section->subKey(), settings));
}

bool ConfigSectionUtil::save(const QString& key, const ConfigSections& configSections)
{
    OwnerOnlySettingsWrite write;
    save(key, configSections, write.settings());
    return write.commit();
}

void ConfigSectionUtil::save(const QString& key, const ConfigSections& configSections, QSettings& settings)
{
    const QString prefix = groupPrefix(key);
    for (const ConfigSection* section : configSections.configSections())
        SettingsUtil::writeOpts(prefix + section->subKey(), section->toOpts(), settings);
}

} // namespace application_config_core_impl
