/*
 * Runs the main window of one operator profile. The constructor fills the shared view context,
 * builds the panes on it and connects profile, model and context signals to the slots below;
 * requests raised elsewhere arrive that way and end in a pop-up, a dialog or the input pane. The
 * view config decides whether the menu bar and status bar exist, at start-up and again after a
 * profile update. Closing either hides the window or hands it to MainWindowDeleter, while a
 * deleted profile destroys it at once. The destructor takes the panes down by hand in a fixed
 * order.
 */
#include "main_window/impl/MainWindowImpl.h"

#include "main_window/impl/EventAlarmer.h"
#include "main_window/impl/MainWindowActionsImpl.h"
#include "main_window/impl/MainWindowDeleter.h"
#include "main_window/impl/MainWindowPhrases.h"
#include "main_window/impl/MainWindowResources.h"
#include "main_window/impl/MainWindowTitle.h"
#include "main_window/impl/MainWindowWatchers.h"
#include "main_window/impl/NetworkEventHandler.h"
#include "main_window/impl/SendImageToRoomDialog.h"
#include "main_window/impl/TrayPresence.h"

#include "left_tool_bar/LeftToolBar.h"
#include "main_menu/MainMenuBar.h"
#include "status_bar/StatusBar.h"
#include "system_tray_icon/SystemTrayIcon.h"

#include "qtaux_gui/MPalette.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "access_restrictions_view/AccessRestrictionsDialog.h"
#include "canned_responses_dialog/CannedResponsesDialog.h"
#include "central_widget/CentralWidget.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/common/PaletteMessageBox.h"
#include "config/GeneralConfig.h"
#include "core_actions/AbstractCoreActions.h"
#include "config/ViewConfig.h"
#include "files_transfer_dialog/FilesTransferDialog.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/ConsoleModelEvents.h"
#include "network_events/Network.h"
#include "operator_invitation_widget/OperatorInvitationWidget.h"
#include "options_dialog/OptionsDialog.h"
#include "options_gui_kit/OptionsWidget.h"
#include "palette_settings/PaletteConfig.h"
#include "qtaux_core/prime/StringUtil.h"
#include "view_context/RoomActions.h"
#include "notification_sounds/NotificationSoundPlayer.h"
#include "qtaux_widgets_middle/system_theme_watcher/SystemThemeWatcher.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "top_splitter/TopSplitter.h"
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"
#include "view_context/ViewContext.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

