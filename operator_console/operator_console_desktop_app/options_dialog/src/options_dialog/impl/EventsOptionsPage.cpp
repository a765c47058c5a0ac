/*
 * Edits a profile's notification settings: the output device, the screen corner and the sound of
 * each event. The event list, the stack of group boxes and the records of EventsConfig share one
 * order, so an index means the same event in all of them. Device and server state come from
 * AudioOutputNeeds, whose watcher has the page refresh the shown device and the status line. A
 * test playback takes its values from the controls, saved or not.
 */
#include "options_dialog/impl/EventsOptionsPage.h"

#include "options_dialog/impl/AudioOutputNeeds.h"
#include "options_dialog/impl/EventsOptionsPageGroupBox.h"
#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"
#include "options_dialog/impl/SelectSpeakerOptionWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "config/EventsConfig.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace options_dialog_impl {

EventsOptionsPage::EventsOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_eventListWidget(new QListWidget(this))
    , m_groupBoxStack(new QStackedWidget(this))
    , m_soundServerStatusLabel(new QLabel(this))
{
    setIcon(OptionsDialogIcons::instance().m_eventsIcon);
    setTitle(OptionsDialogPhrases::notifications());

    // A default configuration is enough here, as only the names and sound ids are read; the
    // settings themselves arrive with load.
    const EventsConfig records;
    for (const EventConfig* record : records.eventConfigs()) {
        const QString title =
            QLatin1Char(' ') + OptionsDialogPhrases::onEvent().arg(record->displayName() + QLatin1Char(' '));
        auto* groupBox = new EventsOptionsPageGroupBox(title, record->soundId(), this);
        m_groupBoxes.append(groupBox);
        m_groupBoxStack->addWidget(groupBox);
        m_eventListWidget->addItem(record->displayName());
    }
    WidgetUtil::setListWidgetItemsFont(m_eventListWidget, QApplication::font());
    // Selected before the list is connected to the stack, which needs no signal for this: a
    // QStackedWidget shows its first added page by itself.
    m_eventListWidget->setCurrentRow(0);
    m_selectSpeakerOptionWidget = new SelectSpeakerOptionWidget(this);
    m_notificationsCornerComboBox = new MComboBox(this);
    m_soundServerStatusLabel->setTextFormat(Qt::RichText);
    m_soundServerStatusLabel->hide();

    // Must follow the creation of the controls and the filling of the list, whose fixed width is
    // measured from its items and their font.
    buildLayout();

    connect(m_selectSpeakerOptionWidget, &SelectSpeakerOptionWidget::dialogDataModified, this,
            &EventsOptionsPage::onOptionChanged);
    connect(m_eventListWidget, &QListWidget::currentRowChanged, m_groupBoxStack, &QStackedWidget::setCurrentIndex);
    for (EventsOptionsPageGroupBox* groupBox : std::as_const(m_groupBoxes)) {
        connect(groupBox, &EventsOptionsPageGroupBox::dialogDataModified, this, &EventsOptionsPage::onOptionChanged);
        connect(groupBox, &EventsOptionsPageGroupBox::testSound, this, &EventsOptionsPage::onTestSound);
    }
    connect(m_notificationsCornerComboBox, &QComboBox::currentIndexChanged, this, &EventsOptionsPage::onOptionChanged);

    AudioDevicesWatcher* watcher = AudioOutputNeeds::instance()->createDevicesWatcher(this);
    // With the default connection type, a signal from another thread is queued and the slot runs
    // in the page's own thread.
    connect(watcher, &AudioDevicesWatcher::availableAudioDevicesChanged, this,
            &EventsOptionsPage::onAvailableAudioDevicesChanged);
}

void EventsOptionsPage::buildLayout()
{
    const DpiInfo dpi(this);
    QVBoxLayout* layout = PageLayout::create(this);

    auto* cornerRow = new QHBoxLayout;
    cornerRow->setContentsMargins(0, 0, 0, 0);
    cornerRow->addWidget(new MLabel(OptionsDialogPhrases::notificationsCorner(), this));
    m_notificationsCornerComboBox->setMinimumWidth(dpi.scaledX(110));
    cornerRow->addWidget(m_notificationsCornerComboBox);
    cornerRow->addStretch();
    MGroupBox* commonBox = PageLayout::createGroupBox(OptionsDialogPhrases::commonOptions(), this,
                                                      {m_selectSpeakerOptionWidget, m_soundServerStatusLabel, cornerRow});
    // The cast relies on PageLayout::createGroupBox giving the box a QVBoxLayout.
    static_cast<QVBoxLayout*>(commonBox->layout())->setSpacing(dpi.scaledY(8));
    layout->addWidget(commonBox);

    auto* perEventBox = new MGroupBox(OptionsDialogPhrases::perEventOptions(), this);
    auto* perEventRow = new QHBoxLayout(perEventBox);
    m_eventListWidget->setParent(perEventBox);
    m_groupBoxStack->setParent(perEventBox);
    m_eventListWidget->setFixedWidth(WidgetUtil::listWidgetContentSize(m_eventListWidget).width());
    perEventRow->addWidget(m_eventListWidget);
    perEventRow->addWidget(m_groupBoxStack);
    layout->addWidget(perEventBox);
    layout->addStretch();
}

