#include "main_window/impl/MainWindowDeleter.h"

#include "main_window/impl/MainWindowImpl.h"
#include "main_window/impl/NetworkEventHandler.h"

#include "network_events/Network.h"
#include "view_context/ViewContext.h"
#include "qtaux_widgets_base/widget_util/GoingWindow.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include <QDebug>
#include <QTimer>

namespace main_window_impl {

void MainWindowDeleter::startGentleDeletion(MainWindowImpl* mainWindow)
{
    // Marked as going: what a closing pane or a late event asks for from now
    // on (the login after a login-error box) neither opens over the window
    // nor shows it again.
    if (!GoingWindow::mark(mainWindow)) {
        qCritical().noquote() << "Gentle deletion of MainWindow already in progress";
        return;
    }
    mainWindow->hide();
    mainWindow->setDisabled(true);
    // The panes over the window act on its context: none stays behind, not
    // even an undocked one, nor can another window's request raise one.
    ToolWidget::closeAllOver(mainWindow);
    (new MainWindowDeleter(mainWindow))->start();
}

MainWindowDeleter::MainWindowDeleter(MainWindowImpl* mainWindow)
    : QObject(nullptr)
    , m_mainWindow(mainWindow)
{
}

void MainWindowDeleter::start()
{
    auto* handler = m_mainWindow->findChild<NetworkEventHandler*>(QStringLiteral("NetworkEventHandler"),
                                                                  Qt::FindDirectChildrenOnly);
    delete handler;

    Network* network = m_mainWindow->viewContext()->network();
    int delayMillis = kDisconnectDelayMillis;
    switch (network->networkState().value()) {
    case NetworkState::SteadyOffline:
        delayMillis = 0;
        break;
    case NetworkState::LoggedIn:
        network->logout();
        delayMillis = kLogoutDelayMillis;
        break;
    default:
        network->disconnectFromChatServer();
        break;
    }
    QTimer::singleShot(delayMillis, Qt::PreciseTimer, this, &MainWindowDeleter::finalizeDeletion);
}

void MainWindowDeleter::finalizeDeletion()
{
    if (m_mainWindow.isNull()) {
        qCritical().noquote() << "m_mainWindow == nullptr";
    } else {
        WidgetUtil::closeChildWindows(m_mainWindow);
        m_mainWindow->deleteLater();
    }
    deleteLater();
}

} // namespace main_window_impl
