#pragma once

#include <QByteArray>
#include <QString>

// WAV files and level checks for the audio tests.
namespace test_waves {

// Little-endian bytes of a 16- or 32-bit number, for writing WAV headers.
QByteArray le16(quint16 value);
QByteArray le32(quint32 value);

// A 16-bit PCM file with the canonical 44-byte header: a sine of
// `frequency` Hz at `amplitude` (of full scale) in every channel.
QByteArray sineWave(int rate, int channels, int ms, double amplitude = 0.5, double frequency = 440);
// Writes sineWave(44100, 1, ms) to path; returns path.
QString writeSineWave(const QString& path, int ms);
// The largest magnitude among 32-bit float samples.
float peakOfFloats(const QByteArray& samples);
// Frames of float stereo whose first channel is above threshold in
// magnitude. Unlike the span from first to last, a short gap (a device
// that ran dry for a moment) does not change it.
int framesAbove(const QByteArray& stereoFloat, float threshold);

} // namespace test_waves
