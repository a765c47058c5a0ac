#include "main_window/impl/MainWindowDeleter.h"

#include "main_window/impl/MainWindowImpl.h"
#include "main_window/impl/NetworkEventHandler.h"

#include "network_events/Network.h"
#include "view_context/ViewContext.h"
#include "qtaux_widgets_base/widget_util/GoingWindow.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include <QDebug>
#include <QDialog>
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

namespace main_window_deleter_cpp {

    // The dialogs under the window still inside exec(), outermost first: closing
    // asked their loops to end, but each returns only once the loops opened over
    // it have, and one may live on its caller's stack (a box Qt's file dialog
    // opens), which the window must not free. Those under another such dialog go
    // with it.
    QList<QDialog*> dialogsInExec(QWidget* window)
    {
        QList<QDialog*> found;
        for (QDialog* dialog : window->findChildren<QDialog*>()) {
            if (!dialog->testAttribute(Qt::WA_ShowModal))
                continue;
            bool isUnderAnother = false;
            for (QWidget* up = dialog->parentWidget(); up != nullptr && up != window; up = up->parentWidget()) {
                auto* outer = qobject_cast<QDialog*>(up);
                if (outer != nullptr && outer->testAttribute(Qt::WA_ShowModal)) {
                    isUnderAnother = true;
                    break;
                }
            }
            if (!isUnderAnother)
                found.append(dialog);
        }
        return found;
    }

} // namespace main_window_deleter_cpp

void MainWindowDeleter::finalizeDeletion()
{
    using namespace main_window_deleter_cpp;
    if (m_mainWindow.isNull()) {
        qCritical().noquote() << "m_mainWindow == nullptr";
    } else {
        WidgetUtil::closeChildWindows(m_mainWindow);
        // A dialog still inside exec() is taken off the window, hidden: its
        // caller deletes it once its exec() returns.
        for (QDialog* dialog : dialogsInExec(m_mainWindow))
            dialog->setParent(nullptr, dialog->windowFlags());
        m_mainWindow->deleteLater();
    }
    deleteLater();
}

} // namespace main_window_impl
