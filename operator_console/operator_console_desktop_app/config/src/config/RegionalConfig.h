#pragma once

#include "application_config_core/FieldConfigSection.h"
#include "qtaux_core/internationalization/Tr.h"

#include <QList>

// One profile's right-to-left layout of the message editor and pane. The
// display language itself is shared by all profiles (CommonConfig).
class RegionalConfig : public FieldConfigSection<RegionalConfig>
{
public:
    RegionalConfig();

    static const QString& staticClassName();
    // The key table: every member with its option name and default.
    static const SectionFields<RegionalConfig>& fields();

    bool operator==(const RegionalConfig& other) const = default;

    bool useRTL() const { return m_bUseRTL; }
    void setUseRTL(bool useRTL) { m_bUseRTL = useRTL; }

    // The display languages offered for choice, in the order offered.
    static const QList<Tr::LanguageId>& availableDisplayLanguages();

private:
    // Every member is set by the key table (fields) on construction.
    bool m_bUseRTL;
};
