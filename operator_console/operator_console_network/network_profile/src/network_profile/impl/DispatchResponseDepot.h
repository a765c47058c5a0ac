#pragma once

#include "network_profile/DispatchResponse.h"

#include <QObject>

class QTimer;

namespace network_profile_impl {

// Keeps the newest dispatch answer by serial-version-id and announces it once
// the answers of a poll have had a short time to arrive: 5000 ms after the
// first, 2000 ms after the third, at once after the fifth.
class DispatchResponseDepot : public QObject
{
    Q_OBJECT
public:
    explicit DispatchResponseDepot(QObject *parent);
    ~DispatchResponseDepot() override;

    const DispatchResponse *dispatchResponse() const { return m_dispatchResponse; }
    bool isDispatchResponseUpdateRequired(const DispatchResponse *newDispatchResponse) const;

signals:
    void networkProfileConfigUpdated(const network_profile_impl::NetworkProfileConfig *networkProfileConfig);
    void serverUnavailableError(const network_profile_impl::ServerUnavailableErrorConfig *serverUnavailableErrorConfig);
    void dispatchResponseUpdated();

public slots:
    void onDispatchResponseXml(const QString &dispatchResponseXml, const QString &accountName);
    void flush();

private:
    int m_dispatchResponseCount = 0;
    DispatchResponse *m_dispatchResponse = nullptr;
    QTimer *m_flushTimer;
};

} // namespace network_profile_impl
