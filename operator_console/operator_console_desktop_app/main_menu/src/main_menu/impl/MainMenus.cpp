/*
 * Builds the menus of the main menu out of actions that belong to the view context's action sets.
 * The menus add these actions without owning them, so an action's text and enabled state are the
 * same wherever it is shown. Most menus are filled once in their constructor; the Room menu is
 * refilled when the current room changes, and the Diagnostics menu shows or hides itself as the
 * configuration changes. createMainMenus() puts them together for the menu bar and the popup.
 */
#include "main_menu/impl/MainMenus.h"

#include "main_menu/MainMenuPhrases.h"

#include "global_actions/GlobalActions.h"
#include "view_context/CoreActions.h"
#include "view_context/MainWindowActions.h"
#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

#include "config/Config.h"
#include "config/DiagnosticsConfig.h"
#include "config/ViewConfig.h"
#include "qtaux_core/misc/DistributionChannel.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolTip>

namespace main_menu_impl {

FileMenu::FileMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuPhrases::file(), parent)
{
    CoreActions* coreActions = viewContext->coreActions();
    MainWindowActions* windowActions = viewContext->mainWindowActions();
    addAction(coreActions->loginLogoutAction());
    addAction(coreActions->forceLogoutAction());
    addSeparator();
    // This overload of addMenu() creates the submenu as a child of this menu, so it needs no
    // deletion here.
    QMenu* statusMenu = addMenu(MainMenuPhrases::myStatus());
    statusMenu->addAction(coreActions->setPresenceStatusToOnlineAction());
    statusMenu->addAction(coreActions->setPresenceStatusToAwayAction());
    addSeparator();
    addAction(windowActions->showHideMainWindowAction());
    addAction(windowActions->closeAction());
    addSeparator();
    addAction(viewContext->globalActions()->exitAction());
}

ViewMenu::ViewMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuPhrases::view(), parent)
{
    MainWindowActions* windowActions = viewContext->mainWindowActions();
    // Where the platform forces the menu bar, there is nothing to toggle and the entry is left
    // out.
    if (!ViewConfig::isMenuBarForcedByPlatform())
        addAction(windowActions->toggleMenuBarAction());
    addAction(windowActions->toggleSideBarAction());
    addAction(windowActions->toggleStatusBarAction());
    addAction(windowActions->toggleSplitModeAction());
    addSeparator();
    addAction(viewContext->coreActions()->toggleDarkModeAction());
}

RoomMenu::RoomMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuPhrases::room(), parent)
    , m_viewContext(viewContext)
{
    // With this as the context object, the connection ends when the menu is deleted, even if the
    // view context lives on.
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this] { rebuild(); });
    // The signal reports later changes only, so the room that is current now needs a first fill.
    rebuild();
}

void RoomMenu::rebuild()
{
    // Without this the entries of the previous room would stay above the new ones. QMenu deletes
    // just the actions it owns, so shared ones survive.
    clear();
    m_viewContext->roomActions(m_viewContext->currentRoomId())->fillContextMenu(this);
}

ToolsMenu::ToolsMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuPhrases::tools(), parent)
    , m_blockedIpsAction(viewContext->mainWindowActions()->showAccessRestrictionsAction())
{
    MainWindowActions* windowActions = viewContext->mainWindowActions();
    addAction(windowActions->showCannedResponsesAction());
    addAction(windowActions->showAccessRestrictionsAction());
    addAction(windowActions->showFileTransferManagerAction());
    addSeparator();
    addAction(viewContext->globalActions()->profileManagerAction());
    addAction(windowActions->optionsAction());
    addSeparator();
    addMenu(viewContext->globalActions()->createLanguageMenu(this));
}

// Gives the access restrictions entry a tool tip while it is disabled. Other events, and tool tip
// requests for other entries, go on to QMenu.
bool ToolsMenu::event(QEvent* event)
{
    QAction* blockedIps = m_blockedIpsAction;
    if (event->type() == QEvent::ToolTip) {
        auto* helpEvent = static_cast<QHelpEvent*>(event);
        if (blockedIps && actionAt(helpEvent->pos()) == blockedIps && !blockedIps->isEnabled()) {
            QToolTip::showText(helpEvent->globalPos(), blockedIps->toolTip(), this, QRect());
            // The event is used up here, so QMenu does not handle the same request as well.
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && QToolTip::isVisible()) {
        // The tip goes away once the mouse is over a different entry; where there is no entry
        // under it, the tip is left alone. The move itself still reaches QMenu below, which needs
        // it for highlighting.
        QAction* hovered = actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (hovered != nullptr && hovered != blockedIps)
            QToolTip::hideText();
    }
    return QMenu::event(event);
}

HelpMenu::HelpMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuPhrases::help(), parent)
{
    GlobalActions* globalActions = viewContext->globalActions();
    CoreActions* coreActions = viewContext->coreActions();
    addAction(globalActions->onlineUserManualAction());
    addAction(globalActions->homePageAction());
    addAction(globalActions->faqAction());
    addAction(globalActions->faqShortcutsAction());
    // App Store builds get neither the prices entry nor, further down, the check for a new
    // version.
    if (!DistributionChannel::isAppStore())
        addAction(globalActions->pricesAction());
    addSeparator();
    addAction(coreActions->sendErrorReportAction());
    if (!DistributionChannel::isAppStore())
        addAction(coreActions->checkForNewVersionAction());
    addSeparator();
    addAction(viewContext->mainWindowActions()->aboutAction());
}

DiagnosticsMenu::DiagnosticsMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuPhrases::diagnostics(), parent)
{
    GlobalActions* globalActions = viewContext->globalActions();
    addAction(globalActions->logViewerAction());
    addAction(viewContext->coreActions()->networkDiagnosticsAction());
    addSeparator();
    addAction(globalActions->simulateDivisionByZeroAction());
    addAction(globalActions->simulateAssertFailureAction());
    addAction(globalActions->simulateFatalErrorAction());

    // The menu's title is shown through its action, so that is what gets hidden; calling
    // setVisible() on a QMenu would open or close the menu itself.
    menuAction()->setVisible(isDiagnosticsMenuVisible());
    connect(Config::instance(), &ApplicationConfig::configUpdated, this, [this](const ConfigUpdatedEvent& event) {
        // Configuration updates are reported for other sections too, so the visibility is worked
        // out again just when the diagnostics section differs.
        if (DiagnosticsConfig::getFrom(event.oldConfigSections())
            != DiagnosticsConfig::getFrom(event.newConfigSections()))
            menuAction()->setVisible(isDiagnosticsMenuVisible());
    });
}

// Either source is enough: with the command line option given, turning the tools off in the
// configuration leaves the menu visible.
bool DiagnosticsMenu::isDiagnosticsMenuVisible()
{
    return DiagnosticsConfig::getFrom(Config::instance()).isDiagnosticToolsEnabled()
        || DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven();
}

// The list order is the order on screen. The parent must be given, as adding a QMenu to a bar or a
// menu does not transfer ownership.
QList<QMenu*> createMainMenus(ViewContext* viewContext, QWidget* parent)
{
    return {new FileMenu(viewContext, parent), new ViewMenu(viewContext, parent),
            new RoomMenu(viewContext, parent), new ToolsMenu(viewContext, parent),
            new HelpMenu(viewContext, parent), new DiagnosticsMenu(viewContext, parent)};
}

} // namespace main_menu_impl
