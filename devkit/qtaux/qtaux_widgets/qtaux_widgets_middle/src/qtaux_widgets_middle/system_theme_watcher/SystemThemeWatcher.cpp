/*
 * Shares one light/dark watcher across the process and turns a platform source's reports into a Qt
 * signal. The source calls emitDarkThemeChanged, which queues darkThemeChanged, while queries go
 * straight to the source and return its current state.
 */
#include "qtaux_widgets_middle/system_theme_watcher/SystemThemeWatcher.h"

#include "qtaux_widgets_middle/system_theme_watcher/impl/SystemThemeSource.h"
#include "qtaux_widgets_middle/system_theme_watcher/platforms/desktop_portal/impl/PortalThemeSource.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace system_theme_watcher_cpp {

QPointer<SystemThemeWatcher>& theInstance()
{
    static QPointer<SystemThemeWatcher> watcher;
    return watcher;
}

void deleteInstance()
{
    // The pointer is null if the watcher was already deleted elsewhere, and deleting null does
    // nothing.
    delete theInstance().data();
}

} // namespace system_theme_watcher_cpp

SystemThemeWatcher* SystemThemeWatcher::instance()
{
    using namespace system_theme_watcher_cpp;
    if (theInstance().isNull()) {
        theInstance() = new SystemThemeWatcher(nullptr);
        // Qt runs post routines while the application object is being destroyed, so the watcher
        // does not linger until static destruction.
        qAddPostRoutine(deleteInstance);
    }
    return theInstance().data();
}

bool SystemThemeWatcher::isSupported()
{
    return instance()->isSourceSupported();
}

SystemThemeWatcher::SystemThemeWatcher(QObject* parent)
    : SystemThemeWatcher(std::make_unique<PortalThemeSource>(), parent)
{
}

SystemThemeWatcher::SystemThemeWatcher(std::unique_ptr<SystemThemeSource> source, QObject* parent)
    : QObject(parent)
    , m_impl(std::move(source))
{
    // Started last, since a report may arrive as soon as the source runs and needs a constructed
    // QObject to queue on.
    m_impl->start([this](bool darkTheme) { emitDarkThemeChanged(darkTheme); });
}

SystemThemeWatcher::~SystemThemeWatcher()
{
    // The source stops before the QObject part goes, so no late report
    // reaches a destroyed watcher.
    m_impl.reset();
}

bool SystemThemeWatcher::isDarkTheme() const
{
    return m_impl->isDarkTheme();
}

bool SystemThemeWatcher::isSourceSupported() const
{
    return m_impl->isSupported();
}

void SystemThemeWatcher::emitDarkThemeChanged(bool darkTheme)
{
    QMetaObject::invokeMethod(this, "darkThemeChanged", Qt::QueuedConnection, Q_ARG(bool, darkTheme));
}
