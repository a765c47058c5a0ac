/*
 * Shows and edits the sound, raising, flashing and notification settings of one kind of event. A
 * caller fills the controls through load() and collects them through save(); in between, changes
 * go out as dialogDataModified and the Test button as testSound. Whatever changes a switch or the
 * sound path ends in adjustControls(), which derives the enabled states and the file warning
 * afresh from the controls. The browse dialog's start file and the replaceable dialog function are
 * static, so all group boxes of the process share them.
 */
#include "options_dialog/impl/EventsOptionsPageGroupBox.h"

#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/common/ModalDialog.h"
#include "config/EventConfig.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace options_dialog_impl {

namespace events_options_page_group_box_cpp {

    // The browse button's look: narrower margins than the common button.
    class CustomButtonStyle : public MButtonStyleBase
    {
    public:
        QMargins contentMargins() const override { return QMargins(8, 4, 8, 4); }
        double frameWidth() const override { return 2.0 / 3.0; }
        double cornerRadius() const override { return 6; }

        // One style object serves the browse buttons of all group boxes. As a function-local
        // static it is built on first use and lives until the program ends, so the buttons can
        // share the pointer.
        static CustomButtonStyle* instance()
        {
            static CustomButtonStyle style;
            return &style;
        }
    };

    EventsOptionsPageGroupBox::OpenFileDialog& openFileDialog()
    {
        // Starts as an empty function, which the browse slot takes as the sign to use the
        // desktop's dialog.
        static EventsOptionsPageGroupBox::OpenFileDialog dialog;
        return dialog;
    }

    // The file the browse dialogs of all group boxes start from; unset until the
    // first click.
    std::optional<QString>& rememberedSoundFile()
    {
        // The optional tells "nobody has clicked yet" from "remembered, but the path was empty"; a
        // plain string could not.
        static std::optional<QString> file;
        return file;
    }

    // A row that starts 20 pixels in.
    QHBoxLayout* indentedRow(QWidget* widget, int indent)
    {
        // The row has no parent yet; the addLayout() call in buildLayout() takes it over. The
        // indent comes from the caller, already scaled.
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addSpacing(indent);
        row->addWidget(widget);
        return row;
    }

} // namespace events_options_page_group_box_cpp

// The order matters: buildLayout() places controls that must exist by then, and the signals are
// connected last, so the setup runs none of the slots. The sound id is merely kept for soundId();
// load() and save() don't touch it.
EventsOptionsPageGroupBox::EventsOptionsPageGroupBox(const QString& title, int soundId, QWidget* parent)
    : MGroupBox(title, parent)
    , m_soundId(soundId)
{
    using namespace events_options_page_group_box_cpp;
    using P = OptionsDialogPhrases;
    // Created in the order the keyboard focus follows.
    m_playSoundCheckBox = new MCheckBox(P::playSoundAlert(), this);
    m_raiseMainWindowCheckBox = new MCheckBox(P::raiseMainWindow(), this);
    m_flashInTaskBarCheckBox = new MCheckBox(P::flashInTaskBar(), this);
    m_doNotFlashIfActiveCheckBox = new MCheckBox(P::exceptIfMainWindowIsActive(), this);
    m_volumeSlider = new QSlider(Qt::Horizontal, this);
    m_volumeSlider->setMaximum(100);
    m_volumeSlider->setMinimum(0);
    // Starts with the text for zero because a new slider stands at 0: loading a volume of 0
    // changes nothing, emits no valueChanged and so never reaches onVolumeSliderChanged().
    m_volumeLabel = new MLabel(P::volumeZero(), this);
    m_testButton = new MButton(P::test(), this);
    m_testButton->setFixedWidth(m_testButton->sizeHint().width());
    m_customSoundCheckBox = new MCheckBox(P::customSound(), this);
    m_customSoundCheckBox->setMargins(QMargins(0, 2, 0, 2));
    // Created before the path field although it stands to the right of it, so it also comes first
    // in the focus order.
    m_browseButton = new MButton(Glyphs::browseFiles(), this);
    m_browseButton->setButtonStyle(CustomButtonStyle::instance());
    m_customSoundFileEdit = new QLineEdit(this);
    m_customSoundFileStatusLabel = new QLabel(this);
    m_customSoundFileStatusLabel->setTextFormat(Qt::RichText);
    m_showNotificationCheckBox = new MCheckBox(P::displayNotification(), this);
    m_notificationDurationSpinBox = new QSpinBox(this);
    // The spin box clamps to these limits, so a stored duration outside them is shown, and saved
    // again, as the nearest limit.
    m_notificationDurationSpinBox->setRange(EventConfig::kMinNotificationDurationSeconds,
                                            EventConfig::kMaxNotificationDurationSeconds);
    m_doNotShowIfActiveCheckBox = new MCheckBox(P::exceptIfMainWindowIsActive(), this);

    buildLayout();
    connectControls();
}

