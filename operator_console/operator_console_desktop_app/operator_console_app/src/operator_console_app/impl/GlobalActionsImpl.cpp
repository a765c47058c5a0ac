/*
 * Creates the application-wide actions and sends their triggers through one slot,
 * onActionTriggered, which tells them apart by sender. Quitting and the profile manager are passed
 * on to the GlobalActionsNeeds object; the log viewer, the web pages, the language menu and the
 * deliberate crashes are handled here. Texts are set in retranslate, apart from creation, so they
 * can be renewed while the actions, their shortcuts and their connections stay. Web addresses are
 * built at each trigger, and a configuration change can show or hide the log viewer action.
 */
#include "operator_console_app/impl/GlobalActionsImpl.h"

#include "operator_console_app/impl/AppShellPhrases.h"
#include "operator_console_app/impl/GlobalActionsNeeds.h"
#include "operator_console_app/impl/SwitchDisplayLanguageActionGroup.h"

#include "application_logger_gui/LogViewerWindow.h"
#include "qtaux_gui/MPalette.h"
#include "config/CommonConfig.h"
#include "config/Config.h"
#include "config/DiagnosticsConfig.h"
#include "live_update/LiveUpdate.h"
#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QKeySequence>
#include <QMenu>
#include <QUrl>

#include <cmath>

