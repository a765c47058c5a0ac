#include "LogViewerWindow.h"

#include "LogViewerWidget.h"
#include "LoggerGuiPhrases.h"

#include <QPointer>
#include <QSettings>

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
{
    setAttribute(Qt::WA_DeleteOnClose);
    QSettings settings;
    settings.beginGroup(QStringLiteral("Logger"));
    settings.beginGroup(QStringLiteral("LogViewer"));
    setGeometry(settings.value(QStringLiteral("Geometry"), QRect(256, 256, 320, 200)).toRect());
    settings.endGroup();
    settings.endGroup();
    setWindowTitle(LoggerGuiPhrases::logViewer());
    setCentralWidget(m_viewer);
}

void LogViewerWindow::closeEvent(QCloseEvent* event)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Logger"));
    settings.beginGroup(QStringLiteral("LogViewer"));
    settings.setValue(QStringLiteral("Geometry"), geometry());
    settings.endGroup();
    settings.endGroup();
    QMainWindow::closeEvent(event);
}
