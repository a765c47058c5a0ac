/*
 * Implements the main window's actions, which connect their own triggers and keep their own text,
 * enabled state or check mark up to date. Some open secondary windows, which they ask the main
 * window for at each trigger; others go through the core actions or the profile's view settings.
 * State is read once in the constructor and then again on an event from the window, the model or
 * the profile. Actions added to the main window have working shortcuts there even if no menu shows
 * them.
 */
#include "main_window/impl/MainWindowActionClasses.h"

#include "main_window/MainWindow.h"
#include "main_window/impl/MainWindowImpl.h"
#include "main_window/impl/MainWindowPhrases.h"
#include "main_window/impl/TrayPresence.h"

#include "view_context/CoreActions.h"
#include "view_context/ViewContext.h"

#include "access_restrictions_view/AccessRestrictionsDialog.h"
#include "canned_responses_dialog/CannedResponsesDialog.h"
#include "files_transfer_dialog/FilesTransferDialog.h"

#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "config/ViewConfig.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/model_events/ModelEvent.h"

#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include "qtaux_core/prime/Assertion.h"

#include <QEvent>

namespace main_window_impl {

namespace main_window_action_classes_cpp {

    // Shows a secondary window of the main window in front of the others.
    void bringToFront(QWidget* window)
    {
        // Qt counts a minimised window as visible, so the visibility test below would not restore
        // it.
        if (window->isMinimized())
            window->showNormal();
        if (!window->isVisible())
            window->show();
        window->activateWindow();
        window->raise();
    }

} // namespace main_window_action_classes_cpp

ShowHideMainWindowAction::ShowHideMainWindowAction(ViewContext* viewContext, QObject* parent)
    : QAction(parent)
    , m_viewContext(viewContext)
{
    // The filter is how the text follows the window when something other than this action shows or
    // hides it.
    viewContext->mainWindow()->installEventFilter(this);
    connect(this, &QAction::triggered, this, &ShowHideMainWindowAction::showOrHide);
    updateText();
}

// Installed on the main window alone, which the assertion checks. It only observes: returning true
// would keep the event from the window.
bool ShowHideMainWindowAction::eventFilter(QObject* watched, QEvent* event)
{
    OC_ASSERT(watched == m_viewContext->mainWindow());
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        updateText();
    return false;
}

void ShowHideMainWindowAction::updateText()
{
    const QWidget* window = m_viewContext->mainWindow();
    // The same condition as in showOrHide; change both together, or the text would promise the
    // opposite of what a trigger does.
    if (!window->isVisible() || window->isMinimized())
        setText(MainWindowPhrases::showOperatorConsole());
    else
        setText(MainWindowPhrases::hideTo() + QLatin1Char(' ') + MainWindowPhrases::systemTray());
}

void ShowHideMainWindowAction::showOrHide()
{
    QWidget* window = m_viewContext->mainWindow();
    if (!window->isVisible() || window->isMinimized()) {
        WidgetUtil::showAndActivate(window);
        return;
    }
    TrayPresence::hideToTray(window);
}

ShowCannedResponsesAction::ShowCannedResponsesAction(MainWindowImpl* mainWindow, QObject* parent)
    : QAction(MainWindowPhrases::cannedResponses(), parent)
    , m_mainWindow(mainWindow)
{
    using namespace main_window_action_classes_cpp;
    connect(this, &QAction::triggered, this, [this] { bringToFront(m_mainWindow->cannedResponsesDialog()); });
    mainWindow->addAction(this);
}

ShowAccessRestrictionsAction::ShowAccessRestrictionsAction(ViewContext* viewContext, QObject* parent)
    : QAction(MainWindowPhrases::blockedIps(), parent)
    , m_viewContext(viewContext)
{
    using namespace main_window_action_classes_cpp;
    setShortcut(QKeySequence(QStringLiteral("Ctrl+B"), QKeySequence::NativeText));
    // The cast is unchecked and relies on the view context's main window being a MainWindowImpl.
    connect(this, &QAction::triggered, this, [this] {
        auto* mainWindow = static_cast<MainWindowImpl*>(m_viewContext->mainWindow());
        bringToFront(mainWindow->accessRestrictionsDialog());
    });
    // Permissions can change while the console runs. The signal reports changes only, so the
    // constructor also calls updateState itself.
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
            updateState();
    });
    updateState();
    viewContext->mainWindow()->addAction(this);
}

// Disabling the action also stops its shortcut. With an empty tool tip, Qt falls back to the
// action's text.
void ShowAccessRestrictionsAction::updateState()
{
    const bool canBlock = m_viewContext->model()->myOperatorPermissions()->canBlockVisitors();
    setEnabled(canBlock);
    setToolTip(canBlock ? QString() : MainWindowPhrases::optionDisabledByAdmin());
}

