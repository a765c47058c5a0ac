/*
 * Builds the main window's title from the profile's login settings, the diagnostics option and the
 * displayed presence. Presence and profile signals both lead to update(), which reads all inputs
 * afresh and replaces the whole title.
 */
#include "main_window/impl/MainWindowTitle.h"

#include "main_window/MainWindow.h"

#include "application_config_core/Profile.h"
#include "config/DiagnosticsConfig.h"
#include "config/LoginConfig.h"
#include "view_commons/MyDisplayPresenceStatusWatcher.h"
#include "view_context/ViewContext.h"

namespace main_window_impl {

MainWindowTitle::MainWindowTitle(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    connect(MyDisplayPresenceStatusWatcher::instance(m_viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
            &MainWindowTitle::update);
    connect(m_viewContext->profile(), &Profile::profileUpdated, this, &MainWindowTitle::update);
    // Sets the first title without waiting for a signal.
    update();
}

QString MainWindowTitle::compose(const QString& operatorLogin, const QString& companyLogin, bool diagnostics,
                                 const QString& presenceText)
{
    // Each optional part brings its own trailing separator, so an empty one leaves no stray dash:
    // "anna", "", false and "Online" give "anna - Online", and with diagnostics "anna - FULL
    // DIAGNOSTICS - DEBUG - Online".
    const QString separator = QStringLiteral(" - ");
    QString title;
    if (!operatorLogin.isEmpty())
        title += operatorLogin + separator;
    if (!companyLogin.isEmpty())
        title += companyLogin + separator;
    if (diagnostics)
        title += QStringLiteral("FULL DIAGNOSTICS") + QStringLiteral(" - DEBUG") + separator;
    return title + presenceText;
}

void MainWindowTitle::update()
{
    const LoginConfig& loginConfig = LoginConfig::getFrom(m_viewContext->profile());
    const MyDisplayPresenceStatus status = MyDisplayPresenceStatusWatcher::instance(m_viewContext)->status();
    m_viewContext->mainWindow()->setWindowTitle(compose(loginConfig.operatorLogin(), loginConfig.companyLogin(),
                                                        DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven(), status.displayName()));
}

} // namespace main_window_impl
