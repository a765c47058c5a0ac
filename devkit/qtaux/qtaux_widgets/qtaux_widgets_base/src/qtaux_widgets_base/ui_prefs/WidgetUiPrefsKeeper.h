#pragma once

#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include <QObject>
#include <QSize>

class QTimer;
class QWidget;

// Keeps one top-level widget's geometry and window state in UiPrefs:
// restores them at the widget's first show, saves them 500 ms after the last
// move or resize and at once on hide, close and window-state changes.
// Lives as the widget's child. Once the widget's profile has left the store
// (renamed or deleted while the widget lives on), nothing more is saved.
class WidgetUiPrefsKeeper : public QObject
{
    Q_OBJECT

public:
    // Sizes in device-independent pixels; invalid ones use the widget's size
    // hint and minimum size hint.
    WidgetUiPrefsKeeper(const QString& profileName, const QString& subKey, const QSize& defaultSize,
                        const QSize& minimumSize, QWidget* widget);
    WidgetUiPrefsKeeper(const QString& profileName, const QString& subKey, QWidget* widget);

    void setSubKey(const QString& subKey);
    const QString& subKey() const { return m_subKey; }
    void setDefaultSize(const QSize& size) { m_defaultSize = size; }
    void setMinimumSize(const QSize& size) { m_minimumSize = size; }
    bool isLoaded() const { return m_isLoaded; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void uiPrefsEvent(const UiPrefsEvent& event);

private slots:
    void saveStateAndGeometry();
    void loadStateAndGeometry();

private:
    QSize boundedSize(const QSize& size, const QSize& hint) const;

    QString m_profileName;
    QString m_subKey;
    QSize m_defaultSize;
    QSize m_minimumSize;
    QWidget* m_widget;
    QTimer* m_saveTimer;
    bool m_isLoaded = false;
    // The profile was in the store when the widget's state was loaded.
    bool m_wasProfileStored = false;
    bool m_wasShown = false;
};
