/*
 * Manages the single viewer window and its remembered place. The constructor reads the geometry
 * that closeEvent() stored, and closing also deletes the window, after which instance() makes a
 * new one.
 */
#include "application_logger_gui/LogViewerWindow.h"

#include "application_logger_gui/LogViewerWidget.h"
#include "application_logger_gui/impl/LoggerGuiPhrases.h"

#include "application_config_core/OwnerOnlySettingsWrite.h"
#include "qtaux_widgets_base/common/MPaletteFollower.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>

LogViewerWindow* LogViewerWindow::instance()
{
    // The QPointer turns null when the window is deleted, so no dangling pointer is handed out
    // after a close.
    static QPointer<LogViewerWindow> window;
    if (window.isNull())
        window = new LogViewerWindow;
    return window;
}

LogViewerWindow::LogViewerWindow()
    : QMainWindow(nullptr)
    , m_viewer(new LogViewerWidget(this))
    , m_paletteFollower(new MPaletteFollower(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    QSettings settings;
    settings.beginGroup(QStringLiteral("Logger"));
    settings.beginGroup(QStringLiteral("LogViewer"));
    // Without a remembered place the window takes the middle of the screen;
    // a remembered one is kept inside the screen it lies on.
    const QRect stored = settings.value(QStringLiteral("Geometry")).toRect();
    // The result is null if the stored centre lies on no present screen, for example after a
    // monitor was unplugged; the primary screen is then used.
    QScreen* screen = stored.isValid() ? QGuiApplication::screenAt(stored.center()) : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
        setGeometry(WidgetUtil::defaultWindowGeometryIn(screen->availableGeometry(), stored));
    settings.endGroup();
    settings.endGroup();
    setWindowTitle(LoggerGuiPhrases::logViewer());
    setCentralWidget(m_viewer);
}

void LogViewerWindow::followPalette(MPalette* palette)
{
    m_paletteFollower->follow(palette);
}

void LogViewerWindow::closeEvent(QCloseEvent* event)
{
    {
        // The key must match the groups and the name read in the constructor. The inner block ends
        // the write object's life before the base class handles the event.
        OwnerOnlySettingsWrite write;
        write.settings().setValue(QStringLiteral("Logger/LogViewer/Geometry"), geometry());
    }
    QMainWindow::closeEvent(event);
}
