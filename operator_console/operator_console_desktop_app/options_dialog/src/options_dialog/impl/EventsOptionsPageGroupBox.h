#pragma once

#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

#include <functional>

class EventConfig;
class MButton;
class MCheckBox;
class MLabel;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

namespace options_dialog_impl {

// The settings of one kind of event on the Notifications page: its sound
// (built-in or a custom file, with a volume and a Test button), raising the
// main window, flashing in the task bar and a corner notification with its
// duration.
class EventsOptionsPageGroupBox : public MGroupBox
{
    Q_OBJECT

public:
    // Asks for a file to open: parent, caption, start folder and filter; an
    // empty answer when cancelled.
    using OpenFileDialog = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    EventsOptionsPageGroupBox(const QString& title, int soundId, QWidget* parent);

    void load(const EventConfig& config);
    // Writes the ten settings the controls show; name, display name and sound
    // id stay as they are.
    void save(EventConfig& config) const;

    int soundId() const { return m_soundId; }

    // The file dialog of every group box; an empty function restores the
    // desktop's own (tests).
    static void setOpenFileDialog(const OpenFileDialog& dialog);
    // The file all group boxes remember for the browse dialog; forgotten for tests.
    static void forgetRememberedSoundFile();

    MCheckBox* playSoundCheckBox() const { return m_playSoundCheckBox; }
    MLabel* volumeLabel() const { return m_volumeLabel; }
    QSlider* volumeSlider() const { return m_volumeSlider; }
    MButton* testButton() const { return m_testButton; }
    MCheckBox* customSoundCheckBox() const { return m_customSoundCheckBox; }
    MButton* browseButton() const { return m_browseButton; }
    QLineEdit* customSoundFileEdit() const { return m_customSoundFileEdit; }
    QLabel* customSoundFileStatusLabel() const { return m_customSoundFileStatusLabel; }
    MCheckBox* raiseMainWindowCheckBox() const { return m_raiseMainWindowCheckBox; }
    MCheckBox* flashInTaskBarCheckBox() const { return m_flashInTaskBarCheckBox; }
    MCheckBox* doNotFlashIfActiveCheckBox() const { return m_doNotFlashIfActiveCheckBox; }
    MCheckBox* showNotificationCheckBox() const { return m_showNotificationCheckBox; }
    QSpinBox* notificationDurationSpinBox() const { return m_notificationDurationSpinBox; }
    MCheckBox* doNotShowIfActiveCheckBox() const { return m_doNotShowIfActiveCheckBox; }

signals:
    void dialogDataModified();
    void testSound();

public slots:
    void adjustControls();
    void onTestButtonClicked();
    void onVolumeSliderChanged(int value);
    void onBrowseCustomSoundFileButtonClicked();

private:
    void buildLayout();
    void connectControls();

    const int m_soundId;
    MCheckBox* m_playSoundCheckBox;
    MLabel* m_volumeLabel;
    QSlider* m_volumeSlider;
    MButton* m_testButton;
    MCheckBox* m_customSoundCheckBox;
    MButton* m_browseButton;
    QLineEdit* m_customSoundFileEdit;
    QLabel* m_customSoundFileStatusLabel;
    MCheckBox* m_raiseMainWindowCheckBox;
    MCheckBox* m_flashInTaskBarCheckBox;
    MCheckBox* m_doNotFlashIfActiveCheckBox;
    MCheckBox* m_showNotificationCheckBox;
    QSpinBox* m_notificationDurationSpinBox;
    MCheckBox* m_doNotShowIfActiveCheckBox;
};

} // namespace options_dialog_impl
