/*
 * Keeps one process-wide record of whether the sound server answers, and a thread that probes the
 * backend while it does not. reportUnreachable() opens an outage and starts that thread on first
 * need; the thread sleeps between outages and is ended only by reset(). An outage ends through a
 * probe that succeeds or through reportReachable(). m_lock guards the state, m_wake wakes the
 * thread early, and m_outage numbers the outages so that the thread can tell a new one from its
 * own.
 */
#include "audio_kit/audio_devices/impl/SoundServerReachability.h"

#include "audio_kit/audio_devices/impl/AudioBackend.h"
#include "audio_kit/audio_devices_monitor/impl/AudioDevicesNotifier.h"

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <chrono>

using audio_devices_monitor_impl::AudioDevicesNotifier;

namespace audio_kit_impl {

namespace sound_server_reachability_cpp {

    // Atomic, because the attempts' thread reads them without m_lock while another thread may set
    // them.
    std::atomic<int> firstRetryMs{SoundServerReachability::kFirstRetryMs};
    std::atomic<int> longestRetryMs{SoundServerReachability::kLongestRetryMs};

} // namespace sound_server_reachability_cpp

SoundServerReachability& SoundServerReachability::instance()
{
    static SoundServerReachability reachability;
    return reachability;
}

SoundServerReachability::SoundServerReachability()
{
    // Made first, so that it outlives the attempts at exit.
    AudioDevicesNotifier::instance();
}

SoundServerReachability::~SoundServerReachability()
{
    reset();
}

bool SoundServerReachability::isReachable() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_reachable;
}

int SoundServerReachability::attemptCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_attempts;
}

void SoundServerReachability::setRetryIntervals(int firstMs, int longestMs)
{
    using namespace sound_server_reachability_cpp;
    firstRetryMs.store(firstMs);
    longestRetryMs.store(longestMs);
}

int SoundServerReachability::retryIntervalMs(int attempt, int firstMs, int longestMs)
{
    qint64 interval = std::max(firstMs, 1);
    // With 1000 and 30000 the waits are 1000, 2000, 4000, 8000, 16000 and then 30000. Doubling
    // stops at the longest interval, so a high attempt number cannot overflow.
    for (int i = 0; i < attempt && interval < longestMs; ++i)
        interval *= 2;
    return int(std::min<qint64>(interval, std::max(longestMs, 1)));
}

void SoundServerReachability::reportUnreachable(const QString& error)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Further failures in the same outage end here, so they neither log nor count as a new
        // one. Reports made while reset() is stopping the thread are dropped too.
        if (!m_reachable || m_stop)
            return;
        m_reachable = false;
        ++m_outage;
        // A thread from an earlier outage is still waiting in runAttempts() and is used again.
        if (!m_attemptThread.joinable())
            m_attemptThread = std::thread(&SoundServerReachability::runAttempts, this);
    }
    m_wake.notify_all();
    qCritical().noquote() << "No sound server is reachable, error: \"" + error
            + "\"; trying again at growing intervals until it answers";
}

void SoundServerReachability::reportReachable()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_reachable)
            return;
        m_reachable = true;
    }
    // Cuts the current wait short, so the attempts' thread announces the end at once.
    m_wake.notify_all();
}

// Must not be called on the attempts' thread, for instance from a slot connected directly to
// reachableAgain(), because a thread cannot join itself.
void SoundServerReachability::reset()
{
    std::thread attempts;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
        attempts = std::move(m_attemptThread);
    }
    m_wake.notify_all();
    // Joined without m_lock, which the thread needs to see m_stop and return.
    if (attempts.joinable())
        attempts.join();
    std::lock_guard<std::mutex> lock(m_lock);
    // Cleared only after the join, so the old thread cannot miss it and a later outage can start a
    // new one.
    m_stop = false;
    m_reachable = true;
    ++m_outage;
}

void SoundServerReachability::runAttempts()
{
    using namespace sound_server_reachability_cpp;
    for (;;) {
        int outage;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [&]() { return m_stop || !m_reachable; });
            if (m_stop)
                return;
            outage = m_outage;
        }
        // The intervals are read once per outage, so a change does not affect one already under
        // way.
        if (!retryUntilReachable(outage, firstRetryMs.load(), longestRetryMs.load()))
            return;
    }
}

bool SoundServerReachability::retryUntilReachable(int outage, int firstMs, int longestMs)
{
    // The device list is empty from now on.
    AudioDevicesNotifier::instance().notifyDevicesChanged();
    // Reads guarded members, so it is called only with m_lock held. The number catches an outage
    // that ended and was followed by another before this thread looked.
    const auto ended = [&]() { return m_outage != outage || m_reachable; };
    int attempts = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_lock);
            const auto wait = std::chrono::milliseconds(retryIntervalMs(attempts, firstMs, longestMs));
            m_wake.wait_for(lock, wait, [&]() { return m_stop || ended(); });
            if (m_stop)
                return false;
            if (ended())
                break;
            ++m_attempts;
        }
        ++attempts;
        // Probes without m_lock, so that reports and isReachable() do not have to wait for the
        // answer.
        const bool answered = AudioBackend::instance()->probeServer();
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stop)
            return false;
        // The answer counts only for the outage it was asked for, not for one that began during
        // the probe.
        if (answered && m_outage == outage)
            m_reachable = true;
        if (ended())
            break;
    }
    qWarning().noquote() << "The sound server is reachable again, after" << attempts << "attempts";
    // m_lock is free again here, so a slot that runs directly may call isReachable().
    emit reachableAgain();
    AudioDevicesNotifier::instance().notifyDevicesChanged();
    return true;
}

} // namespace audio_kit_impl
