/*
 * Base part of a frame source, which declines conversion unless a subclass overrides it.
 */
#include "audio_kit/audio_devices/AudioFrameSource.h"

AudioFrameSource::AudioFrameSource(QObject* parent)
    : QObject(parent)
{
}

bool AudioFrameSource::convertTo(const av_media_kit::AudioFrameFormat&, double)
{
    return false;
}
