/*
 * Polls an IdleStateSource from a timer, reduces its answers to one state and signals when that
 * state changes. The checks are read at each poll, so changed settings apply from the next one.
 */
#include "qtaux_core/misc/IdleDetector.h"

#include "qtaux_core/misc/IdleStateSource.h"

#include <QDebug>
#include <QTimer>

IdleDetector::IdleDetector(QObject* parent)
    : IdleDetector(IdleStateSource::system(), parent)
{
}

IdleDetector::IdleDetector(IdleStateSource* source, QObject* parent)
    : QObject(parent)
    , m_source(source)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &IdleDetector::service);
    m_timer->start();
}

QString IdleDetector::stateName(int state)
{
    switch (state) {
    case NotIdle:
        return QStringLiteral("NotIdle");
    case Inactivity:
        return QStringLiteral("Inactivity");
    case ScreenSaver:
        return QStringLiteral("ScreenSaver");
    case SystemLocked:
        return QStringLiteral("SystemLocked");
    }
    return QString();
}

// The first check that holds wins, so inactivity hides a screen saver or lock. The limit must be
// exceeded: with 900 seconds, 900000 ms is still NotIdle. The qint64 keeps large timeouts from
// overflowing.
int IdleDetector::computeState()
{
    // Asked on every poll, so the first poll starts the input observer.
    const qint64 msSinceLastInput = m_source->msSinceLastInput();
    if (m_checkInactivity && qint64(m_inactivityTimeoutSeconds) * 1000 < msSinceLastInput)
        return Inactivity;
    if (m_checkScreenSaver && m_source->isScreenSaverRunning())
        return ScreenSaver;
    if (m_checkSystemLocked && m_source->isSessionLocked())
        return SystemLocked;
    return NotIdle;
}

void IdleDetector::service()
{
    const int state = computeState();
    if (state == m_state)
        return;
    // Stored before the signal, so slots calling state() see the new value. A change from
    // Inactivity to SystemLocked signals true again.
    m_state = state;
    emit idleStateChanged(isIdle());
    qDebug() << "IdleDetector state changed to: " << stateName(m_state);
}
