/*
 * Hands the test's two retry intervals, in milliseconds, straight to the audio kit's static
 * setter.
 */
#include "audio/SoundServerRetries.h"

#include "audio_kit/audio_devices/impl/SoundServerReachability.h"

namespace sound_server_retries {

void setIntervals(int firstMs, int longestMs)
{
    audio_kit_impl::SoundServerReachability::setRetryIntervals(firstMs, longestMs);
}

} // namespace sound_server_retries
