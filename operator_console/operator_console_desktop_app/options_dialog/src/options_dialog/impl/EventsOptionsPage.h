#pragma once

#include "options_gui_kit/OptionsPage.h"

class MComboBox;
class MediaDeviceInfo;
class QLabel;
class QListWidget;
class QStackedWidget;

namespace options_dialog_impl {

class EventsOptionsPageGroupBox;
class SelectSpeakerOptionWidget;

// The "Notifications" page: the output device of all notification sounds,
// the corner of the corner notifications and, per kind of event, its sound,
// raising, flashing and notification, from the profile's events section.
// While no sound server is reachable it says so below the device row.
class EventsOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit EventsOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;

    const QList<EventsOptionsPageGroupBox*>& groupBoxes() const { return m_groupBoxes; }
    QListWidget* eventListWidget() const { return m_eventListWidget; }
    QStackedWidget* groupBoxStack() const { return m_groupBoxStack; }
    SelectSpeakerOptionWidget* selectSpeakerOptionWidget() const { return m_selectSpeakerOptionWidget; }
    MComboBox* notificationsCornerComboBox() const { return m_notificationsCornerComboBox; }
    // Below the device row: hidden while the sound server answers.
    QLabel* soundServerStatusLabel() const { return m_soundServerStatusLabel; }

    // The combo box entry of a stored corner: 0 "Default" for 4 and for any
    // value outside 0 to 3, else the corner plus one; and back.
    static int cornerIndexOf(int storedCorner);
    static int storedCornerOf(int cornerIndex);

public slots:
    void onTestSound();
    void onAvailableAudioDevicesChanged();

private:
    void buildLayout();
    // Shows the available device that best stands for the one wanted.
    void showAudioDevice(const MediaDeviceInfo& wanted);
    // Says that no sound server is reachable (and that a test failed for
    // it), or nothing while it is.
    void showSoundServerStatus(bool testFailed);

    QList<EventsOptionsPageGroupBox*> m_groupBoxes;
    QListWidget* m_eventListWidget;
    QStackedWidget* m_groupBoxStack;
    SelectSpeakerOptionWidget* m_selectSpeakerOptionWidget;
    MComboBox* m_notificationsCornerComboBox;
    QLabel* m_soundServerStatusLabel;
};

} // namespace options_dialog_impl
