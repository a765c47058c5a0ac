#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace network_core_impl {

// Looks at the computer's network interfaces every few seconds and tells
// when they changed, so that the connection can be renewed at once instead
// of waiting for time-outs.
class NetworkInterfacesWatcher : public QObject
{
    Q_OBJECT

public:
    using FingerprintSource = QString (*)();

    explicit NetworkInterfacesWatcher(QObject* parent,
                                      FingerprintSource fingerprintSource = &networkInterfacesFingerprint);

    // Hardware address, flags in base 2 and addresses of every interface.
    static QString networkInterfacesFingerprint();

signals:
    void networkInterfacesChanged();

public slots:
    void service();

private:
    FingerprintSource m_fingerprintSource;
    QString m_networkInterfacesFingerprint;
    QTimer* m_timer;
};

} // namespace network_core_impl