namespace main_window_impl {

MainWindowImpl::MainWindowImpl(ViewContext* viewContext)
    : MainWindow()
    , m_viewContext(viewContext)
{
    MainWindowResources::instance();
    // The context is filled before the watchers, bars and panes below receive it, so that what
    // they take from it is in place. MainWindowActionsImpl reads the context back through
    // viewContext(), which works here because the initializer list has already set m_viewContext.
    m_viewContext->setMainWindow(this);
    m_viewContext->setMainWindowWidget(this);
    m_viewContext->setCoreActions(AbstractCoreActions::create(m_viewContext, m_viewContext));
    m_viewContext->setMainWindowActions(new MainWindowActionsImpl(this));
    connect(m_viewContext, &ViewContext::createRoomActionsRequested, this,
            &MainWindowImpl::onCreateRoomActionsRequested);

    new PaletteConfigWatcher(m_viewContext, this);
    new MPaletteWatcher(this);
    new RoomsIncomingMessagesWatcher(m_viewContext, this);
    new MyOperatorPermissionsWatcher(m_viewContext, this);

    m_filesTransferDialog = FilesTransferDialog::create(m_viewContext, this);
    m_leftToolBar = LeftToolBar::create(m_viewContext, this);
    addToolBar(Qt::LeftToolBarArea, m_leftToolBar);
    m_centralWidget = CentralWidget::create(m_viewContext, this);
    setCentralWidget(m_centralWidget);

    Profile* profile = m_viewContext->profile();
    // A deleted profile takes the window down at once, without the hiding, logout and delay of
    // startGentleDeletion().
    connect(profile, &Profile::profileDeleted, this, [this] { delete this; });
    connect(profile, &Profile::profileUpdated, this, &MainWindowImpl::onProfileUpdated);
    connect(m_viewContext->model(), &Model::modelEvent, this, &MainWindowImpl::onModelEvent);
    connect(m_viewContext, &ViewContext::sendFilesToRoomRequested, this, &MainWindowImpl::sendFilesToRoom);
    connect(m_viewContext, &ViewContext::sendImageToRoomRequested, this, &MainWindowImpl::sendImageToRoom);
    connect(m_viewContext, &ViewContext::chooseAndInviteOperatorToRoom, this,
            &MainWindowImpl::chooseAndInviteOperatorInRoom);
    connect(ApplicationConfig::global(), &ApplicationConfig::showOptionsWidgetRequested, this,
            &MainWindowImpl::onShowOptionsWidgetRequested);
    OptionsDialog::instance();

    new NetworkEventHandler(m_viewContext, this);
    new EventAlarmer(m_viewContext, this);
    // This is process-wide: from here on a relative path anywhere in the application is resolved
    // against the folder of the executable.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    new MainWindowTitle(m_viewContext, this);
    SystemTrayIcon::create(m_viewContext, this);

    // The second argument comes from a string literal, not from the type, so renaming the class
    // leaves it as it is until the literal is changed too.
    new WidgetUiPrefsKeeper(profile->profileName(),
                            StringUtil::shortClassNameFromFullMethodName(
                                QStringLiteral("main_window_impl::MainWindowImpl::MainWindowImpl")),
                            QSize(1024, 600), QSize(512, 300), this);

    const GeneralConfig& generalConfig = GeneralConfig::getFrom(profile);
    if (generalConfig.autologin()) {
        Network* network = m_viewContext->network();
        // The timer is a child of the network, not of the window, so it cannot fire on a network
        // that is gone. It fires once, after 1000 ms, and then deletes itself; its object name
        // lets other code find it with findChild().
        auto* autologinTimer = new QTimer(network);
        autologinTimer->setObjectName(QStringLiteral("autologinTimer"));
        autologinTimer->setSingleShot(true);
        autologinTimer->setInterval(kAutologinDelayMillis);
        connect(autologinTimer, &QTimer::timeout, network, &Network::connectToChatServer);
        connect(autologinTimer, &QTimer::timeout, autologinTimer, &QObject::deleteLater);
        autologinTimer->start();
    }
    // There are three outcomes: without hideInSysTray() the window is shown and activated; with it
    // but no tray it is shown minimised, so that it can still be reached; with it and a tray
    // nothing is shown.
    if (!generalConfig.hideInSysTray())
        WidgetUtil::showAndActivate(this);
    else if (!TrayPresence::isTrayAvailable()) {
        // Shown first, so the remembered window state does not undo it.
        show();
        showMinimized();
    }

    connect(SystemThemeWatcher::instance(), &SystemThemeWatcher::darkThemeChanged, this,
            &MainWindowImpl::onSystemThemeChanged);
    // The desktop may have told its setting after the profile was read.
    onSystemThemeChanged(SystemThemeWatcher::instance()->isDarkTheme());
    // Called for its side effect: the dialog is built and connected now and not at its first use.
    cannedResponsesDialog();
    NotificationSoundPlayer::instance(profile);
    // No menu bar or status bar has been made up to this point; this first call creates those the
    // profile wants.
    applyViewSettingsToBars();
}

MainWindowImpl::~MainWindowImpl()
{
    // Deleted here, while this is still a MainWindowImpl with its members alive; left to the
    // QWidget destructor, the children would go only after those members. Those held by a QPointer
    // may already be gone, and deleting a null pointer does nothing. The same holds for
    // menuWidget() when no menu bar is shown.
    delete m_cannedResponsesDialog;
    delete m_accessRestrictionsDialog;
    delete m_statusBar;
    delete m_centralWidget;
    delete menuWidget();
    delete m_leftToolBar;
    delete m_filesTransferDialog;
}

// Returns before the window is gone, as the deletion ends in a later turn of the event loop. A
// repeated call is refused by the deleter, which logs it and leaves the first run to finish.
void MainWindowImpl::startGentleDeletion()
{
    MainWindowDeleter::startGentleDeletion(this);
}

CannedResponsesDialog* MainWindowImpl::cannedResponsesDialog()
{
    // The QPointer turns null when the dialog is destroyed, so the next call builds a new one. The
    // connections belong inside this branch: made on each call, they would pile up and insert one
    // text several times.
    if (m_cannedResponsesDialog.isNull()) {
        m_cannedResponsesDialog = new CannedResponsesDialog(m_viewContext, this);
        connect(m_cannedResponsesDialog, &CannedResponsesDialog::cannedResponseItemActionPerformed, this,
                &MainWindowImpl::onCannedResponseItemActionPerformed);
        connect(m_cannedResponsesDialog, &CannedResponsesDialog::insertCannedResponseTextRequested, this,
                &MainWindowImpl::onInsertCannedResponseTextRequested);
    }
    return m_cannedResponsesDialog;
}

FilesTransferDialog* MainWindowImpl::filesTransferDialog() const
{
    return m_filesTransferDialog;
}

AccessRestrictionsDialog* MainWindowImpl::accessRestrictionsDialog()
{
    if (m_accessRestrictionsDialog.isNull())
        m_accessRestrictionsDialog = new AccessRestrictionsDialog(m_viewContext, this);
    return m_accessRestrictionsDialog;
}

// Neither the window nor the room enters the key, so each call yields an equal one and a request
// from a second window meets the pop-up of the first.
ToolWidgetKey MainWindowImpl::popupKey()
{
    return ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(
        QStringLiteral("main_window_impl::MainWindowImpl::chooseAndInviteOperatorInRoom")));
}

