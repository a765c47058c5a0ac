#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Makes secondary windows follow a master window: hidden when the master is
// hidden (unless minimised), shown again when it is shown, in the order in
// which they were last activated (the last one on top and active).
class WindowShowHideRepeater : public QObject
{
    Q_OBJECT

public:
    // The master's one repeater, made on first use.
    static WindowShowHideRepeater* forMasterWidget(QWidget* masterWidget);

    void addSlaveWindow(QWidget* slaveWindow);
    // The master first, then the secondary windows, the last activated last.
    QList<QWidget*> windows() const { return m_windows; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowShowHideRepeater(QWidget* masterWidget);
    void showAll();
    QList<QPointer<QWidget>> guardedWindows() const;

    QWidget* m_masterWidget;
    QList<QWidget*> m_windows;
    bool m_showing = false;
};
