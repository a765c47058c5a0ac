#pragma once

#include <QString>

class ConfigSections;
class QSettings;

namespace application_config_core_impl {

// Reads and writes a whole section list below one key of the settings
// store: each section's option tree in the group key + "/" + sub-key. The
// key is normalised as a path (a trailing "/" is dropped) and must not be empty.
class ConfigSectionUtil
{
public:
    // Every section from its group; what the store lacks takes the default.
    static void load(const QString& key, ConfigSections* configSections);
    // Every section's group replaced by its current option tree; false when
    // the store stays as it was. The form with a QSettings changes one
    // write's copy (OwnerOnlySettingsWrite).
    static bool save(const QString& key, const ConfigSections& configSections);
    static void save(const QString& key, const ConfigSections& configSections, QSettings& settings);

private:
    static QString groupPrefix(const QString& key);
};

} // namespace application_config_core_impl
