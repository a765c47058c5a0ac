/*
 * Shows the log viewer in a window that instance() hands out one at a time. The geometry is read
 * from QSettings on construction and stored under the same groups on close. The window has a
 * palette of its own, into which followPalette copies another one, now and at each change.
 */
#include "LogViewerWindow.h"

#include "LogViewerWidget.h"
#include "LoggerGuiPhrases.h"

#include "MPalette.h"
#include "common/MPaletteWatcher.h"
#include "widget_util/WidgetUtil.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>

// The window deletes itself when closed, which clears the QPointer, so the next call makes a new
// one.
LogViewerWindow* LogViewerWindow::instance()
{
    static QPointer<LogViewerWindow> window;
    if (window.isNull())
        window = new LogViewerWindow;
    return window;
}

LogViewerWindow::LogViewerWindow()
    : QMainWindow(nullptr)
    , m_viewer(new LogViewerWidget(this))
    , m_palette(new MPalette(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    new MPaletteWatcher(m_palette, this);
    QSettings settings;
    settings.beginGroup(QStringLiteral("Logger"));
    settings.beginGroup(QStringLiteral("LogViewer"));
    // Without a remembered place the window takes the middle of the screen;
    // a remembered one is kept inside the screen it lies on.
    const QRect stored = settings.value(QStringLiteral("Geometry")).toRect();
    // No screen is found when the stored centre lies on none, as after a monitor was unplugged.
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

// Passing the followed palette again returns early, which avoids a second connection. Null ends
// the following and leaves the last colours.
void LogViewerWindow::followPalette(MPalette* palette)
{
    if (palette == m_palette || palette == m_followedPalette)
        return;
    if (m_followedPalette)
        disconnect(m_followedPalette, nullptr, this, nullptr);
    m_followedPalette = palette;
    if (palette != nullptr)
        connect(palette, &MPalette::changed, this, &LogViewerWindow::copyPalette);
    copyPalette();
}

void LogViewerWindow::copyPalette()
{
    if (!m_followedPalette)
        return;
    if (m_followedPalette->isDark())
        m_palette->buildDark(m_followedPalette->baseColor());
    else
        m_palette->buildLight(m_followedPalette->baseColor());
}

void LogViewerWindow::closeEvent(QCloseEvent* event)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Logger"));
    settings.beginGroup(QStringLiteral("LogViewer"));
    // geometry() leaves out the window frame, as setGeometry expects.
    settings.setValue(QStringLiteral("Geometry"), geometry());
    settings.endGroup();
    settings.endGroup();
    QMainWindow::closeEvent(event);
}
