/*
 * Gives every caller the same backend through one atomic pointer; release and acquire make sure
 * that a thread seeing the pointer also sees the finished object behind it.
 */
#include "audio_kit/audio_devices/impl/AudioBackend.h"

#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioBackend.h"

#include <atomic>

namespace audio_kit_impl {

namespace audio_backend_cpp {

    std::atomic<AudioBackend*> installedBackend{nullptr};

} // namespace audio_backend_cpp

AudioBackend* AudioBackend::instance()
{
    using namespace audio_backend_cpp;
    if (AudioBackend* backend = installedBackend.load(std::memory_order_acquire))
        return backend;
    // Built on the first call that finds no installed backend.
    static PulseAudioBackend pulseAudio;
    return &pulseAudio;
}

void AudioBackend::setInstance(AudioBackend* backend)
{
    using namespace audio_backend_cpp;
    installedBackend.store(backend, std::memory_order_release);
}

} // namespace audio_kit_impl
