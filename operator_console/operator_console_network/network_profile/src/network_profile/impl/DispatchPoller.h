#pragma once

#include <QNetworkReply>
#include <QObject>

class NetworkProfileNeeds;
class QTimer;

namespace network_profile_impl {

class DispatchResponseDepot;

// Asks every dispatch endpoint for the account's network profile: at start,
// every 10 s until an answer is announced, then once per announced time to live.
class DispatchPoller : public QObject
{
    Q_OBJECT
public:
    static constexpr int StartIntervalMillis = 10000;
    static constexpr int DefaultTimeToLiveSec = 180;

    DispatchPoller(NetworkProfileNeeds *needs, QObject *parent);

    void start();
    // Polls no more; answers of polls under way are dropped.
    void stop();
    DispatchResponseDepot *dispatchResponseDepot() const { return m_dispatchResponseDepot; }
    int secondsUntilDispatchPoll() const;
    // The current poll interval (for diagnostics and tests).
    int pollIntervalMillis() const;

public slots:
    void startDispatchInfoGetters();
    void onDispatchInfoGetterFinished(const QByteArray &data, QNetworkReply::NetworkError error);
    void onDispatchResponseUpdated();

private:
    NetworkProfileNeeds *m_needs;
    DispatchResponseDepot *m_dispatchResponseDepot;
    QTimer *m_pollTimer;
    bool m_stopped = false;
};

} // namespace network_profile_impl
