#pragma once

#include <QString>

struct pa_context;
struct pa_mainloop_api;
struct pa_server_info;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

namespace audio_kit_impl {

// One process-wide connection subscribed to sink, source and server events,
// passed on to AudioDevicesNotifier. When it cannot reach the server, or
// loses it, it reports that to SoundServerReachability and connects again
// when a shared attempt found the server (reconnectIfLost).
class PulseAudioDevicesWatcher
{
public:
    PulseAudioDevicesWatcher();
    ~PulseAudioDevicesWatcher();

    PulseAudioDevicesWatcher(const PulseAudioDevicesWatcher&) = delete;
    PulseAudioDevicesWatcher& operator=(const PulseAudioDevicesWatcher&) = delete;

    // Connects again soon unless connected or connecting; any thread but
    // the watcher's own.
    void reconnectIfLost();

private:
    // Mainloop thread only below.
    void connect();
    void queryDefaults();
    void takeDefaults(const QString& sink, const QString& source);

    static void onState(pa_context* context, void* userdata);
    static void onEvent(pa_context* context, int type, uint32_t index, void* userdata);
    static void onReconnect(pa_mainloop_api* api, pa_time_event* event, const timeval* tv,
                            void* userdata);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* userdata);

    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;
    bool m_hasDefaults = false;
    bool m_wasConnected = false;
    QString m_defaultSink;
    QString m_defaultSource;
};

} // namespace audio_kit_impl
