/*
 * Keeps the master and its secondary windows in one list, ordered by activation, and repeats the
 * master's hiding and showing on the others. The event filter sits on each window: an activation
 * moves its window to the end of the list, and a hide of the master is passed on at once. A show
 * is put off to showAll(), which shows, raises and activates the windows in list order. From the
 * show event until showAll() ends, m_showing freezes that order.
 */
#include "qtaux_widgets_base/common/WindowShowHideRepeater.h"

#include "qtaux_widgets_base/widget_util/GoingWindow.h"

#include <QDebug>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

WindowShowHideRepeater* WindowShowHideRepeater::forMasterWidget(QWidget* masterWidget)
{
    Q_ASSERT_X(masterWidget != nullptr, "WindowShowHideRepeater::forMasterWidget", "masterWidget != nullptr");
    // The constructor makes the repeater a child of the master, so a later call finds the same
    // one. Searching direct children only keeps a nested widget's repeater from being taken for
    // it.
    auto* repeater = masterWidget->findChild<WindowShowHideRepeater*>(QString(), Qt::FindDirectChildrenOnly);
    return repeater ? repeater : new WindowShowHideRepeater(masterWidget);
}

WindowShowHideRepeater::WindowShowHideRepeater(QWidget* masterWidget)
    : QObject(masterWidget)
    , m_masterWidget(masterWidget)
{
    masterWidget->installEventFilter(this);
    m_windows.append(masterWidget);
}

void WindowShowHideRepeater::addSlaveWindow(QWidget* slaveWindow)
{
    if (m_windows.contains(slaveWindow)) {
        qCritical() << "This slaveWindow already added";
        return;
    }
    m_windows.append(slaveWindow);
    slaveWindow->installEventFilter(this);
    // By the time destroyed is emitted the widget part is already gone, so the pointer serves only
    // as a key to find the entry.
    connect(slaveWindow, &QObject::destroyed, this, [this](QObject* object) {
        m_windows.removeAll(static_cast<QWidget*>(object));
    });
}

bool WindowShowHideRepeater::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::WindowActivate:
        // With windows M, A, B, activating A gives M, B, A. Activations during a show are ignored,
        // since they come from the showing itself and would overwrite the remembered order.
        if (!m_showing && m_windows.contains(widget)) {
            m_windows.removeAll(widget);
            m_windows.append(widget);
        }
        break;
    case QEvent::Show:
        if (widget == m_masterWidget) {
            m_showing = true;
            // Runs once control is back in the event loop, after the master's own show has been
            // handled.
            QTimer::singleShot(0, this, &WindowShowHideRepeater::showAll);
        }
        break;
    case QEvent::Hide:
        if (widget == m_masterWidget && !m_masterWidget->isMinimized()) {
            for (const QPointer<QWidget>& window : guardedWindows()) {
                if (window && window != m_masterWidget)
                    window->hide();
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowShowHideRepeater::showAll()
{
    // A handler run by the loop may delete the master and this repeater with it, so m_showing is
    // written only if the repeater still exists.
    const QPointer<WindowShowHideRepeater> self(this);
    // A window that started going since the master was shown stays hidden,
    // and the windows of a going master with it.
    const bool isMasterGoing = GoingWindow::isGoing(m_masterWidget);
    for (const QPointer<QWidget>& window : guardedWindows()) {
        if (!window || isMasterGoing || GoingWindow::isGoing(window))
            continue;
        window->show();
        // Checked again before each call, because the call before it may have deleted the window.
        if (window)
            window->raise();
        if (window)
            window->activateWindow();
    }
    if (self)
        m_showing = false;
}

// The loops walk this copy, so m_windows can change under them, and an entry turns null when its
// window is deleted.
QList<QPointer<QWidget>> WindowShowHideRepeater::guardedWindows() const
{
    // A window's show or hide handler may delete windows or add them.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : m_windows)
        windows.append(window);
    return windows;
}
