/*
 * Offers the screen-saver state both as a stored value and as signals on its changes.
 */
#pragma once

#include <QObject>

class QTimer;

// Whether the screen saver runs, polled once a second.
class ScreenSaverObserver : public QObject
{
    Q_OBJECT

public:
    static ScreenSaverObserver* instance();

    bool isScreenSaverRunning() const { return m_isScreenSaverRunning; }

signals:
    void screenSaverStarted();
    void screenSaverStopped();

private slots:
    void checkScreenSaverRunning();

private:
    ScreenSaverObserver();
    static bool queryScreenSaverRunning();

    // The answer of the last poll, so up to about a second old.
    bool m_isScreenSaverRunning;
    QTimer* m_timer;
};
