#pragma once

#include "application_config_core/ProfileNameChangedEvent.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <functional>

class UnsentTextMessages;

class GlobalActions;
class MainWindow;
class Profile;
class ViewContext;

namespace operator_console_app_impl {

// Keeps at most one main window per profile: opens a profile's window (with
// its ViewContext), raises and closes all windows, rebuilds windows after a
// change of a profile's name or of the display language, keeps each
// profile's active flag in line with whether its window exists, and tells
// when the last window is gone.
class MainWindowRegistry : public QObject
{
    Q_OBJECT

public:
    // Builds the main window of a context (MainWindow::create; tests hand
    // in their own).
    using MainWindowFactory = std::function<MainWindow*(ViewContext*)>;

    // globalActions go to every window's context.
    MainWindowRegistry(GlobalActions* globalActions, QObject* parent);
    MainWindowRegistry(GlobalActions* globalActions, const MainWindowFactory& mainWindowFactory, QObject* parent);

    // The profile's window, created when it has none or only a going one.
    MainWindow* open(Profile* profile);
    // The profile's window, or null.
    MainWindow* mainWindow(Profile* profile) const;
    QList<MainWindow*> mainWindowList() const;
    // Starts the gentle deletion of every open window ("Exit").
    void closeAllMainWindows();
    // Rebuilds every open window but the going ones (the display language changed).
    void reopenAllMainWindows();

signals:
    void mainWindowCreated(MainWindow* mainWindow);
    void lastMainWindowDestroyed();

public slots:
    // Shows, raises and activates every window, minimised or hidden ones too.
    void raiseAllMainWindows();

private slots:
    void onMainWindowDestroyed(QObject* objMainWindow);
    void onProfileActiveChanged(Profile* profile);
    void onProfileNameChanged(const ProfileNameChangedEvent& event);

private:
    void reopenMainWindow(MainWindow* mainWindow);
    // Opens a new window for the profile; a window of the profile that
    // goes, when given, hands it the texts its editors hold unsent.
    MainWindow* openAfter(MainWindow* going, Profile* profile);
    // Lets the window go without a say in its profile's active flag.
    void forget(MainWindow* mainWindow);
    // Sets the flag without reacting to the change itself.
    void setProfileActive(Profile* profile, bool active);
    // What a deleted profile's windows left unsent, quoted whole on the
    // Events page of a window that stays (or of the next one opened).
    void takeTextsOfDeletedProfile(Profile* profile);
    void handTextsOfDeletedProfiles();

    GlobalActions* m_globalActions;
    MainWindowFactory m_mainWindowFactory;
    QMap<Profile*, MainWindow*> m_mainWindows;
    QMetaObject::Connection m_profileActiveChangedConnection;
    UnsentTextMessages* m_textsOfDeletedProfiles;
};

} // namespace operator_console_app_impl
