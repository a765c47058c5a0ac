/*
 * Builds the program's single configuration object. The constructor registers the sections shared
 * by all profiles, then those kept per profile, and last hands the start-at-login setting to the
 * startup manager.
 */
#include "config/Config.h"

#include "config/CommonConfig.h"
#include "config/DiagnosticsConfig.h"
#include "config/EventsConfig.h"
#include "config/GeneralConfig.h"
#include "config/LoginConfig.h"
#include "config/NetworkProxyConfig.h"
#include "config/RegionalConfig.h"
#include "config/RoomTabPaneConfig.h"
#include "config/TextMessageEditorConfig.h"
#include "config/TextMessagePaneConfig.h"
#include "config/ViewConfig.h"
#include "config/VisitorTableConfig.h"
#include "palette_settings/PaletteConfig.h"
#include "qtaux_core/startup_manager/StartupManager.h"

#include <QCoreApplication>

Config* Config::instance()
{
    // Created once, on first use, so the first call has to come after the application object
    // exists; before that, the parent passed here would be null.
    static Config* const config = new Config(QCoreApplication::instance());
    return config;
}

Config::Config(QObject* parent)
    : ApplicationConfig(parent)
    , m_applicationVersion(7, 2, 6, 26111618)
    , m_platformName(QStringLiteral("win32"))
{
    registerCommonConfigSections(ConfigSections({new CommonConfig, new NetworkProxyConfig, new DiagnosticsConfig}));
    registerProfileConfigSections(ConfigSections({new GeneralConfig, new PaletteConfig, new LoginConfig,
                                                  new EventsConfig, new TextMessagePaneConfig,
                                                  new TextMessageEditorConfig, new VisitorTableConfig,
                                                  new RegionalConfig, new RoomTabPaneConfig, new ViewConfig}));
    // Needs the CommonConfig registered above. It reads from this and not from instance(), whose
    // static is still being initialised while the constructor runs.
    StartupManager::setLaunchOnStartup(CommonConfig::getFrom(this).isLaunchWhenOsStartsEnabled());
}
