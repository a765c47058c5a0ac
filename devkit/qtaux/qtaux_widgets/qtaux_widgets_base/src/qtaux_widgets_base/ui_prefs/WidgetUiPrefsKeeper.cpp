/*
 * Ties a window's events to UiPrefs through an event filter. The first show loads geometry and
 * state; moves and resizes restart a timer that saves when they pause, and hiding, closing or a
 * state change saves at once. Saving does nothing until a load has finished, so the early events
 * of a new window can't overwrite what is stored. Listeners of uiPrefsEvent can load or save
 * values of their own under the same keys.
 */
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"

#include "qtaux_gui/DpiInfo.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace widget_ui_prefs_keeper_cpp {

const QString& windowStateName()
{
    static const QString name = QStringLiteral("windowState");
    return name;
}

} // namespace widget_ui_prefs_keeper_cpp

WidgetUiPrefsKeeper::WidgetUiPrefsKeeper(const QString& profileName, const QString& subKey,
                                         const QSize& defaultSize, const QSize& minimumSize, QWidget* widget)
    : QObject(widget)
    , m_profileName(profileName)
    , m_subKey(subKey)
    , m_defaultSize(defaultSize)
    , m_minimumSize(minimumSize)
    , m_widget(widget)
    , m_saveTimer(new QTimer(this))
{
    // Starting a running timer restarts it, so a drag with many move events leads to one save, 500
    // ms after the last.
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(500);
    connect(m_saveTimer, &QTimer::timeout, this, &WidgetUiPrefsKeeper::saveStateAndGeometry);
    if (m_subKey.isEmpty())
        qt_assert_x(Q_FUNC_INFO, "!m_subKey.isEmpty()", __FILE__, __LINE__);
    if (!widget)
        qt_assert_x(Q_FUNC_INFO, "widget != nullptr", __FILE__, __LINE__);
    m_widget->installEventFilter(this);
}

WidgetUiPrefsKeeper::WidgetUiPrefsKeeper(const QString& profileName, const QString& subKey, QWidget* widget)
    : WidgetUiPrefsKeeper(profileName, subKey, QSize(), QSize(), widget)
{
}

void WidgetUiPrefsKeeper::setSubKey(const QString& subKey)
{
    if (subKey == m_subKey)
        return;
    // The order matters: the present state goes under the old key before the new key's state
    // replaces it on the widget.
    saveStateAndGeometry();
    m_subKey = subKey;
    loadStateAndGeometry();
}

QSize WidgetUiPrefsKeeper::boundedSize(const QSize& size, const QSize& hint) const
{
    const DpiInfo dpi(m_widget);
    // A set size is scaled, a hint is taken as it is. The limits then apply to each side: at scale
    // 1, 4000x1000 becomes 3200x1000. An invalid hint is raised to the lower limit.
    const QSize chosen = size.isValid() ? dpi.scaled(size) : hint;
    return chosen.boundedTo(dpi.scaledSize(3200, 2000)).expandedTo(dpi.scaledSize(160));
}

void WidgetUiPrefsKeeper::loadStateAndGeometry()
{
    const QSize defaultSize = boundedSize(m_defaultSize, m_widget->sizeHint());
    const QSize minimumSize = boundedSize(m_minimumSize, m_widget->minimumSizeHint());
    const UiPrefs uiPrefs(m_profileName, m_subKey);
    uiPrefs.loadWindowGeometry(defaultSize, minimumSize, m_widget);
    // Set after the geometry, so that a maximized window has its normal rectangle to return to.
    m_widget->setWindowState(Qt::WindowStates(uiPrefs.loadInt(widget_ui_prefs_keeper_cpp::windowStateName(), 0)));
    emit uiPrefsEvent(UiPrefsEvent(UiPrefsEvent::Load, &uiPrefs));
    // Set after the changes above, so the events they cause during the first load don't save a
    // half-restored window.
    m_isLoaded = true;
    m_wasProfileStored = uiPrefs.isProfileStored();
}

void WidgetUiPrefsKeeper::saveStateAndGeometry()
{
    if (!m_isLoaded)
        return;
    const UiPrefs uiPrefs(m_profileName, m_subKey);
    // A window that outlives its profile's name (the profile was renamed or
    // deleted) would bring the old name back into the store, and with it a
    // profile of its own at the next start.
    if (m_wasProfileStored && !uiPrefs.isProfileStored())
        return;
    const Qt::WindowStates state = m_widget->windowState();
    uiPrefs.saveInt(widget_ui_prefs_keeper_cpp::windowStateName(), int(state));
    // The geometry of a minimized, maximized or full-screen window isn't its normal one, so the
    // rectangle stored earlier is kept.
    if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        uiPrefs.saveWindowGeometry(m_widget);
    emit uiPrefsEvent(UiPrefsEvent(UiPrefsEvent::Save, &uiPrefs));
}

bool WidgetUiPrefsKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        qt_assert_x(Q_FUNC_INFO, "watched == m_widget", __FILE__, __LINE__);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        m_saveTimer->start();
        break;
    case QEvent::Show:
        // A window can get further show events, for example when restored from minimized; loading
        // again would undo the user's moves.
        if (!m_wasShown)
            loadStateAndGeometry();
        m_wasShown = true;
        break;
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowStateChange:
        saveStateAndGeometry();
        break;
    default:
        break;
    }
    return false;
}
