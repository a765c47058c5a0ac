/*
 * Computes a deadline as start time plus timeout plus random delta, and compares it with WallClock
 * at each poll. The setters all end in restart(), which draws the delta and takes the start time;
 * setRemainingMillis() shifts only the start, so a later restart() runs the full timeout again.
 */
#include "qtaux_core/time/Timeout.h"

#include "qtaux_core/time/WallClock.h"

#include <QDebug>
#include <QRandomGenerator>

Timeout::Timeout(qint64 timeoutMillis, float dispersion, QObject* parent)
    : QObject(parent)
{
    setTimeoutMillis(timeoutMillis, dispersion);
}

void Timeout::setTimeoutMillis(qint64 timeoutMillis, float dispersion)
{
    if (timeoutMillis < 0) {
        qCritical() << "Invalid timeoutMillis=" << timeoutMillis << "; 0 value will be used instead.";
        timeoutMillis = 0;
    }
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(dispersion >= 0 && dispersion <= 1)) {
        qCritical() << "Invalid dispersion=" << dispersion << "; 0 value will be used instead.";
        dispersion = 0;
    }
    m_timeoutMillis = timeoutMillis;
    m_dispersion = dispersion;
    restart();
}

void Timeout::setTimeoutSeconds(int seconds, float dispersion)
{
    // Formed in 64 bits so that large counts cannot wrap around.
    setTimeoutMillis(static_cast<qint64>(seconds) * 1000, dispersion);
}

void Timeout::setTimeoutMinutes(int minutes, float dispersion)
{
    setTimeoutMillis(static_cast<qint64>(minutes) * 60000, dispersion);
}

void Timeout::restart()
{
    m_dispersionDeltaMillis = 0;
    if (m_dispersion != 0 && m_timeoutMillis != 0) {
        const auto random = static_cast<qint64>(QRandomGenerator::global()->generate64());
        // The remainder lies strictly between minus and plus the timeout, which must not be zero
        // here. With timeout 1000, dispersion 0.5 and random -1700, spread is -700 and the delta
        // -350, so the deadline comes after 650 ms.
        const qint64 spread = random % m_timeoutMillis; // keeps the sign of random
        m_dispersionDeltaMillis = static_cast<qint64>(static_cast<float>(spread) * m_dispersion);
    }
    m_startupTimeMillis = WallClock::nowMillis();
}

qint64 Timeout::remainingMillis() const
{
    return m_startupTimeMillis + m_timeoutMillis + m_dispersionDeltaMillis - WallClock::nowMillis();
}

void Timeout::setRemainingMillis(qint64 ms)
{
    // This is remainingMillis() solved for the start. At now 5000 with timeout 1000, no delta and
    // ms 200, the start becomes 4199 and 199 ms remain.
    m_startupTimeMillis = WallClock::nowMillis() + ms - m_timeoutMillis - m_dispersionDeltaMillis - 1;
}

QString Timeout::toString() const
{
    return QStringLiteral("Timeout[m_timeoutMillis=%1, m_dispersion=%2, m_startupTimeMillis=%3, "
                          "m_dispersionDeltaMillis=%4]")
        .arg(QString::number(m_timeoutMillis), QString::number(m_dispersion, 'g', 6),
             QString::number(m_startupTimeMillis), QString::number(m_dispersionDeltaMillis));
}