// Can be called repeatedly: a bar that already matches the config is left as it is, and only a
// difference creates or removes one.
void MainWindowImpl::applyViewSettingsToBars()
{
    // A bar taken away leaves the window at once (QMainWindow hides it and
    // deletes it later), so that one shown again in the same turn is made anew.
    const ViewConfig& viewConfig = ViewConfig::getFrom(m_viewContext->profile());
    if (viewConfig.isMenuBarVisible()) {
        // menuWidget() is asked because QMainWindow::menuBar() would create an empty bar when
        // there is none. The cast gives null both for no widget and for one of another type.
        if (qobject_cast<MainMenuBar*>(menuWidget()) == nullptr)
            setMenuBar(new MainMenuBar(m_viewContext, this));
    } else if (menuWidget() != nullptr) {
        setMenuWidget(nullptr);
    }
    if (viewConfig.isStatusBarVisible()) {
        // The own pointer is tested because QMainWindow::statusBar() creates a bar when none is
        // set.
        if (m_statusBar.isNull()) {
            m_statusBar = new StatusBar(m_viewContext, this);
            setStatusBar(m_statusBar);
        }
    } else if (!m_statusBar.isNull()) {
        // Cleared by hand, since the old bar lives on until its deferred deletion. Otherwise
        // switching the bar off and on again in one turn would find a non-null pointer and create
        // nothing.
        m_statusBar.clear();
        setStatusBar(nullptr);
    }
}

void MainWindowImpl::onModelEvent(const ModelEvent& modelEvent)
{
    // The static_cast below checks nothing itself, so this test must stay ahead of it.
    if (modelEvent.type() != ModelEventType::AppealToUserModelEvent)
        return;
    const auto& event = static_cast<const AppealToUserModelEvent&>(modelEvent);
    PaletteMessageBox::exec(QMessageBox::Information, event.title(), event.text(), this, this);
}

void MainWindowImpl::onCannedResponseItemActionPerformed()
{
    m_centralWidget->topSplitter()->focusCurrentInputPane();
}

void MainWindowImpl::onInsertCannedResponseTextRequested(const QString& text)
{
    m_centralWidget->topSplitter()->insertInputPlainText(text);
}

void MainWindowImpl::chooseAndInviteOperatorInRoom(qint64 roomId)
{
    ViewContext* viewContext = m_viewContext;
    // The lambda captures by value and so does not depend on the locals of this call.
    ToolWidget::popup([roomId, viewContext, this]() {
        return OperatorInvitationWidget::create(roomId, viewContext, this);
    },
                      this, popupKey());
}

