/*
 * Ties the section to its stored name and its one key, and supplies the list of display languages.
 */
#include "config/RegionalConfig.h"

RegionalConfig::RegionalConfig()
    : FieldConfigSection(QStringLiteral("regional"))
{
    // With no options to read, the key falls back to its table default; m_bUseRTL has no
    // initializer of its own.
    fromOpts(Opts());
}

const QString& RegionalConfig::staticClassName()
{
    static const QString name = QStringLiteral("RegionalConfig");
    return name;
}

const SectionFields<RegionalConfig>& RegionalConfig::fields()
{
    static const SectionFields<RegionalConfig> table =
        SectionFields<RegionalConfig>().add("m_bUseRTL", &RegionalConfig::m_bUseRTL, false);
    return table;
}

const QList<Tr::LanguageId>& RegionalConfig::availableDisplayLanguages()
{
    static const QList<Tr::LanguageId> languages = {Tr::German, Tr::English, Tr::French,
                                                    Tr::Russian, Tr::Chinese, Tr::Vietnamese};
    return languages;
}
