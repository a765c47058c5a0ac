/*
 * Carries one snipping run from step to step by callback, timers and queued signals. The
 * constructor settles the permission, prepareScreenSnipping() hides the window, and
 * startScreenSnipping() joins the running capture or starts a new one. The end of the capture
 * schedules the window's return and the run's deletion.
 */
#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingHelper.h"

#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingTool.h"

#include "qtaux_core/application_permissions/ApplicationPermissions.h"

#include <QTimer>
#include <QWidget>

#include <utility>

ScreenSnippingHelper::ScreenSnippingHelper(QWidget* widget, QObject* parent)
    : QObject(parent)
    , m_widget(widget)
{
    if (!ScreenSnippingTool::isSupported()) {
        deleteLater();
        return;
    }
    ScreenSnippingTool::requestPermission(this, [this] { prepareScreenSnipping(); });
}

ScreenSnippingHelper::~ScreenSnippingHelper()
{
    // Deleted before the capture ended: give the window back at once.
    if (m_hiddenWindow)
        m_hiddenWindow->show();
}

void ScreenSnippingHelper::prepareScreenSnipping()
{
    // Checked again because the permission callback also runs after a refusal, and the widget may
    // have died while the user was deciding.
    if (ApplicationPermissions::status(ApplicationPermissionTarget::ScreenRecording).value()
            != ApplicationPermissionStatus::Granted
        || !m_widget) {
        deleteLater();
        return;
    }
    m_hiddenWindow = m_widget->window();
    connect(m_hiddenWindow, &QObject::destroyed, this, [this] { m_hiddenWindow = nullptr; });
    m_hiddenWindow->hide();
    // The pause gives the window time to leave the screen, since the tool takes its pictures as
    // soon as it is created.
    QTimer::singleShot(500, this, &ScreenSnippingHelper::startScreenSnipping);
}

void ScreenSnippingHelper::startScreenSnipping()
{
    ScreenSnippingTool* tool = ScreenSnippingTool::start();
    if (!tool) {
        // The capture could not start: nothing will finish it, so end the run here.
        finishScreenSnipping();
        return;
    }
    // Both connections are queued and arrive in the order emitted, so the image is passed on
    // before finishScreenSnipping() disposes of this run.
    connect(tool, &ScreenSnippingTool::screenRectGrabbed, this, &ScreenSnippingHelper::screenshotReady,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(tool, &ScreenSnippingTool::finished, this, &ScreenSnippingHelper::finishScreenSnipping,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

void ScreenSnippingHelper::finishScreenSnipping()
{
    showWindowLater();
    deleteLater();
}

void ScreenSnippingHelper::showWindowLater()
{
    if (!m_hiddenWindow)
        return;
    // Taking the pointer away keeps the destructor from showing the window early. The window is
    // the timer's context, so the call outlives this run but is dropped if the window dies first.
    QWidget* window = std::exchange(m_hiddenWindow, nullptr);
    QTimer::singleShot(100, window, [window] { window->show(); });
}
