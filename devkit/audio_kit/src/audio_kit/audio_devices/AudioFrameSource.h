#pragma once

#include "av_media_kit/AudioFrame.h"

#include <QObject>

// The producing end of a stream of audio frames: an output endpoint pulls
// frames from it whenever its device buffer needs refilling.
class AudioFrameSource : public QObject
{
    Q_OBJECT

public:
    explicit AudioFrameSource(QObject* parent);

    // Whether another readFrame() can give sample data.
    virtual bool hasMoreFrames() const = 0;
    // The next block of samples, or a null frame when nothing could be read.
    virtual av_media_kit::AudioFrame readFrame() = 0;
    // The format of every frame; a format that is not valid means the source
    // gives nothing.
    virtual av_media_kit::AudioFrameFormat audioFrameFormat() const = 0;
    // Asks for the rest of the frames converted to format at volume, as the
    // endpoint's resampler would convert them; true when the source gives
    // them so from here on (audioFrameFormat() is then format). A source
    // that cannot answers false and goes on giving frames of its own format.
    virtual bool convertTo(const av_media_kit::AudioFrameFormat& format, double volume);
};