namespace operator_console_app_impl {

GlobalActionsImpl::GlobalActionsImpl(GlobalActionsNeeds* needs, QObject* parent)
    : GlobalActions(parent)
    , m_application(needs)
    , m_exitAction(new QAction(this))
    , m_profileManagerAction(new QAction(this))
    , m_languageAction(new QAction(this))
    , m_simulateDivisionByZeroAction(new QAction(this))
    , m_simulateAssertFailureAction(new QAction(this))
    , m_simulateFatalErrorAction(new QAction(this))
    , m_logViewerAction(new QAction(this))
    , m_onlineUserManualAction(new QAction(this))
    , m_faqAction(new QAction(this))
    , m_faqShortcutsAction(new QAction(this))
    , m_homePageAction(new QAction(this))
    , m_pricesAction(new QAction(this))
{
    retranslate();
    m_exitAction->setShortcut(QKeySequence::Quit);
    m_exitAction->setMenuRole(QAction::QuitRole);
    m_profileManagerAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+P"), QKeySequence::NativeText));
    // A quit required by the live update triggers the Exit action, so it takes the same path
    // through onActionTriggered as a click on the menu entry.
    connect(LiveUpdate::instance(), &LiveUpdate::applicationQuitRequired, m_exitAction, &QAction::trigger);
    // Connects the direct child actions that exist at this point. A new action must therefore be
    // created before this loop with this object as its parent, and it needs its own branch in
    // onActionTriggered.
    for (QAction* action : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        connect(action, &QAction::triggered, this, &GlobalActionsImpl::onActionTriggered);
    connect(Config::instance(), &ApplicationConfig::configUpdated, this, &GlobalActionsImpl::onConfigUpdated);
}

QMenu* GlobalActionsImpl::createLanguageMenu(QWidget* parent)
{
    auto* menu = new QMenu(AppShellPhrases::language(), parent);
    new SwitchDisplayLanguageActionGroup(menu);
    return menu;
}

// Touches texts only, so it can be called again after each language change. A menu from
// createLanguageMenu is not reached: no pointer to it is kept, and its title stays as it was when
// the menu was built.
void GlobalActionsImpl::retranslate()
{
    m_exitAction->setText(AppShellPhrases::exit());
    m_profileManagerAction->setText(AppShellPhrases::profileManager());
    m_languageAction->setText(AppShellPhrases::language());
    m_simulateDivisionByZeroAction->setText(AppShellPhrases::simulateDivisionByZero());
    m_simulateAssertFailureAction->setText(AppShellPhrases::simulateAssertFailure());
    m_simulateFatalErrorAction->setText(AppShellPhrases::simulateFatalError());
    m_logViewerAction->setText(AppShellPhrases::openLogViewer());
    m_onlineUserManualAction->setText(AppShellPhrases::onlineUserManual());
    m_faqAction->setText(AppShellPhrases::faq());
    m_faqShortcutsAction->setText(AppShellPhrases::faqShortcuts());
    m_homePageAction->setText(AppShellPhrases::homePage());
    m_pricesAction->setText(AppShellPhrases::prices());
}

QString GlobalActionsImpl::onlineUserManualUrl()
{
    // The path brings its own leading slash, so a base address that ended in one would give a
    // double slash.
    return ServiceEndpoints::instance().webSiteUrl() + QStringLiteral("/manual/index.html");
}

QString GlobalActionsImpl::faqUrl()
{
    return ServiceEndpoints::instance().webSiteUrl() + QStringLiteral("/home/faq.html");
}

QString GlobalActionsImpl::faqShortcutsUrl()
{
    // The stored language decides, even before it is applied.
    if (CommonConfig::getFrom(Config::instance()).displayLanguage() == Tr::Chinese)
        return ServiceEndpoints::instance().chineseWebSiteUrl() + QStringLiteral("/manual/shortcuts-cn.htm");
    return ServiceEndpoints::instance().webSiteUrl() + QStringLiteral("/manual/shortcuts.htm");
}

QString GlobalActionsImpl::homePageUrl()
{
    return ServiceEndpoints::instance().webSiteUrl();
}

QString GlobalActionsImpl::pricesUrl()
{
    return ServiceEndpoints::instance().webSiteUrl() + QStringLiteral("/prices/index.html");
}

void GlobalActionsImpl::onActionTriggered()
{
    // sender() is set only while a signal is being delivered; after a plain call it is null, no
    // branch matches and the last one logs the error.
    const QObject* action = sender();
    if (action == m_exitAction) {
        m_application->quitOperatorConsole();
    } else if (action == m_profileManagerAction) {
        m_application->showProfileManager();
    } else if (action == m_languageAction) {
        popupLanguageMenu();
    } else if (action == m_simulateDivisionByZeroAction) {
        simulateDivisionByZero();
    } else if (action == m_simulateAssertFailureAction) {
        // The function is called directly because the Q_ASSERT_X macro checks nothing in builds
        // with QT_NO_DEBUG, and the action has to fail there too.
        qt_assert_x("operator_console_app_impl::GlobalActionsImpl::onActionTriggered",
                    "SimulateAssertFailureAction triggered", __FILE__, __LINE__);
    } else if (action == m_simulateFatalErrorAction) {
        qFatal("SimulateFatalErrorAction triggered");
    } else if (action == m_logViewerAction) {
        showLogViewer();
    } else if (action == m_onlineUserManualAction) {
        openWebPage(onlineUserManualUrl());
    } else if (action == m_faqAction) {
        openWebPage(faqUrl());
    } else if (action == m_faqShortcutsAction) {
        openWebPage(faqShortcutsUrl());
    } else if (action == m_homePageAction) {
        openWebPage(homePageUrl());
    } else if (action == m_pricesAction) {
        openWebPage(pricesUrl());
    } else {
        qCritical() << "Unhandled action";
    }
}

void GlobalActionsImpl::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    const DiagnosticsConfig& newConfig = DiagnosticsConfig::getFrom(event.newConfigSections());
    // Equal diagnostics sections mean that some other setting changed, and the visibility is left
    // alone.
    if (DiagnosticsConfig::getFrom(event.oldConfigSections()) == newConfig)
        return;
    // Either condition is enough: with the setting off and the command line option given, false ||
    // true keeps the action visible.
    m_logViewerAction->setVisible(newConfig.isDiagnosticToolsEnabled()
                                  || DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven());
}

void GlobalActionsImpl::popupLanguageMenu()
{
    auto* menu = new ContextMenuBase(nullptr);
    new SwitchDisplayLanguageActionGroup(menu);
    menu->popup();
}

void GlobalActionsImpl::showLogViewer()
{
    LogViewerWindow* window = LogViewerWindow::instance();
    // It shows in the colours of the window whose menu opened it.
    QWidget* opener = QApplication::activeWindow();
    // With no active window, or with the viewer itself in front, the viewer keeps the colours it
    // has.
    if (opener != nullptr && opener != window)
        window->followPalette(MPalette::fromObject(opener));
    // Clears just these three state bits and keeps the others, so a minimized or maximized viewer
    // comes back at its normal size.
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    WidgetUtil::showAndActivate(window);
}

void GlobalActionsImpl::openWebPage(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void GlobalActionsImpl::simulateDivisionByZero()
{
    // Both operands are read at run time through volatiles: the processor
    // really divides and raises its divide-by-zero fault (a known dividend of
    // 1 would let the compiler turn the division into comparisons).
    volatile int dividend = 1;
    // sin(0.0) is exactly 0.0 and the cast makes it 0, so the next line computes 1 / 0.
    volatile int divisor = int(std::sin(0.0));
    volatile int quotient = dividend / divisor;
    Q_UNUSED(quotient);
}

} // namespace operator_console_app_impl