ToggleOnlineAwayStateAction::ToggleOnlineAwayStateAction(ViewContext* viewContext, QObject* parent)
    : QAction(QStringLiteral("Toggle Online Away State"), parent)
    , m_viewContext(viewContext)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S"), QKeySequence::NativeText));
    // Triggers the core action instead of setting the presence itself, so if that action is
    // disabled nothing happens. Presences other than Online and Away match neither branch.
    connect(this, &QAction::triggered, this, [this] {
        const OperatorPresenceStatus presence = m_viewContext->model()->myPresenceStatus();
        if (presence == OperatorPresenceStatus::Online)
            m_viewContext->coreActions()->setPresenceStatusToAwayAction()->trigger();
        else if (presence == OperatorPresenceStatus::Away)
            m_viewContext->coreActions()->setPresenceStatusToOnlineAction()->trigger();
    });
    // With no menu holding this action, belonging to the window is what makes its shortcut work.
    viewContext->mainWindow()->addAction(this);
}

// Keeps the check mark and one view flag in step, both ways. A toggle is written to the profile,
// and a profile update sets the check mark. This does not go round in circles, because setChecked
// emits toggled only when the state really changes.
ViewConfigToggleAction::ViewConfigToggleAction(ViewContext* viewContext, Getter getter, Setter setter,
                                               const QString& text, QObject* parent)
    : QAction(text, parent)
    , m_viewContext(viewContext)
    , m_getter(getter)
    , m_setter(setter)
{
    setCheckable(true);
    connect(this, &QAction::toggled, this, &ViewConfigToggleAction::writeOption);
    // The event only decides whether this flag changed; the value itself is read from the profile
    // as it is now, so an event that arrives late cannot set an outdated one.
    connect(viewContext->profile(), &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        if (option(event.oldConfigSections()) != option(event.newConfigSections()))
            setChecked(option(m_viewContext->profile()->configSections()));
    });
    // An action starts unchecked, so a flag that is already true emits toggled here and passes
    // through writeOption with the same value.
    setChecked(option(viewContext->profile()->configSections()));
}

// Reads the settings afresh, changes one flag and saves them all. Saving a copy kept from earlier
// would undo changes made to the other flags since.
void ViewConfigToggleAction::writeOption(bool isChecked)
{
    ViewConfig config = ViewConfig::getFrom(m_viewContext->profile());
    (config.*m_setter)(isChecked);
    config.saveTo(m_viewContext->profile());
}

// Takes the sections as an argument so that the same getter can read the old, the new and the
// current settings.
bool ViewConfigToggleAction::option(const ConfigSections& configSections) const
{
    return (ViewConfig::getFrom(configSections).*m_getter)();
}

// This class and the three after it only choose a getter, a setter and a text; the base class does
// the rest. Another on/off view setting needs no more than that.
ToggleMenuBarAction::ToggleMenuBarAction(ViewContext* viewContext, QObject* parent)
    : ViewConfigToggleAction(viewContext, &ViewConfig::isMenuBarVisible, &ViewConfig::setMenuBarVisible,
                             MainWindowPhrases::menuBar(), parent)
{
}

ToggleSideBarAction::ToggleSideBarAction(ViewContext* viewContext, QObject* parent)
    : ViewConfigToggleAction(viewContext, &ViewConfig::isSideBarVisible, &ViewConfig::setSideBarVisible,
                             MainWindowPhrases::sidebar(), parent)
{
}

ToggleStatusBarAction::ToggleStatusBarAction(ViewContext* viewContext, QObject* parent)
    : ViewConfigToggleAction(viewContext, &ViewConfig::isStatusBarVisible, &ViewConfig::setStatusBarVisible,
                             MainWindowPhrases::statusBar(), parent)
{
}

ToggleSplitModeAction::ToggleSplitModeAction(ViewContext* viewContext, QObject* parent)
    : ViewConfigToggleAction(viewContext, &ViewConfig::isSplitModeEnabled, &ViewConfig::setSplitModeEnabled,
                             MainWindowPhrases::splitMode(), parent)
{
}

ShowFileTransferManagerAction::ShowFileTransferManagerAction(MainWindowImpl* mainWindow, QObject* parent)
    : QAction(MainWindowPhrases::filesTransferManager(), parent)
    , m_mainWindow(mainWindow)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+M"), QKeySequence::NativeText));
    connect(this, &QAction::triggered, this, [this] {
        QWidget* window = m_mainWindow->filesTransferDialog();
        // The main window may have no transfer dialog to give; the trigger then does nothing.
        if (window == nullptr)
            return;
        // Differs from bringToFront: a hidden window is also shown with showNormal, so one that
        // was maximised when hidden comes back at its normal size.
        if (!window->isVisible() || window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    });
    mainWindow->addAction(this);
}

} // namespace main_window_impl