// Passes the whole list on or none of it: an unknown room and a proactive one each end in an error
// box before the transfer dialog is touched.
void MainWindowImpl::sendFilesToRoom(qint64 roomId, const QStringList& filesList)
{
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(roomId);
    if (room == nullptr) {
        PaletteMessageBox::exec(QMessageBox::Critical, MainWindowPhrases::cannotTransferFile(),
                                QStringLiteral("The room has not been created yet."), this);
        return;
    }
    if (room->isProactive()) {
        PaletteMessageBox::exec(QMessageBox::Critical, MainWindowPhrases::cannotTransferFile(),
                                MainWindowPhrases::cannotTransferFileInviteVisitorFirst(), this);
        return;
    }
    m_filesTransferDialog->sendFilesToRoom(roomId, filesList, false);
}

// QImage is implicitly shared, so capturing it by value copies no pixels.
void MainWindowImpl::sendImageToRoom(qint64 roomId, const QImage& image)
{
    ToolWidget::popup([roomId, image, this]() { return new SendImageToRoomDialog(roomId, image, this); }, this,
                      popupKey());
}

// Compares the two snapshots carried by the event, because the profile itself no longer tells what
// changed. If the view sections compare equal, the bars are not touched.
void MainWindowImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (ViewConfig::getFrom(event.oldConfigSections()) != ViewConfig::getFrom(event.newConfigSections()))
        applyViewSettingsToBars();
}

// The result goes back through out, which must not be null. The sender can read it right after its
// emit only while the slot runs directly, so this must not become a queued connection.
void MainWindowImpl::onCreateRoomActionsRequested(qint64 roomId, RoomActions** out)
{
    *out = RoomActions::create(roomId, m_viewContext, nullptr);
}

void MainWindowImpl::onSystemThemeChanged(bool isDarkTheme)
{
    // This is a local copy; the change reaches the profile only through saveTo(). If the desktop
    // turns dark while the config says light, true is saved, and a second signal with true then
    // stops at the check below without another save.
    PaletteConfig config = PaletteConfig::getFrom(m_viewContext->profile());
    if (!config.useSystemMode() || config.isDarkMode() == isDarkTheme)
        return;
    config.setDarkMode(isDarkTheme);
    config.saveTo(m_viewContext->profile());
}

void MainWindowImpl::onShowOptionsWidgetRequested(Profile* profile, const QString& optionsPageName)
{
    // The signal comes from the application-wide config and reaches each open main window; the
    // pointer comparison leaves the answer to the window that owns this profile.
    if (profile != m_viewContext->profile())
        return;
    ToolWidget::popup([profile, optionsPageName, this]() {
        OptionsWidget* widget = OptionsDialog::createOperatorConsoleOptionsWidget(profile, this);
        widget->setCurrentPage(optionsPageName);
        return widget;
    },
                      m_viewContext->mainWindow(), popupKey());
    WidgetUtil::showAndActivate(this);
}

void MainWindowImpl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), MPalette::fromObject(this)->bg(1));
}

// Ignoring the event keeps Qt from closing the window, which then goes on living hidden. Otherwise
// the gentle deletion starts first and accepting the event only ends the close; the object itself
// is freed later by the deleter.
void MainWindowImpl::closeEvent(QCloseEvent* event)
{
    if (GeneralConfig::getFrom(m_viewContext->profile()).hideWhenClose()) {
        event->ignore();
        TrayPresence::hideToTray(this);
        return;
    }
    startGentleDeletion();
    event->accept();
}

// The window system also causes show and hide events, for instance on restoring or minimising, so
// receivers of the signal should expect the same value twice in a row.
void MainWindowImpl::showEvent(QShowEvent* event)
{
    MainWindow::showEvent(event);
    emit signalShowHide(true);
}

void MainWindowImpl::hideEvent(QHideEvent* event)
{
    MainWindow::hideEvent(event);
    emit signalShowHide(false);
}

// Maximising and full screen arrive as the same event type, hence the test for the minimised flag.
// The hide waits for the next turn of the event loop, so that it does not run inside the handling
// of the state change; with this as receiver it is dropped if the window dies first.
void MainWindowImpl::changeEvent(QEvent* event)
{
    MainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Without a tray the minimised window is where the operator finds it.
    if (GeneralConfig::getFrom(m_viewContext->profile()).hideWhenMinimized() && (windowState() & Qt::WindowMinimized)
        && TrayPresence::isTrayAvailable())
        QTimer::singleShot(0, this, &QWidget::hide);
}

} // namespace main_window_impl