// Stacks the blocks from top to bottom: sound, custom file, raising, flashing, notification. The
// nested layouts end up owned by the outer one, which belongs to the group box.
void EventsOptionsPageGroupBox::buildLayout()
{
    using namespace events_options_page_group_box_cpp;
    using P = OptionsDialogPhrases;
    const DpiInfo dpi(this);
    // One indent for everything that depends on a check box above it: the custom sound block, the
    // duration row and both "except if active" boxes.
    const int indent = dpi.scaledX(20);
    auto* layout = new QVBoxLayout(this);

    auto* playRow = new QGridLayout;
    playRow->addWidget(m_playSoundCheckBox, 0, 0);
    playRow->addWidget(m_testButton, 0, 1);
    layout->addLayout(playRow);
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(m_volumeLabel);
    volumeRow->addWidget(m_volumeSlider);
    layout->addLayout(volumeRow);
    layout->addSpacing(dpi.scaledY(4));

    auto* customBlock = new QVBoxLayout;
    customBlock->setContentsMargins(indent, 0, 0, 0);
    customBlock->addWidget(m_customSoundCheckBox);
    customBlock->addSpacing(dpi.scaledY(3));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_customSoundFileEdit);
    pathRow->addSpacing(dpi.scaledX(4));
    pathRow->addWidget(m_browseButton);
    customBlock->addLayout(pathRow);
    customBlock->addWidget(m_customSoundFileStatusLabel);
    layout->addLayout(customBlock);

    layout->addSpacing(dpi.scaledY(8));
    layout->addWidget(m_raiseMainWindowCheckBox);
    layout->addSpacing(dpi.scaledY(8));
    layout->addWidget(m_flashInTaskBarCheckBox);
    layout->addLayout(indentedRow(m_doNotFlashIfActiveCheckBox, indent));

    layout->addSpacing(dpi.scaledY(8));
    layout->addWidget(m_showNotificationCheckBox);
    auto* durationRow = new QHBoxLayout;
    // Built by hand because indentedRow() takes a single widget, while this row holds a label, the
    // spin box and another label. The stretch at the end keeps them together on the left.
    durationRow->addSpacing(indent);
    durationRow->addWidget(new QLabel(P::during() + QLatin1Char(' '), this));
    durationRow->addWidget(m_notificationDurationSpinBox);
    durationRow->addWidget(new QLabel(QLatin1Char(' ') + P::seconds(), this));
    durationRow->addStretch();
    layout->addLayout(durationRow);
    layout->addLayout(indentedRow(m_doNotShowIfActiveCheckBox, indent));
}

