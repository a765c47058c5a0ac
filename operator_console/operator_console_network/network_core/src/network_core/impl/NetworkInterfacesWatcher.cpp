/*
 * Polls the machine's network interfaces on a timer and signals when their fingerprint text
 * differs from the previous one.
 */
#include "network_core/impl/NetworkInterfacesWatcher.h"

#include "network_core/impl/NetworkIntervals.h"

#include <QNetworkInterface>
#include <QTimer>

namespace network_core_impl {

// The first fingerprint is taken here, so the first tick reports a change only if there was one
// since construction.
NetworkInterfacesWatcher::NetworkInterfacesWatcher(QObject* parent, FingerprintSource fingerprintSource)
    : QObject(parent)
    , m_fingerprintSource(fingerprintSource)
    , m_networkInterfacesFingerprint(fingerprintSource())
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(networkIntervals().networkInterfacesCheckMillis);
    connect(m_timer, &QTimer::timeout, this, &NetworkInterfacesWatcher::service);
    m_timer->start();
}

QString NetworkInterfacesWatcher::networkInterfacesFingerprint()
{
    QString fingerprint;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        // Flags are written in binary, 5 as "101", so an interface that goes down changes the text
        // even if its addresses stay.
        fingerprint += QLatin1Char('[') + networkInterface.hardwareAddress() + QLatin1Char(',')
            + QString::number(uint(networkInterface.flags()), 2);
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries)
            fingerprint += QStringLiteral(",{") + entry.ip().toString() + QLatin1Char('}');
        fingerprint += QLatin1Char(']');
    }
    return fingerprint;
}

void NetworkInterfacesWatcher::service()
{
    const QString fingerprint = m_fingerprintSource();
    if (fingerprint == m_networkInterfacesFingerprint)
        return;
    // Stored before the signal, so one change is reported once.
    m_networkInterfacesFingerprint = fingerprint;
    emit networkInterfacesChanged();
}

} // namespace network_core_impl
