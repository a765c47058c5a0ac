/*
 * Builds the running program and steers its life from first window to exit. The constructor sets
 * the identity, palette and language, then either hands over to an instance that is already
 * running or calls startFirstInstance(), which creates the shared services and opens the profiles'
 * windows. After that the object reacts to signals: a language change, the last main window going
 * away, a critical update or a second start. The end is reached through the main windows, since
 * closing them all is what leads to quit().
 */
#include "operator_console_app/impl/Application.h"

#include "operator_console_app/impl/AppShellPhrases.h"
#include "operator_console_app/impl/CommandLine.h"
#include "operator_console_app/impl/DiagnosticsConfigurator.h"
#include "operator_console_app/impl/DisplayLanguageManager.h"
#include "operator_console_app/impl/GlobalActionsImpl.h"
#include "operator_console_app/impl/MainWindowRegistry.h"
#include "operator_console_app/impl/NetworkProxyConfigurator.h"
#include "operator_console_app/impl/ProfileManagerNeedsImpl.h"
#include "operator_console_app/impl/ShowProfileManagerMessageBox.h"
#include "operator_console_app/impl/StartupProfiles.h"
#include "operator_console_app/impl/StartupTimeReporter.h"
#include "operator_console_app/impl/SystemThemePaletteConfigNeeds.h"

#include "operator_console_app/live_update_configurator/impl/LiveUpdateConfigurator.h"
#include "operator_console_app/network_problem_alarm/impl/NetworkProblemAlarmer.h"

#include "qtaux_mstyle/MStyle.h"
#include "config/Config.h"
#include "qtaux_core/misc/DistributionChannel.h"
#include "palette_settings/PaletteConfig.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"
#include "qtaux_core/single_instance_app_guard/SingleApplicationInstanceGuard.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "country_info/CountryInfo.h"
#include "referrer_http_header_parser/ReferrerHttpHeaderParser.h"
#include "live_update/LiveUpdate.h"
#include "main_window/MainWindow.h"
#include "network_events/Network.h"
#include "view_context/ViewContext.h"
#include "qtaux_gui/MPalette.h"
#include "profile_manager/ProfileManager.h"
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"
#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QDebug>
#include <QLayout>
#include <QNetworkInformation>
#include <QSize>
#include <QTimer>
#include <QUrl>

// Resources of a static library are registered by name, outside any namespace.
static void initOperatorConsoleAppResources()
{
    Q_INIT_RESOURCE(operator_console_app);
}

namespace operator_console_app_impl {

// Qt keeps using argc and argv for as long as the application lives, so they are taken from main()
// and argc is passed by reference.
Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Qt derives its standard settings and data locations from the organisation and application
    // names, so they are set before the services below are touched. crash_actions_helper.cpp sets
    // the same two names.
    setOrganizationName(QStringLiteral("Quorvane"));
    setOrganizationDomain(QUrl(ServiceEndpoints::instance().webSiteUrl()).host());
    setApplicationName(QStringLiteral("QuorvaneConsole"));
    // The desktop entry the windows belong to (on Wayland, their app id).
    setDesktopFileName(QStringLiteral(OC_DESKTOP_ID));

    PaletteConfig::setNeeds(SystemThemePaletteConfigNeeds::instance());
    auto* displayLanguageManager = new DisplayLanguageManager(this);
    connect(displayLanguageManager, &DisplayLanguageManager::displayLanguageSwitched, this,
            &Application::onDisplayLanguageChanged);

    // Has to follow the DisplayLanguageManager, because the text depends on the display language.
    setApplicationDisplayName(AppShellPhrases::applicationDisplayName());
    setApplicationVersion(Config::instance()->applicationVersion().toFullString());

    CommandLine::parseCommandLine(arguments());

    // Only the web distribution looks for another instance; other channels go straight to
    // startFirstInstance().
    if (DistributionChannel::isWeb()) {
        SingleApplicationInstanceGuard* guard = SingleApplicationInstanceGuard::instance();
        // A guard that failed has said why and ends the program with exit
        // code 1; a quit of our own would turn that into 0.
        if (guard->hasFailed())
            return;
        if (guard->isSecondary()) {
            guard->sendMessage(ShowProfileManagerMessageBox::wakeUpMessage());
            // quit() has no effect before exec() runs, so it is posted and takes place once the
            // loop has started.
            if (!guard->hasFailed())
                QTimer::singleShot(0, this, &QCoreApplication::quit);
            return;
        }
        // Connected before the start below, which is why the handler copes with services that do
        // not exist yet.
        connect(guard, &SingleApplicationInstanceGuard::messageFromSecondary, this,
                &Application::handleSecondaryAppMsg);
    }
    startFirstInstance();
}

Application::~Application()
{
    m_profileManagerWindow.clear();
}

