#include "audio_kit/audio_devices/AudioFrameSource.h"

AudioFrameSource::AudioFrameSource(QObject* parent)
    : QObject(parent)
{
}
