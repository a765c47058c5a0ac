#pragma once

#include "global_actions/GlobalActions.h"

#include <QString>

class ConfigUpdatedEvent;

namespace operator_console_app_impl {

class GlobalActionsNeeds;

// The application-wide actions: Exit, Profile Manager, the display-language
// menu, three diagnostic actions that crash the program on purpose (each
// through the crash capture, ending in a crash report), the log viewer and
// five pages of the service's web site.
class GlobalActionsImpl : public GlobalActions
{
    Q_OBJECT

public:
    GlobalActionsImpl(GlobalActionsNeeds* needs, QObject* parent);

    QAction* exitAction() override { return m_exitAction; }
    QAction* profileManagerAction() override { return m_profileManagerAction; }
    QAction* languageAction() override { return m_languageAction; }
    QAction* simulateDivisionByZeroAction() override { return m_simulateDivisionByZeroAction; }
    QAction* simulateAssertFailureAction() override { return m_simulateAssertFailureAction; }
    QAction* simulateFatalErrorAction() override { return m_simulateFatalErrorAction; }
    QAction* logViewerAction() override { return m_logViewerAction; }
    QAction* onlineUserManualAction() override { return m_onlineUserManualAction; }
    QAction* faqAction() override { return m_faqAction; }
    QAction* faqShortcutsAction() override { return m_faqShortcutsAction; }
    QAction* homePageAction() override { return m_homePageAction; }
    QAction* pricesAction() override { return m_pricesAction; }

    QMenu* createLanguageMenu(QWidget* parent) override;
    void retranslate() override;

    // The address each web page action opens, for the stored display language.
    static QString onlineUserManualUrl();
    static QString faqUrl();
    static QString faqShortcutsUrl();
    static QString homePageUrl();
    static QString pricesUrl();

private slots:
    void onActionTriggered();

private:
    void onConfigUpdated(const ConfigUpdatedEvent& event);
    void popupLanguageMenu();
    void showLogViewer();
    static void openWebPage(const QString& url);
    static void simulateDivisionByZero();

    GlobalActionsNeeds* m_application;
    QAction* m_exitAction;
    QAction* m_profileManagerAction;
    QAction* m_languageAction;
    QAction* m_simulateDivisionByZeroAction;
    QAction* m_simulateAssertFailureAction;
    QAction* m_simulateFatalErrorAction;
    QAction* m_logViewerAction;
    QAction* m_onlineUserManualAction;
    QAction* m_faqAction;
    QAction* m_faqShortcutsAction;
    QAction* m_homePageAction;
    QAction* m_pricesAction;
};

} // namespace operator_console_app_impl