// Entry 0 of the combo box is the default, so stored corners 0 to 3 move up by one: 2 becomes
// entry 3, bottom left. Other stored values show as the default.
int EventsOptionsPage::cornerIndexOf(int storedCorner)
{
    return storedCorner >= 0 && storedCorner <= 3 ? storedCorner + 1 : 0;
}

// The reverse of cornerIndexOf: entry 3 gives 2 and entry 0 gives kAutomaticCorner. It expects a
// selected entry, which load provides.
int EventsOptionsPage::storedCornerOf(int cornerIndex)
{
    return cornerIndex != 0 ? cornerIndex - 1 : EventsConfig::kAutomaticCorner;
}

void EventsOptionsPage::showAudioDevice(const MediaDeviceInfo& wanted)
{
    AudioOutputNeeds* audio = AudioOutputNeeds::instance();
    const QList<MediaDeviceInfo> devices = audio->availableOutputDevices();
    // Without a sound server the devices are unknown, not gone: the wanted
    // one is shown (and saved) as it is until the server answers again.
    if (!audio->isSoundServerReachable()) {
        m_selectSpeakerOptionWidget->setAudioDevice(wanted);
        return;
    }
    m_selectSpeakerOptionWidget->setAudioDevice(MediaDeviceInfo::findIn(devices, wanted));
}

// The testFailed flag only chooses between two texts for an unreachable server. While the server
// answers, the message stays empty, even after a failed test.
void EventsOptionsPage::showSoundServerStatus(bool testFailed)
{
    QString message;
    if (!AudioOutputNeeds::instance()->isSoundServerReachable())
        message = testFailed ? OptionsDialogPhrases::testFailedNoSoundServer() : OptionsDialogPhrases::noSoundServer();
    PageLayout::showWarning(m_soundServerStatusLabel, message);
}

void EventsOptionsPage::load(bool defaults)
{
    const EventsConfig& config = defaults ? EventsConfig::getDefault() : EventsConfig::getFrom(profile());
    const QList<const EventConfig*> records = config.eventConfigs();
    // Boxes and records are paired by position; the second bound keeps at() within the list should
    // the counts differ.
    for (int i = 0; i < m_groupBoxes.size() && i < records.size(); ++i)
        m_groupBoxes.at(i)->load(*records.at(i));
    showAudioDevice(config.audioOutputDevice());
    showSoundServerStatus(false);

    using P = OptionsDialogPhrases;
    // Refilled at each load so that entries don't pile up. This changes the current index, so the
    // stored corner can be selected only afterwards, and onOptionChanged runs along the way.
    m_notificationsCornerComboBox->clear();
    m_notificationsCornerComboBox->addItems(
        {CommonPhrases::defaultText(), P::topLeft(), P::topRight(), P::bottomLeft(), P::bottomRight()});
    m_notificationsCornerComboBox->setCurrentIndex(cornerIndexOf(config.notificationsCorner()));
}

void EventsOptionsPage::save()
{
    EventsConfig config;
    // The records belong to the local configuration, so what the boxes write into them is part of
    // what saveTo stores.
    const QList<EventConfig*> records = config.eventConfigs();
    for (int i = 0; i < m_groupBoxes.size() && i < records.size(); ++i)
        m_groupBoxes.at(i)->save(*records.at(i));
    config.setAudioOutputDevice(m_selectSpeakerOptionWidget->audioDevice());
    config.setNotificationsCorner(storedCornerOf(m_notificationsCornerComboBox->currentIndex()));
    config.saveTo(profile());
}

void EventsOptionsPage::onTestSound()
{
    // The signal's sender tells which event is meant, so this has to run as a slot of a group box.
    // Without a profile there is no player to ask.
    auto* groupBox = qobject_cast<EventsOptionsPageGroupBox*>(sender());
    if (!groupBox || !profile())
        return;
    // A temporary record takes the box's current settings, so a sound can be heard before it is
    // saved; nothing is stored.
    EventConfig record(QString(), QString(), groupBox->soundId());
    groupBox->save(record);
    const bool played =
        AudioOutputNeeds::instance()->playTest(profile(), m_selectSpeakerOptionWidget->audioDevice(), record);
    showSoundServerStatus(!played);
}

void EventsOptionsPage::onAvailableAudioDevicesChanged()
{
    // The sound server coming or going is announced this way too.
    showSoundServerStatus(false);
    // Looks up the stored device rather than the shown one, so a saved device that was unplugged
    // can be picked up again once it is listed.
    if (profile())
        showAudioDevice(EventsConfig::getFrom(profile()).audioOutputDevice());
}

} // namespace options_dialog_impl
