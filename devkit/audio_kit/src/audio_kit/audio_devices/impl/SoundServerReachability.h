#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace audio_kit_impl {

// Whether the sound system's server can be reached, for the whole process.
// While it cannot, streams and device lists do not try on their own: one
// shared attempt, on a thread of its own, tries again at a growing interval.
// An outage is logged once when it begins and once when it ends; both ends
// are announced as a change of the device list (AudioDevicesNotifier).
class SoundServerReachability : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kLongestRetryMs = 30000;

    static SoundServerReachability& instance();
    ~SoundServerReachability() override;

    // False from a failed connection until an attempt succeeds.
    bool isReachable() const;
    // A connection to the server failed (any thread); the first failure of
    // an outage starts the shared attempts.
    void reportUnreachable(const QString& error);
    // A connection to the server succeeded outside the shared attempts.
    void reportReachable();

    // The wait before the shared attempt `attempt` (from 0) of an outage:
    // the first interval, doubled each time, at most the longest.
    static int retryIntervalMs(int attempt, int firstMs, int longestMs);

    // For tests: the intervals of outages that begin later, and the shared
    // attempts made since the process began.
    static void setRetryIntervals(int firstMs, int longestMs);
    int attemptCount() const;
    // For backends and tests: ends the shared attempts (waiting for one in
    // progress) and forgets an outage, unannounced. Called before the
    // backend the attempts go to is destroyed.
    void reset();

signals:
    // An outage ended; emitted from the attempts' thread.
    void reachableAgain();

private:
    SoundServerReachability();

    // The attempts' thread: one outage after another.
    void runAttempts();
    // False when stopped.
    bool retryUntilReachable(int outage, int firstMs, int longestMs);

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_reachable = true;
    bool m_stop = false;
    int m_outage = 0;
    int m_attempts = 0;
    std::thread m_attemptThread;
};

} // namespace audio_kit_impl
