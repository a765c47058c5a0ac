/*
 * Describes the main window settings as a key table and adds a platform rule for the menu bar
 * after each load.
 */
#include "config/ViewConfig.h"

ViewConfig::ViewConfig()
    : FieldConfigSection(QStringLiteral("view"))
{
    // During construction this call reaches ViewConfig's own override, so the menu bar rule
    // applies to the defaults too.
    fromOpts(Opts());
}

const QString& ViewConfig::staticClassName()
{
    static const QString name = QStringLiteral("ViewConfig");
    return name;
}

const SectionFields<ViewConfig>& ViewConfig::fields()
{
    using C = ViewConfig;
    static const SectionFields<C> table = SectionFields<C>()
                                              .add("m_isMenuBarVisible", &C::m_isMenuBarVisible, true)
                                              .add("m_isStatusBarVisible", &C::m_isStatusBarVisible, true)
                                              .add("m_isSideBarVisible", &C::m_isSideBarVisible, true)
                                              .add("m_isSplitModeEnabled", &C::m_isSplitModeEnabled, false);
    return table;
}

void ViewConfig::fromOpts(const Opts& opts)
{
    // The base has to run first, since it sets the members from the options and would overwrite a
    // forced value. With the rule answering false, a stored FALSE stays false.
    FieldConfigSection::fromOpts(opts);
    if (isMenuBarForcedByPlatform())
        m_isMenuBarVisible = true;
}
