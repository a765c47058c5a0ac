#pragma once

#include "av_media_kit/AudioFrameFormat.h"

#include <QByteArray>

namespace av_media_kit {

// A block of samples in one format, with its peak level computed on demand.
// One frame object belongs to one thread at a time; copies may travel.
class AudioFrame
{
public:
    AudioFrame(); // null
    AudioFrame(const AudioFrameFormat& format, const QByteArray& data);

    bool isNull() const { return m_isNull; }
    const AudioFrameFormat& format() const { return m_format; }
    const QByteArray& data() const { return m_data; }

    // 0 to 1 on a logarithmic scale: 0 for silence or a null frame, 0.5 for
    // a peak of 1/11 of full scale, 1 at full scale.
    double peakLevel() const;

private:
    bool m_isNull;
    AudioFrameFormat m_format;
    QByteArray m_data;
    mutable double m_peakLevel;
};

} // namespace av_media_kit
