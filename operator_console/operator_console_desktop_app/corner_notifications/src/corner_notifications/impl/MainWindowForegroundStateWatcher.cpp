/*
 * Polls once a second until the main window is in the foreground, then emits its signal a single
 * time and deletes itself. If the main window is destroyed first, it goes without emitting.
 */
#include "corner_notifications/impl/MainWindowForegroundStateWatcher.h"

#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QTimer>
#include <QWidget>

namespace corner_notifications_impl {

MainWindowForegroundStateWatcher::MainWindowForegroundStateWatcher(QWidget* mainWindow, QObject* parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &MainWindowForegroundStateWatcher::onService);
    m_timer->start();
}

void MainWindowForegroundStateWatcher::onService()
{
    // deleteLater() takes effect only in a later turn, so the flag rules out a second signal until
    // then.
    if (m_emitted)
        return;
    if (m_mainWindow.isNull()) {
        m_timer->stop();
        deleteLater();
        return;
    }
    if (WidgetUtil::isForegroundWindow(m_mainWindow)) {
        m_emitted = true;
        m_timer->stop();
        emit mainWindowRaisedToForeground();
        deleteLater();
    }
}

} // namespace corner_notifications_impl
