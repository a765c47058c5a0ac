/*
 * Describes the general section as a table of option names, members and defaults, which the
 * constructor applies by reading an empty tree.
 */
#include "config/GeneralConfig.h"

GeneralConfig::GeneralConfig()
    : FieldConfigSection(QStringLiteral("general"))
{
    fromOpts(Opts());
}

const QString& GeneralConfig::staticClassName()
{
    static const QString name = QStringLiteral("GeneralConfig");
    return name;
}

const SectionFields<GeneralConfig>& GeneralConfig::fields()
{
    using C = GeneralConfig;
    // Built once, on the first call, and shared by all instances. The texts are the keys in the
    // store, so renaming a member must leave its text alone, or values saved under the old key are
    // no longer found. The mixed prefixes are part of the keys for the same reason.
    static const SectionFields<C> table =
        SectionFields<C>()
            .add("m_bAutostart", &C::m_bAutostart, true)
            .add("m_bAutologin", &C::m_bAutologin, true)
            .add("m_bHideInSysTray", &C::m_bHideInSysTray, false)
            .add("m_bShowAwayWhenInactive", &C::m_bShowAwayWhenInactive, true)
            .add("m_iShowAwayWhenInactiveMin", &C::m_iShowAwayWhenInactiveMin, 15)
            .add("m_bShowAwayWhenLogin", &C::m_bShowAwayWhenLogin, false)
            .add("m_showAwayWhenScreenSaverIsActive", &C::m_showAwayWhenScreenSaverIsActive, false)
            .add("m_showAwayWhenSystemIsLocked", &C::m_showAwayWhenSystemIsLocked, false)
            .add("m_showNumberOfVisitorsInSystemTrayIcon", &C::m_showNumberOfVisitorsInSystemTrayIcon, true)
            .add("m_bHideWhenMinimized", &C::m_bHideWhenMinimized, false)
            .add("m_bHideWhenClose", &C::m_bHideWhenClose, true)
            .add("m_sendFileDirPath", &C::m_sendFileDirPath);
    return table;
}
