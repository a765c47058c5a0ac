#pragma once

#include <QList>
#include <QObject>

class QWidget;
class UiControlChangeWatcher;

// Keeps a window with watched controls from closing while a change is
// unsaved: the close is refused and an UnsavedChangesBox asks; "Save" asks
// the owner to save (saveRequested), "Don't Save" deletes the window.
// Lives as the window's child.
class UnsavedChangesGuard : public QObject
{
    Q_OBJECT

public:
    explicit UnsavedChangesGuard(QWidget* widget);

    void watch(QWidget* control);
    void watch(const QList<QWidget*>& controls);
    void setHasUnsavedChanges(bool hasUnsavedChanges) { m_hasUnsavedChanges = hasUnsavedChanges; }
    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The owner saves and closes the window itself.
    void saveRequested();

private:
    void onBoxDone(bool isSaveRequested);

    QWidget* m_widget;
    bool m_hasUnsavedChanges = false;
    UiControlChangeWatcher* m_watcher = nullptr;
};