// The line edit, slider and spin box also signal changes made by code, so load() can emit
// dialogDataModified too; a receiver has to tell loading from editing itself.
void EventsOptionsPageGroupBox::connectControls()
{
    using G = EventsOptionsPageGroupBox;
    // A change is announced before the controls are adjusted to it.
    for (MCheckBox* box : {m_playSoundCheckBox, m_customSoundCheckBox, m_raiseMainWindowCheckBox,
                           m_flashInTaskBarCheckBox, m_showNotificationCheckBox}) {
        connect(box, &MCheckBox::toggled, this, &G::dialogDataModified);
        connect(box, &MCheckBox::toggled, this, &G::adjustControls);
    }
    connect(m_testButton, &QAbstractButton::clicked, this, &G::onTestButtonClicked);
    // A drag of the handle counts once, when the handle is let go; a step
    // by key, wheel or click beside the handle counts as it is made.
    connect(m_volumeSlider, &QSlider::sliderReleased, this, &G::dialogDataModified);
    // The label follows each new value, in the middle of a drag as well.
    connect(m_volumeSlider, &QSlider::valueChanged, this, &G::onVolumeSliderChanged);
    // Dragging from 30 to 50 passes here with the slider down and announces nothing until the
    // release; a key step from 30 to 31 finds it up and is announced at once.
    connect(m_volumeSlider, &QSlider::valueChanged, this, [this] {
        if (!m_volumeSlider->isSliderDown())
            emit dialogDataModified();
    });
    connect(m_browseButton, &QAbstractButton::clicked, this, &G::onBrowseCustomSoundFileButtonClicked);
    connect(m_customSoundFileEdit, &QLineEdit::textChanged, this, &G::dialogDataModified);
    // Runs on each edit of the path, so the file warning keeps up with the typing, at the price of
    // a file system lookup per change.
    connect(m_customSoundFileEdit, &QLineEdit::textChanged, this, &G::adjustControls);
    connect(m_doNotFlashIfActiveCheckBox, &MCheckBox::toggled, this, &G::dialogDataModified);
    connect(m_notificationDurationSpinBox, &QSpinBox::valueChanged, this, &G::dialogDataModified);
    connect(m_doNotShowIfActiveCheckBox, &MCheckBox::toggled, this, &G::dialogDataModified);
}

// Sets the controls one by one, so connected slots may run while some still show old values; what
// they derive is settled by the last call.
void EventsOptionsPageGroupBox::load(const EventConfig& config)
{
    m_playSoundCheckBox->setChecked(config.playSound());
    m_volumeSlider->setValue(config.soundVolume());
    m_customSoundCheckBox->setChecked(config.useCustomSound());
    m_customSoundFileEdit->setText(config.customSoundFilePathName());
    m_raiseMainWindowCheckBox->setChecked(config.raiseConsole());
    m_flashInTaskBarCheckBox->setChecked(config.flashInTaskBar());
    m_doNotFlashIfActiveCheckBox->setChecked(config.doNotFlashInTaskBarIfActive());
    m_showNotificationCheckBox->setChecked(config.showNotification());
    m_notificationDurationSpinBox->setValue(config.notificationDurationInSeconds());
    m_doNotShowIfActiveCheckBox->setChecked(config.doNotShowNotificationIfActive());
    // Needed although the switches trigger it themselves: values equal to those already shown emit
    // no signal, as on a first load into fresh controls.
    adjustControls();
}

// Takes the values of disabled controls as well, so a custom path survives while its switch is
// off. The file warning does not hold anything back: the path of a missing file is passed on too.
void EventsOptionsPageGroupBox::save(EventConfig& config) const
{
    config.setPlaySound(m_playSoundCheckBox->isChecked());
    config.setSoundVolume(m_volumeSlider->value());
    config.setUseCustomSound(m_customSoundCheckBox->isChecked());
    // Trimmed as in adjustControls(), so the path that was checked there is the one handed over.
    config.setCustomSoundFilePathName(m_customSoundFileEdit->text().trimmed());
    config.setRaiseConsole(m_raiseMainWindowCheckBox->isChecked());
    config.setFlashInTaskBar(m_flashInTaskBarCheckBox->isChecked());
    config.setDoNotFlashInTaskBarIfActive(m_doNotFlashIfActiveCheckBox->isChecked());
    config.setShowNotification(m_showNotificationCheckBox->isChecked());
    config.setNotificationDurationInSeconds(m_notificationDurationSpinBox->value());
    config.setDoNotShowNotificationIfActive(m_doNotShowIfActiveCheckBox->isChecked());
}

