/*
 * Shows the available output devices as checkable entries and reports a different choice once. The
 * list is built in the constructor and rebuilt whenever the watcher reports a change, each time
 * comparing the devices with the one given at construction. A triggered entry is turned back into
 * a device, compared with that one, and the menu then schedules its own deletion.
 */
#include "options_dialog/impl/SelectSpeakerOptionMenu.h"

#include "options_dialog/impl/AudioOutputNeeds.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"

#include <QAction>

namespace options_dialog_impl {

SelectSpeakerOptionMenu::SelectSpeakerOptionMenu(const MediaDeviceInfo& audioDevice, QWidget* parent)
    : MMenu(parent)
    , m_audioDevice(audioDevice)
{
    AudioDevicesWatcher* watcher = AudioOutputNeeds::instance()->createDevicesWatcher(this);
    connect(watcher, &AudioDevicesWatcher::availableAudioDevicesChanged, this, &SelectSpeakerOptionMenu::refresh);
    refresh();
}

void SelectSpeakerOptionMenu::refresh()
{
    clear();
    qDeleteAll(m_deviceActions);
    m_deviceActions.clear();
    // The system setting is always a choice, also while the system has no
    // default output or no sound server answers.
    QList<MediaDeviceInfo> devices = AudioOutputNeeds::instance()->availableOutputDevices();
    // A default-constructed MediaDeviceInfo stands for the system setting. Adding it when absent
    // also guarantees at least one entry, which the call to first() below needs.
    if (!devices.contains(MediaDeviceInfo()))
        devices.prepend(MediaDeviceInfo());
    bool isAnyChecked = false;
    for (const MediaDeviceInfo& device : std::as_const(devices)) {
        auto* action = new QAction(device.displayName(), this);
        action->setCheckable(true);
        action->setChecked(device == m_audioDevice);
        // The id and name travel with the action as properties, so onActionTriggered() can rebuild
        // the device without looking into a list that may have changed.
        action->setProperty("deviceId", device.id());
        action->setProperty("deviceName", device.name());
        connect(action, &QAction::triggered, this, &SelectSpeakerOptionMenu::onActionTriggered);
        isAnyChecked = isAnyChecked || action->isChecked();
        m_deviceActions.append(action);
    }
    // If the chosen device has been unplugged, no entry matches and the first is checked instead.
    // m_audioDevice stays as it was, so the device is checked again if a later refresh finds it.
    if (!isAnyChecked)
        m_deviceActions.first()->setChecked(true);
    addTitle(OptionsDialogPhrases::outputDevices());
    addActions(m_deviceActions, Qt::Vertical);
}

void SelectSpeakerOptionMenu::onActionTriggered()
{
    if (const auto* action = qobject_cast<const QAction*>(sender())) {
        const MediaDeviceInfo device(action->property("deviceId").toString(),
                                     action->property("deviceName").toString());
        // Picking the device that was already chosen closes the menu without a signal.
        if (device != m_audioDevice)
            emit changed(device);
    }
    // Deletion is deferred because the sending action is a child of this menu and is still
    // emitting its signal.
    deleteLater();
}

} // namespace options_dialog_impl
