#pragma once

#include "av_media_kit/MediaDeviceInfo.h"
#include "qtaux_widgets_middle/mmenu/MMenu.h"

namespace options_dialog_impl {

// The popup list of the system's output devices after the system setting
// (always offered), the device chosen when it opened checked (or the system
// setting when that one is gone). It follows the device list while open and
// goes away after a choice.
class SelectSpeakerOptionMenu : public MMenu
{
    Q_OBJECT

public:
    SelectSpeakerOptionMenu(const MediaDeviceInfo& audioDevice, QWidget* parent);

    // The device entries, in the order shown.
    QList<QAction*> deviceActions() const { return m_deviceActions; }

signals:
    void changed(const MediaDeviceInfo& audioDevice);

public slots:
    void refresh();
    void onActionTriggered();

private:
    MediaDeviceInfo m_audioDevice;
    QList<QAction*> m_deviceActions;
};

} // namespace options_dialog_impl
