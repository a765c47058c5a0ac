#pragma once

#include "options_dialog/impl/AudioOutputNeeds.h"

#include "config/EventConfig.h"

#include <QMutex>
#include <QPointer>

#include <thread>

// The sound output as a test sets it up: a device list and a sound server
// it changes at will, device news announced from a thread of its own, test
// playbacks recorded.
// Installed while it lives.
class FakeAudioOutput : public options_dialog_impl::AudioOutputNeeds
{
public:
    struct Playback
    {
        MediaDeviceInfo device;
        EventConfig config;
    };

    FakeAudioOutput() { setInstance(this); }
    ~FakeAudioOutput() override { setInstance(nullptr); }

    QList<MediaDeviceInfo> availableOutputDevices() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_devices;
    }

    options_dialog_impl::AudioDevicesWatcher* createDevicesWatcher(QObject* parent) override
    {
        auto* watcher = new options_dialog_impl::AudioDevicesWatcher(parent);
        m_watchers.append(watcher);
        return watcher;
    }

    bool isSoundServerReachable() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_reachable;
    }

    bool playTest(Profile*, const MediaDeviceInfo& device, const EventConfig& config) override
    {
        if (!isSoundServerReachable())
            return false;
        m_playbacks.append({device, config});
        return true;
    }

    // The sound server goes (with every device) or comes back with the
    // devices given; told as a change of the list.
    void setSoundServerReachable(bool reachable, const QList<MediaDeviceInfo>& devices = {})
    {
        {
            QMutexLocker lock(&m_mutex);
            m_reachable = reachable;
        }
        setDevices(devices);
    }

    // Replaces the list and tells every watcher, from another thread.
    void setDevices(const QList<MediaDeviceInfo>& devices)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_devices = devices;
        }
        QList<options_dialog_impl::AudioDevicesWatcher*> watchers;
        for (const auto& watcher : std::as_const(m_watchers)) {
            if (watcher)
                watchers.append(watcher);
        }
        std::thread([watchers] {
            for (options_dialog_impl::AudioDevicesWatcher* watcher : watchers)
                emit watcher->availableAudioDevicesChanged();
        }).join();
    }

    const QList<Playback>& playbacks() const { return m_playbacks; }

private:
    mutable QMutex m_mutex;
    QList<MediaDeviceInfo> m_devices{MediaDeviceInfo()};
    bool m_reachable = true;
    QList<QPointer<options_dialog_impl::AudioDevicesWatcher>> m_watchers;
    QList<Playback> m_playbacks;
};
