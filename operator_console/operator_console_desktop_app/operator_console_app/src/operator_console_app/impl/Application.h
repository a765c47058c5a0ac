#pragma once

#include "operator_console_app/impl/GlobalActionsNeeds.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QPointer>

class GlobalActions;
class ProfileManager;

namespace operator_console_app_impl {

class MainWindowRegistry;

// The application object: its constructor is the program's start-up (names,
// display language, command line, second start, style, certificates, the
// process-wide objects of the shell, the main windows of the profiles); it
// is the parent of every process-wide object of the shell. The program runs
// while at least one main window exists, visible or not.
class Application : public QApplication, public GlobalActionsNeeds
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    // The running application object, or null when there is none.
    static Application* instance();

    // The window icon of every window.
    static const QIcon& applicationIcon();

    GlobalActions* globalActions() const { return m_globalActions; }
    MainWindowRegistry* mainWindowRegistry() const { return m_mainWindowRegistry; }

public slots:
    void quitOperatorConsole() override;
    void showProfileManager() override;
    void reopenProfileManager();
    void onDisplayLanguageChanged();

private slots:
    void onLastMainWindowDestroyed();
    void onCriticalUpdateDetected();
    void handleSecondaryAppMsg(const QByteArray& msg);

private:
    // The part of the start-up that a second instance never runs.
    void startFirstInstance();

    GlobalActions* m_globalActions = nullptr;
    MainWindowRegistry* m_mainWindowRegistry = nullptr;
    ProfileManager* m_profileManager = nullptr;
    QPointer<QWidget> m_profileManagerWindow;
};

} // namespace operator_console_app_impl
