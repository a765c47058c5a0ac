/*
 * Ties each profile to its main window through a map and drives the windows from the application
 * config's signals: a profile switched on gets a window, one switched off has its window start a
 * gentle deletion, and a renamed one has its window rebuilt. Each way of opening ends in
 * openAfter, and a window's destroyed signal leads back to onMainWindowDestroyed, which clears the
 * profile's flag and map entry. A window that is replaced must pass through forget first, or its
 * late destruction would touch the entry of its successor. Unsent texts travel beside this, from
 * the going window's context to the new one or through a store for deleted profiles.
 */
#include "operator_console_app/impl/MainWindowRegistry.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "main_window/MainWindow.h"
#include "model_core/Model.h"
#include "model_core/UnsentTextMessages.h"
#include "network_events/Network.h"
#include "view_context/ViewContext.h"
#include "qtaux_widgets_base/frame_pacer/WindowFramePacer.h"
#include "qtaux_widgets_base/widget_util/GoingWindow.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QDebug>
#include <QPointer>

namespace operator_console_app_impl {

MainWindowRegistry::MainWindowRegistry(GlobalActions* globalActions, QObject* parent)
    : MainWindowRegistry(globalActions, &MainWindow::create, parent)
{
}

MainWindowRegistry::MainWindowRegistry(GlobalActions* globalActions, const MainWindowFactory& mainWindowFactory,
                                       QObject* parent)
    : QObject(parent)
    , m_globalActions(globalActions)
    , m_mainWindowFactory(mainWindowFactory)
    , m_textsOfDeletedProfiles(new UnsentTextMessages(this))
{
    qRegisterMetaType<MainWindow*>();
    ApplicationConfig* config = Config::instance();
    // A created profile takes the same slot, so it gets a window only if it is already active.
    connect(config, &ApplicationConfig::profileCreated, this, &MainWindowRegistry::onProfileActiveChanged);
    // The connection is kept because setProfileActive cuts and remakes it around its own changes.
    m_profileActiveChangedConnection = connect(config, &ApplicationConfig::profileActiveChanged, this,
                                               &MainWindowRegistry::onProfileActiveChanged);
    connect(config, &ApplicationConfig::profileNameChanged, this, &MainWindowRegistry::onProfileNameChanged);
    // The profile's window goes at once and leaves its unsent texts with the
    // profile, which goes in a later turn: they are taken before that.
    connect(config, &ApplicationConfig::profileDeleted, this, [this](Profile* profile) {
        // The queued call may run after the profile is destroyed; the QPointer is null by then and
        // the call returns early.
        QPointer<Profile> deleted(profile);
        QMetaObject::invokeMethod(
            this, [this, deleted] { takeTextsOfDeletedProfile(deleted); }, Qt::QueuedConnection);
    });
}

MainWindow* MainWindowRegistry::open(Profile* profile)
{
    if (MainWindow* existing = m_mainWindows.value(profile)) {
        if (!GoingWindow::isGoing(existing))
            return existing;
        // The profile was switched off and is wanted again while its window
        // still goes: that one goes on without a say in the profile's state.
        forget(existing);
        // forget has to come before openAfter: it removes by profile, so afterwards it would drop
        // the new window's entry.
        return openAfter(existing, profile);
    }
    return openAfter(nullptr, profile);
}

MainWindow* MainWindowRegistry::openAfter(MainWindow* going, Profile* profile)
{
    // The context exists before its window because the factory needs it, so it has no parent until
    // the window adopts it below.
    auto* viewContext = new ViewContext(profile, nullptr);
    viewContext->setGlobalActions(m_globalActions);
    // What the going window's editors hold unsent comes back in this one,
    // and so does what a window of the profile left when it closed.
    if (going != nullptr)
        going->viewContext()->setSuccessor(viewContext);
    viewContext->keepUnsentTextsWithProfile();
    // Texts of deleted profiles that found no open window wait in the store and are offered to
    // this one.
    viewContext->model()->takeOverUnsentTexts(m_textsOfDeletedProfiles);
    MainWindow* window = m_mainWindowFactory(viewContext);
    // From here the window owns the context, which is destroyed with it.
    viewContext->setParent(window);
    // The busy window: what changes in one frame is painted together.
    WindowFramePacer::install(window);
    // Entered before the flag changes and the signal goes out, so that receivers calling open or
    // mainWindow find this window and make no second one.
    m_mainWindows.insert(profile, window);
    connect(window, &QObject::destroyed, this, &MainWindowRegistry::onMainWindowDestroyed);
    setProfileActive(profile, true);
    emit mainWindowCreated(window);
    return window;
}

void MainWindowRegistry::takeTextsOfDeletedProfile(Profile* profile)
{
    if (profile == nullptr)
        return;
    UnsentTextMessages* waiting = ViewContext::unsentTextsWaitingWith(profile);
    if (waiting == nullptr)
        return;
    // The texts move into the registry's own store first, since the waiting ones belong with a
    // profile about to go.
    m_textsOfDeletedProfiles->takeAllAsWarningLinesFrom(waiting);
    handTextsOfDeletedProfiles();
}

void MainWindowRegistry::handTextsOfDeletedProfiles()
{
    // The first window that is not going gets the texts. If there is none, they stay in the store
    // until openAfter runs.
    for (MainWindow* window : std::as_const(m_mainWindows)) {
        if (!GoingWindow::isGoing(window)) {
            window->viewContext()->model()->takeOverUnsentTexts(m_textsOfDeletedProfiles);
            return;
        }
    }
}

MainWindow* MainWindowRegistry::mainWindow(Profile* profile) const
{
    // May be a window that is already going, since its entry stands until it is destroyed or
    // forgotten.
    return m_mainWindows.value(profile);
}

QList<MainWindow*> MainWindowRegistry::mainWindowList() const
{
    return m_mainWindows.values();
}

void MainWindowRegistry::closeAllMainWindows()
{
    for (MainWindow* window : mainWindowList())
        window->startGentleDeletion();
}

void MainWindowRegistry::reopenAllMainWindows()
{
    // The loop walks a copied list, because each reopening removes and inserts entries in the map.
    for (MainWindow* window : mainWindowList())
        reopenMainWindow(window);
}

void MainWindowRegistry::raiseAllMainWindows()
{
    // A window being deleted stays hidden: showAndActivate leaves it alone.
    for (MainWindow* window : mainWindowList())
        WidgetUtil::showAndActivate(window);
}

void MainWindowRegistry::onMainWindowDestroyed(QObject* objMainWindow)
{
    // The window is being destroyed: only its address is compared.
    Profile* profile = nullptr;
    // Searched by value: the map is keyed by profile, and the dying window can no longer be asked
    // for its context.
    for (auto it = m_mainWindows.cbegin(); it != m_mainWindows.cend(); ++it) {
        if (static_cast<QObject*>(it.value()) == objMainWindow) {
            profile = it.key();
            break;
        }
    }
    if (profile == nullptr) {
        qCritical() << "The m_mainWindowList does not contain destroyed MainWindow";
        return;
    }
    // The entry is still in the map here. Without the muted slot, the flag change would find the
    // dying window and start its deletion again.
    setProfileActive(profile, false);
    m_mainWindows.remove(profile);
    // A replaced window never gets here, as forget cut its connection, so rebuilding the last
    // window does not report it as gone.
    if (m_mainWindows.isEmpty())
        emit lastMainWindowDestroyed();
}

// A switched-off profile's window keeps its entry while it goes. If the profile is switched on
// again meanwhile, open finds the going window and replaces it.
void MainWindowRegistry::onProfileActiveChanged(Profile* profile)
{
    if (profile->isActive())
        open(profile);
    else if (MainWindow* window = m_mainWindows.value(profile))
        window->startGentleDeletion();
}

void MainWindowRegistry::onProfileNameChanged(const ProfileNameChangedEvent& event)
{
    if (MainWindow* window = m_mainWindows.value(event.profile()))
        reopenMainWindow(window);
}

void MainWindowRegistry::reopenMainWindow(MainWindow* mainWindow)
{
    Profile* profile = mainWindow->viewContext()->profile();
    // A going window is left to go: its profile was switched off.
    if (!m_mainWindows.contains(profile) || GoingWindow::isGoing(mainWindow))
        return;
    // Done before the deletion starts, so that the old window's end cannot mark the profile
    // inactive while the new window is open.
    forget(mainWindow);
    mainWindow->hide();
    // The old connection is told to end now, before the new context is built, and not when the
    // gentle deletion is over.
    mainWindow->viewContext()->network()->disconnectFromChatServer();
    mainWindow->startGentleDeletion();
    openAfter(mainWindow, profile);
}

// Needs a living window, because the profile is read from its context. The active flag stays as it
// is.
void MainWindowRegistry::forget(MainWindow* mainWindow)
{
    m_mainWindows.remove(mainWindow->viewContext()->profile());
    disconnect(mainWindow, &QObject::destroyed, this, &MainWindowRegistry::onMainWindowDestroyed);
}

void MainWindowRegistry::setProfileActive(Profile* profile, bool active)
{
    ApplicationConfig* config = Config::instance();
    // Only this registry's slot is muted; other receivers of profileActiveChanged still hear of
    // the change.
    disconnect(m_profileActiveChangedConnection);
    profile->setActive(active);
    m_profileActiveChangedConnection = connect(config, &ApplicationConfig::profileActiveChanged, this,
                                               &MainWindowRegistry::onProfileActiveChanged);
}

} // namespace operator_console_app_impl
