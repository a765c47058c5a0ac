#pragma once

#include "av_media_kit/MediaDeviceInfo.h"

#include <QWidget>

class MLabel;

namespace options_dialog_impl {

// The "Audio output device:" row with the chosen device's name; a click
// anywhere on it opens the list of output devices.
class SelectSpeakerOptionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SelectSpeakerOptionWidget(QWidget* parent);

    // Shows the device; announces nothing.
    void setAudioDevice(const MediaDeviceInfo& audioDevice);
    const MediaDeviceInfo& audioDevice() const { return m_audioDevice; }
    MLabel* audioDeviceLabel() const { return m_audioDeviceLabel; }

signals:
    // The user chose another device.
    void dialogDataModified();

public slots:
    void onClicked();

private:
    MediaDeviceInfo m_audioDevice;
    MLabel* m_audioDeviceLabel;
};

} // namespace options_dialog_impl
