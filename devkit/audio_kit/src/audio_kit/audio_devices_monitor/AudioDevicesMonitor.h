#pragma once

#include <QObject>

// Tells its owner when audio devices come and go or the system's default
// device changes. The signals come from the sound system's notification
// thread; receivers in other threads get them queued.
class AudioDevicesMonitor : public QObject
{
    Q_OBJECT

public:
    explicit AudioDevicesMonitor(QObject* parent = nullptr);
    ~AudioDevicesMonitor() override;

signals:
    // A device was added, removed or changed its state.
    void availableAudioDevicesChanged();
    // The default device of a direction changed: capture when isInput.
    void systemDefaultAudioDeviceChanged(bool isInput);
};
