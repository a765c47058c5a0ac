/*
 * Turns any change in a watched control into a flag, and checks that flag in an event filter when
 * the window is asked to close. With the flag clear the close passes; with it set, a box asks and
 * onBoxDone() carries out the answer.
 */
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesGuard.h"

#include "qtaux_widgets_top/unsaved_changes/UiControlChangeWatcher.h"
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesBox.h"

#include <QCloseEvent>
#include <QWidget>

UnsavedChangesGuard::UnsavedChangesGuard(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    m_widget->installEventFilter(this);
}

void UnsavedChangesGuard::watch(QWidget* control)
{
    watch(QList<QWidget*>{control});
}

void UnsavedChangesGuard::watch(const QList<QWidget*>& controls)
{
    // Created at the first watch() and then reused, so the flag is connected once.
    if (!m_watcher) {
        m_watcher = new UiControlChangeWatcher(this);
        connect(m_watcher, &UiControlChangeWatcher::changed, this, [this] { setHasUnsavedChanges(true); });
    }
    m_watcher->watch(controls);
}

bool UnsavedChangesGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || !m_hasUnsavedChanges)
        return QObject::eventFilter(watched, event);
    // Both are needed: ignore() makes QWidget::close() give up, and returning true keeps the event
    // from the window's own closeEvent().
    event->ignore();
    auto* box = new UnsavedChangesBox(m_widget);
    box->popup();
    connect(box, &UnsavedChangesBox::done, this, &UnsavedChangesGuard::onBoxDone);
    return true;
}

void UnsavedChangesGuard::onBoxDone(bool isSaveRequested)
{
    // Cleared before the signal, so that an owner who saves and calls close() in the slot gets
    // past the filter. The deletion is deferred because the box, a child of the window, is still
    // emitting done().
    m_hasUnsavedChanges = false;
    if (isSaveRequested)
        emit saveRequested();
    else
        m_widget->deleteLater();
}
