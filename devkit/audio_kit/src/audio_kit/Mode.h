#pragma once

namespace audio_kit {

// How a stream is opened. Every notification sound plays as SoundEffect.
// The two loopback modes capture what a render device (or one application)
// plays; they are used by input endpoints only.
enum Mode : int
{
    Standard = 0,
    Communication = 1,
    SoundEffect = 2,
    Loopback = 3,
    ApplicationLoopback = 4,
};

} // namespace audio_kit
