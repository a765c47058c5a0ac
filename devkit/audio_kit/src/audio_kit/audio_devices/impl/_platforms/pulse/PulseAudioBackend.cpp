#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioBackend.h"

#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioConnection.h"
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioContext.h"
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioDevicesWatcher.h"
#include "audio_kit/audio_devices/impl/SoundServerReachability.h"
#include "audio_kit/audio_devices_monitor/impl/AudioDevicesNotifier.h"

#include <QDebug>
#include <QMutexLocker>

namespace audio_kit_impl {

PulseAudioBackend::PulseAudioBackend()
{
    // Made first, so that they outlive the device watcher at exit.
    audio_devices_monitor_impl::AudioDevicesNotifier::instance();
    SoundServerReachability::instance();
}

PulseAudioBackend::~PulseAudioBackend()
{
    // Its attempts reach this object and the watcher.
    SoundServerReachability::instance().reset();
}

std::unique_ptr<AudioStreamContext> PulseAudioBackend::createContext(const AudioStreamRequest& request)
{
    const std::shared_ptr<PulseAudioConnection> connection = streamConnection();
    auto context = std::make_unique<PulseAudioContext>(request, connection);
    // A server that still takes the connection but no longer answers (hung,
    // or suspended) counts as gone: the streams after this one wait for the
    // shared attempt instead of for the server, each in its turn.
    QString error;
    if (connection && connection->hasGivenUp(&error))
        SoundServerReachability::instance().reportUnreachable(error);
    return context;
}

std::shared_ptr<PulseAudioConnection> PulseAudioBackend::streamConnection()
{
    QMutexLocker locker(&m_streamConnectionLock);
    std::shared_ptr<PulseAudioConnection> connection = m_streamConnection.lock();
    if (connection && connection->isReady() && !connection->hasGivenUp(nullptr))
        return connection;
    connection.reset(new PulseAudioConnection("AudioThread", PulseAudioConnection::kStreamAnswerTimeoutMs));
    // Its streams open on what it knows of the defaults and devices.
    if (!connection->connectAndWait() || !connection->followDeviceChanges())
        return nullptr;
    m_streamConnection = connection;
    return connection;
}

QList<MediaDeviceInfo> PulseAudioBackend::availableAudioDevices(bool isInput)
{
    // Asked for on the GUI thread: a server that is slow to answer counts as
    // unreachable, and its devices are listed once it answers again.
    PulseAudioConnection connection("AudioDeviceList", PulseAudioConnection::kShortAnswerTimeoutMs);
    if (!connection.connectAndWait())
        return {};
    PulseAudioConnection::Locker locker(connection);
    QString defaultSink;
    QString defaultSource;
    connection.serverDefaults(&defaultSink, &defaultSource);
    const QString defaultName = isInput ? defaultSource : defaultSink;
    const QList<PulseAudioDeviceFacts> devices = connection.devices(isInput);
    if (connection.answerTimedOut()) {
        SoundServerReachability::instance().reportUnreachable(connection.errorText());
        return {};
    }

    QList<MediaDeviceInfo> result;
    bool hasDefault = false;
    for (const PulseAudioDeviceFacts& device : devices) {
        if (device.isMonitor || device.name.isEmpty() || device.description.isEmpty())
            continue;
        hasDefault = hasDefault || device.name == defaultName;
        result.append(MediaDeviceInfo(device.name, device.description));
    }
    if (devices.isEmpty())
        qWarning() << "No audio devices, isCapture:" << isInput;
    if (hasDefault)
        result.prepend(MediaDeviceInfo());
    return result;
}

bool PulseAudioBackend::probeServer()
{
    // Bounds the wait for an attempt in progress when the attempts end.
    PulseAudioConnection connection("SoundServerProbe", PulseAudioConnection::kShortAnswerTimeoutMs);
    if (!connection.tryConnect())
        return false;
    QMutexLocker locker(&m_watcherLock);
    if (m_watcher)
        m_watcher->reconnectIfLost();
    return true;
}

void PulseAudioBackend::watchDevices()
{
    QMutexLocker locker(&m_watcherLock);
    if (!m_watcher)
        m_watcher = std::make_unique<PulseAudioDevicesWatcher>();
}

} // namespace audio_kit_impl
