/*
 * Watches the sound server over a PulseAudio connection with its own mainloop thread and turns
 * server events into AudioDevicesNotifier calls. Once the context is ready, onState subscribes and
 * asks for the defaults. Sink and source events are passed on at once, while a server event leads
 * to a new query whose answer takeDefaults compares with the last one. A lost context is only
 * reported; reconnectIfLost later has it replaced on the mainloop thread. The context is touched
 * under the mainloop lock, from callbacks, or in the destructor once the thread has stopped.
 */
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioDevicesWatcher.h"

#include "audio_kit/audio_devices/impl/SoundServerReachability.h"
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioConnection.h"
#include "audio_kit/audio_devices_monitor/impl/AudioDevicesNotifier.h"

#include <QDebug>

#include <pulse/pulseaudio.h>

using audio_devices_monitor_impl::AudioDevicesNotifier;

namespace audio_kit_impl {

namespace pulse_audio_devices_watcher_cpp {

    QString contextErrorText(pa_context* context)
    {
        return QString::fromUtf8(pa_strerror(context != nullptr ? pa_context_errno(context) : PA_ERR_UNKNOWN));
    }

} // namespace pulse_audio_devices_watcher_cpp

PulseAudioDevicesWatcher::PulseAudioDevicesWatcher()
{
    m_mainloop = pa_threaded_mainloop_new();
    if (m_mainloop == nullptr) {
        qCritical() << "Failed to call pa_threaded_mainloop_new";
        return;
    }
    pa_threaded_mainloop_set_name(m_mainloop, "AudioDevicesWatcher");
    pa_threaded_mainloop_lock(m_mainloop);
    // The context is set up before the thread runs, so no callback can fire before connect has
    // finished.
    connect();
    pa_threaded_mainloop_unlock(m_mainloop);
    if (pa_threaded_mainloop_start(m_mainloop) < 0)
        qCritical() << "Failed to call pa_threaded_mainloop_start";
}

PulseAudioDevicesWatcher::~PulseAudioDevicesWatcher()
{
    if (m_mainloop == nullptr)
        return;
    // Stopped first and without the mainloop lock, since the call waits for the thread to end;
    // after that no callback can run on this object.
    pa_threaded_mainloop_stop(m_mainloop);
    if (m_context != nullptr) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    // The context uses this mainloop's API, so it has to be released before.
    pa_threaded_mainloop_free(m_mainloop);
}

void PulseAudioDevicesWatcher::connect()
{
    using namespace pulse_audio_devices_watcher_cpp;
    // The old context loses its callbacks before the disconnect; otherwise its termination would
    // reach onState and be reported as an unreachable server.
    if (m_context != nullptr) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_mainloop), "Operator Console devices");
    if (m_context == nullptr) {
        qCritical() << "Failed to call pa_context_new";
        return;
    }
    pa_context_set_state_callback(m_context, onState, this);
    pa_context_set_subscribe_callback(
        m_context,
        [](pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* userdata) {
            onEvent(context, int(type), index, userdata);
        },
        this);
    const auto flags = pa_context_flags_t(PA_CONTEXT_NOAUTOSPAWN | PA_CONTEXT_NOFAIL);
    PulseAudioConnection::countConnectAttempt();
    if (pa_context_connect(m_context, nullptr, flags, nullptr) < 0)
        SoundServerReachability::instance().reportUnreachable(contextErrorText(m_context));
}

void PulseAudioDevicesWatcher::reconnectIfLost()
{
    if (m_mainloop == nullptr)
        return;
    pa_threaded_mainloop_lock(m_mainloop);
    if (m_context == nullptr || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
        // The connection is replaced from a timer, never inside its own callback.
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_mainloop);
        timeval now;
        pa_gettimeofday(&now);
        // Although due at once, the event runs on the mainloop thread and only after the lock is
        // released below.
        api->time_new(api, &now, onReconnect, this);
    }
    pa_threaded_mainloop_unlock(m_mainloop);
}

void PulseAudioDevicesWatcher::onState(pa_context* context, void* userdata)
{
    using namespace pulse_audio_devices_watcher_cpp;
    auto* self = static_cast<PulseAudioDevicesWatcher*>(userdata);
    const pa_context_state_t state = pa_context_get_state(context);
    // The connecting states match neither branch, so nothing is reported until the attempt
    // succeeds or fails.
    if (state == PA_CONTEXT_READY) {
        const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE
                                                 | PA_SUBSCRIPTION_MASK_SERVER);
        // Subscribing before the query leaves no gap in which a changed default goes unnoticed.
        // The reference can be dropped because the request goes on without it.
        if (pa_operation* operation = pa_context_subscribe(context, mask, nullptr, nullptr))
            pa_operation_unref(operation);
        self->queryDefaults();
        SoundServerReachability::instance().reportReachable();
        // After a restart of the server its devices may differ.
        if (self->m_wasConnected)
            AudioDevicesNotifier::instance().notifyDevicesChanged();
        self->m_wasConnected = true;
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // Connected again when a shared attempt finds the server.
        SoundServerReachability::instance().reportUnreachable(contextErrorText(context));
    }
}

void PulseAudioDevicesWatcher::onReconnect(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* userdata)
{
    // libpulse leaves a fired time event allocated, so it is freed here.
    api->time_free(event);
    static_cast<PulseAudioDevicesWatcher*>(userdata)->connect();
}

void PulseAudioDevicesWatcher::onEvent(pa_context*, int type, uint32_t, void* userdata)
{
    auto* self = static_cast<PulseAudioDevicesWatcher*>(userdata);
    // The type also carries what happened: a removed source arrives as 0x21 and the mask leaves
    // 0x01, so additions, changes and removals are treated alike.
    const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SINK || facility == PA_SUBSCRIPTION_EVENT_SOURCE)
        AudioDevicesNotifier::instance().notifyDevicesChanged();
    else if (facility == PA_SUBSCRIPTION_EVENT_SERVER)
        self->queryDefaults();
}

void PulseAudioDevicesWatcher::queryDefaults()
{
    if (pa_operation* operation = pa_context_get_server_info(m_context, onServerInfo, this))
        pa_operation_unref(operation);
}

void PulseAudioDevicesWatcher::onServerInfo(pa_context*, const pa_server_info* info, void* userdata)
{
    // A failed query passes null, and the known defaults stay.
    if (info != nullptr)
        static_cast<PulseAudioDevicesWatcher*>(userdata)->takeDefaults(QString::fromUtf8(info->default_sink_name),
                                                                       QString::fromUtf8(info->default_source_name));
}

void PulseAudioDevicesWatcher::takeDefaults(const QString& sink, const QString& source)
{
    // The first answer is only stored, as there is nothing to compare it with. m_hasDefaults
    // outlives a lost connection, so a default that differs after a reconnect is announced. If the
    // sink goes from a to b and the source stays, only the call with false is made.
    const bool known = m_hasDefaults;
    const bool sourceChanged = source != m_defaultSource;
    const bool sinkChanged = sink != m_defaultSink;
    m_hasDefaults = true;
    m_defaultSink = sink;
    m_defaultSource = source;
    if (!known)
        return;
    if (sourceChanged)
        AudioDevicesNotifier::instance().notifyDefaultDeviceChanged(true);
    if (sinkChanged)
        AudioDevicesNotifier::instance().notifyDefaultDeviceChanged(false);
}

} // namespace audio_kit_impl
