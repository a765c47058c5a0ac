#pragma once

#include "audio_kit/audio_devices/impl/AudioBackend.h"

#include <QMutex>

#include <memory>

namespace audio_kit_impl {

class PulseAudioConnection;
class PulseAudioDevicesWatcher;

// The sound system of the program: PulseAudio (served on PipeWire desktops
// by pipewire-pulse). A device is a sink (id = its name, name = its
// description); capture devices are the sources that are not monitors.
// All open streams share one connection, and so one audio thread.
class PulseAudioBackend : public AudioBackend
{
public:
    PulseAudioBackend();
    ~PulseAudioBackend() override;

    std::unique_ptr<AudioStreamContext> createContext(const AudioStreamRequest& request) override;
    QList<MediaDeviceInfo> availableAudioDevices(bool isInput) override;
    void watchDevices() override;
    // Tells the device watcher to connect again when it lost the server.
    bool probeServer() override;

private:
    // The connection of the open streams, made with the first of them and
    // closed with the last; a connection that failed, or gave up waiting for
    // the server's answer, is not used again.
    std::shared_ptr<PulseAudioConnection> streamConnection();

    QMutex m_streamConnectionLock;
    std::weak_ptr<PulseAudioConnection> m_streamConnection;
    QMutex m_watcherLock;
    std::unique_ptr<PulseAudioDevicesWatcher> m_watcher;
};

} // namespace audio_kit_impl