// Works from the controls alone and changes no check mark or value, so it can be called at any
// time and as often as needed.
void EventsOptionsPageGroupBox::adjustControls()
{
    const bool playSound = m_playSoundCheckBox->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_volumeSlider), static_cast<QWidget*>(m_volumeLabel),
                             static_cast<QWidget*>(m_testButton), static_cast<QWidget*>(m_customSoundCheckBox)})
        control->setEnabled(playSound);
    // Reads the enabled state set just above, so the loop has to come first. With the alert off
    // and custom sound ticked, the box is disabled, customSound is false, and path and browse
    // button go grey; the tick stays and counts again once the alert is back on.
    const bool customSound = m_customSoundCheckBox->isEnabled() && m_customSoundCheckBox->isChecked();
    m_browseButton->setEnabled(customSound);
    m_customSoundFileEdit->setEnabled(customSound);

    if (m_customSoundFileEdit->isEnabled()) {
        QString message;
        if (m_customSoundCheckBox->isChecked()) {
            const QString path = m_customSoundFileEdit->text().trimmed();
            if (path.isEmpty())
                message = OptionsDialogPhrases::chooseSoundFile();
            else if (!QFileInfo::exists(path))
                message = OptionsDialogPhrases::fileNotFound();
        }
        // The message is still empty here when the path exists, so an earlier warning is replaced
        // as soon as the path is right.
        PageLayout::showWarning(m_customSoundFileStatusLabel, message);
    } else {
        m_customSoundFileStatusLabel->hide();
    }

    // Greyed boxes keep their tick, which save() still writes.
    m_doNotFlashIfActiveCheckBox->setEnabled(m_flashInTaskBarCheckBox->isChecked());
    m_notificationDurationSpinBox->setEnabled(m_showNotificationCheckBox->isChecked());
    m_doNotShowIfActiveCheckBox->setEnabled(m_showNotificationCheckBox->isChecked());
}

// Plays nothing itself. The signal carries no data, so a receiver can take the unsaved volume and
// file from the accessors.
void EventsOptionsPageGroupBox::onTestButtonClicked()
{
    emit testSound();
}

void EventsOptionsPageGroupBox::onVolumeSliderChanged(int value)
{
    // Pads to at least two digits: 5 gives "05", 50 stays "50" and 100 is not cut.
    const QString number = QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    m_volumeLabel->setText(OptionsDialogPhrases::volume() + QLatin1Char(' ') + number + QStringLiteral("% "));
}

// Starts the dialog in the folder of the remembered file and puts the chosen one into the path
// field. The memory is shared, so a file picked in one group box sets the start folder for the
// others.
void EventsOptionsPageGroupBox::onBrowseCustomSoundFileButtonClicked()
{
    using namespace events_options_page_group_box_cpp;
    std::optional<QString>& remembered = rememberedSoundFile();
    // Only the first click takes the path from its own field, and that counts even if the dialog
    // is then cancelled; later clicks use what is remembered.
    if (!remembered)
        remembered = m_customSoundFileEdit->text().trimmed();
    const QFileInfo rememberedInfo(*remembered);
    // For an existing /sounds/bell.wav the dialog opens in /sounds; with an empty path or a file
    // that is gone it opens in the home folder.
    const QString folder = !remembered->isEmpty() && rememberedInfo.exists() ? rememberedInfo.absolutePath()
                                                                             : QDir::home().absolutePath();
    const OpenFileDialog& dialog = openFileDialog();
    const QString caption = OptionsDialogPhrases::chooseSoundFile();
    const QString filter = OptionsDialogPhrases::soundFileFilter();
    const QString file = dialog ? dialog(this, caption, folder, filter)
                                : ModalDialog::getOpenFileName(this, this, caption, folder, filter);
    // An empty answer means cancelled: the field and the remembered file stay as they are.
    if (file.isEmpty())
        return;
    remembered = file;
    // A different path makes textChanged fire, which announces the change and refreshes the
    // warning, so neither is done here.
    m_customSoundFileEdit->setText(file);
}

// The function is copied and used from the next click on, in existing group boxes too. Whatever it
// captures by reference has to live until it is replaced.
void EventsOptionsPageGroupBox::setOpenFileDialog(const OpenFileDialog& dialog)
{
    using namespace events_options_page_group_box_cpp;
    openFileDialog() = dialog;
}

void EventsOptionsPageGroupBox::forgetRememberedSoundFile()
{
    using namespace events_options_page_group_box_cpp;
    // Back to unset rather than to an empty path, so the next click takes its own field's path
    // again.
    rememberedSoundFile().reset();
}

} // namespace options_dialog_impl
