#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingHelper.h"

#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingTool.h"

#include "qtaux_core/application_permissions/ApplicationPermissions.h"

#include <QTimer>
#include <QWidget>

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
    if (m_isWindowHidden && m_widget)
        m_widget->window()->show();
}

void ScreenSnippingHelper::prepareScreenSnipping()
{
    if (ApplicationPermissions::status(ApplicationPermissionTarget::ScreenRecording).value()
            != ApplicationPermissionStatus::Granted
        || !m_widget) {
        deleteLater();
        return;
    }
    m_widget->window()->hide();
    m_isWindowHidden = true;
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
    if (!m_isWindowHidden || !m_widget)
        return;
    m_isWindowHidden = false;
    QWidget* window = m_widget->window();
    QTimer::singleShot(100, window, [window] { window->show(); });
}