// Creates things in order of need: the actions, the registry that uses them, the profile manager
// that uses the registry, and the windows last.
void Application::startFirstInstance()
{
    setStyle(MStyle::create(style()));
    // The CA certificates are loaded by the first request, not here: a start
    // that shows only the login window makes none.
    if (!QNetworkInformation::loadDefaultBackend())
        qWarning() << "Failure in QNetworkInformation::loadDefaultBackend()...";

    m_globalActions = new GlobalActionsImpl(this, this);
    m_mainWindowRegistry = new MainWindowRegistry(m_globalActions, this);
    m_profileManager = new ProfileManager(new ProfileManagerNeedsImpl(m_mainWindowRegistry, this), this);

    new DiagnosticsConfigurator(this);
    new NetworkProxyConfigurator(m_mainWindowRegistry, this);
    new LiveUpdateConfigurator(this);

    setWindowIcon(applicationIcon());
    warmUpCountryInfo();
    referrer_http_header_parser::warmUp();
    user_agent_http_header_parser::warmUp();
    // Otherwise Qt could end the program whenever no window is left, for instance between closing
    // and reopening. onLastMainWindowDestroyed() decides instead.
    setQuitOnLastWindowClosed(false);
    // Must precede StartupProfiles::open(), as the alarmer expects a registry without windows.
    NetworkProblemAlarmer::create(m_mainWindowRegistry, this);

    // The lambda holds this local by reference, so the connection has to be cut before the
    // function returns. With three profiles opened, only the first window is timed.
    bool isFirstWindow = true;
    const QMetaObject::Connection firstWindow =
        connect(m_mainWindowRegistry, &MainWindowRegistry::mainWindowCreated, this, [&isFirstWindow](MainWindow* window) {
            if (isFirstWindow)
                StartupTimeReporter::watch(window);
            isFirstWindow = false;
        });
    StartupProfiles::open(m_mainWindowRegistry, Config::instance());
    disconnect(firstWindow);
    connect(LiveUpdate::instance(), &LiveUpdate::criticalUpdateDetected, this, &Application::onCriticalUpdateDetected);
    connect(m_mainWindowRegistry, &MainWindowRegistry::lastMainWindowDestroyed, this,
            &Application::onLastMainWindowDestroyed);
}

Application* Application::instance()
{
    // Gives null when there is no application object or it is of another class.
    return qobject_cast<Application*>(QCoreApplication::instance());
}

const QIcon& Application::applicationIcon()
{
    static const QIcon icon = [] {
        // The icon files are compiled in, so they must be registered before the first path, such
        // as ":/operator_console_app/icon/16.png", is used.
        initOperatorConsoleAppResources();
        // The drawing of the desktop's launcher, in its rendered sizes.
        QIcon icon;
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/operator_console_app/icon/%1.png").arg(side), QSize(side, side));
        return icon;
    }();
    return icon;
}

// Does not quit directly: the exit follows when the registry reports its last main window
// destroyed.
void Application::quitOperatorConsole()
{
    m_mainWindowRegistry->closeAllMainWindows();
}

// Keeps at most one window. It deletes itself when closed, which empties the pointer, and the next
// call builds a new one.
void Application::showProfileManager()
{
    if (m_profileManager == nullptr)
        return;
    if (m_profileManagerWindow.isNull()) {
        QWidget* window = m_profileManager->createProfilesDialog(nullptr);
        m_profileManagerWindow = window;
        window->setAttribute(Qt::WA_DeleteOnClose);
        new MPaletteWatcher(MPalette::defaultPalette(), window);
        // Lets the window be made smaller than its layout would allow.
        if (QLayout* layout = window->layout())
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        new WidgetUiPrefsKeeper(QString(), QStringLiteral("ProfileManagerWidget"), QSize(405, 490), QSize(320, 280),
                                window);
    }
    WidgetUtil::showAndActivate(m_profileManagerWindow);
}

void Application::reopenProfileManager()
{
    if (m_profileManagerWindow.isNull())
        return;
    m_profileManagerWindow->deleteLater();
    // deleteLater() leaves the old window alive until the loop runs. Without clearing the pointer,
    // showProfileManager() would show that window again instead of building a new one.
    m_profileManagerWindow.clear();
    showProfileManager();
}

// The shared actions are retranslated first, so the reopened windows pick up the new texts.
void Application::onDisplayLanguageChanged()
{
    m_globalActions->retranslate();
    reopenProfileManager();
    m_mainWindowRegistry->reopenAllMainWindows();
}

void Application::onLastMainWindowDestroyed()
{
    if (m_profileManagerWindow)
        m_profileManagerWindow->close();
    // Posted, so the handling of the destroyed window finishes before the loop ends.
    QTimer::singleShot(0, this, &QCoreApplication::quit);
}

// Logs out every open window's connection but leaves the windows and the program running.
void Application::onCriticalUpdateDetected()
{
    for (MainWindow* window : m_mainWindowRegistry->mainWindowList())
        window->viewContext()->network()->logout();
}

// Ignores anything but the agreed wake-up message. The registry is still null if the message
// arrives during start-up.
void Application::handleSecondaryAppMsg(const QByteArray& msg)
{
    if (msg != ShowProfileManagerMessageBox::wakeUpMessage())
        return;
    qInfo() << "Woken up by a second start of the program";
    if (m_mainWindowRegistry != nullptr)
        m_mainWindowRegistry->raiseAllMainWindows();
    ShowProfileManagerMessageBox::popup([this] { showProfileManager(); });
}

} // namespace operator_console_app_impl
