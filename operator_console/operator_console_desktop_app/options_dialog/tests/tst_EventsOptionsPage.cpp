/*
 * Exercises the Notifications page from stored config to widgets and back, with FakeAudioOutput
 * standing in for the sound server. Page tests create the fake first, then the fixture, store any
 * starting config, and only then open the page, which shows what it finds. Others build a single
 * EventsOptionsPageGroupBox or the device menu directly, where no page is needed. Device and
 * server changes reach the widgets through the event loop, so those checks wait with the QTRY
 * macros. The file dialog function and the remembered folder are static state shared by all group
 * boxes and are reset after every test.
 */
#include "FakeAudioOutput.h"
#include "FileDialogAnswer.h"
#include "OptionsPagesFixture.h"

#include "options_dialog/impl/EventsOptionsPage.h"
#include "options_dialog/impl/EventsOptionsPageGroupBox.h"
#include "options_dialog/impl/SelectSpeakerOptionMenu.h"
#include "options_dialog/impl/SelectSpeakerOptionWidget.h"

#include "OcTest.h"
#include "OptionsWidgetParts.h"
#include "qtaux_core/internationalization/CommonPhrases.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "config/EventsConfig.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace options_dialog_impl;

// The Notifications page, its per-event group boxes and the output-device
// choice, over a fake sound output.
class TestEventsOptionsPage : public QObject
{
    Q_OBJECT

private:
    // The name alone does not identify a device: tests below build a second one with the headset's
    // name and another first value.
    const MediaDeviceInfo m_speakers{QStringLiteral("sink.speakers"), QStringLiteral("Speakers")};
    const MediaDeviceInfo m_headset{QStringLiteral("sink.usb-1"), QStringLiteral("USB Headset")};

    // Changes only the device and keeps the rest of the stored config. Call it before the page is
    // opened, so that the page loads the device.
    static void storeDevice(Profile* profile, const MediaDeviceInfo& device)
    {
        EventsConfig config = EventsConfig::getFrom(profile);
        config.setAudioOutputDevice(device);
        config.saveTo(profile);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Both settings outlive the boxes that use them. A dialog function left behind would refer to
    // local variables of a finished test, and a remembered folder would change where the next
    // test's dialog starts.
    void cleanup()
    {
        EventsOptionsPageGroupBox::setOpenFileDialog({});
        EventsOptionsPageGroupBox::forgetRememberedSoundFile();
    }

    void theListStartsOnTheFirstEventAndShowsTheChosenOne()
    {
        FakeAudioOutput audio;
        OptionsPagesFixture fixture;
        auto* page = fixture.open<EventsOptionsPage>();
        QCOMPARE(page->eventListWidget()->count(), 8);
        QCOMPARE(page->eventListWidget()->currentItem()->text(), QStringLiteral("Visitor call"));
        QCOMPARE(page->groupBoxes().first()->title(), QStringLiteral(" On Visitor call "));
        // List rows and group boxes share one order, so row 3 brings up the box at index 3.
        page->eventListWidget()->setCurrentRow(3);
        QCOMPARE(page->groupBoxStack()->currentWidget(), page->groupBoxes().at(3));
        QCOMPARE(page->selectSpeakerOptionWidget()->audioDeviceLabel()->text(), QStringLiteral("Use System Setting"));
        QCOMPARE(page->notificationsCornerComboBox()->currentText(), QStringLiteral("Default"));
    }

    void theCornerMapsToItsEntry_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("savedBack");
        // The combo box lists Default first, so a stored corner n from 0 to 3 sits at index n + 1,
        // while the stored 4 means Default at index 0. Corner 2, for example, is shown at index 3
        // and saved as 2 again.
        QTest::newRow("default") << 4 << 0 << 4;
        QTest::newRow("top left") << 0 << 1 << 0;
        QTest::newRow("top right") << 1 << 2 << 1;
        QTest::newRow("bottom left") << 2 << 3 << 2;
        QTest::newRow("bottom right") << 3 << 4 << 3;
        // A value outside 0 to 4 is shown as Default and saved back as 4, so saving the page also
        // replaces the bad number.
        QTest::newRow("too high") << 7 << 0 << 4;
        QTest::newRow("negative") << -1 << 0 << 4;
    }

    void theCornerMapsToItsEntry()
    {
        QFETCH(int, stored);
        QFETCH(int, index);
        QFETCH(int, savedBack);
        FakeAudioOutput audio;
        OptionsPagesFixture fixture;
        EventsConfig config;
        config.setNotificationsCorner(stored);
        config.saveTo(fixture.profile());
        auto* page = fixture.open<EventsOptionsPage>();
        QCOMPARE(page->notificationsCornerComboBox()->count(), 5);
        QCOMPARE(page->notificationsCornerComboBox()->currentIndex(), index);
        page->save();
        QCOMPARE(EventsConfig::getFrom(fixture.profile()).notificationsCorner(), savedBack);
    }

    // When the device list changes, the row looks for the stored device again. If that is gone it
    // takes one with the same name, and failing that the first entry of the list, or the system
    // setting when the list is empty. None of this is the operator's edit, so the page stays
    // unmarked.
    void aGoneDeviceGivesWayToItsReplacementWithoutMarkingThePage()
    {
        FakeAudioOutput audio;
        audio.setDevices({MediaDeviceInfo(), m_speakers, m_headset});
        OptionsPagesFixture fixture;
        storeDevice(fixture.profile(), m_headset);
        auto* page = fixture.open<EventsOptionsPage>();
        SelectSpeakerOptionWidget* row = page->selectSpeakerOptionWidget();
        QCOMPARE(row->audioDevice(), m_headset);

        // An unsaved choice gives way too: the row follows the stored device.
        row->setAudioDevice(m_speakers);
        // The same headset plugged in elsewhere has a new first value but keeps its name, and the
        // name is what finds it.
        const MediaDeviceInfo replugged(QStringLiteral("sink.usb-2"), m_headset.name());
        audio.setDevices({MediaDeviceInfo(), m_speakers, replugged});
        QTRY_COMPARE(row->audioDevice(), replugged);
        // With no namesake left, the first entry is taken, which here is the system setting.
        audio.setDevices({MediaDeviceInfo(), m_speakers});
        QTRY_COMPARE(row->audioDevice(), MediaDeviceInfo());
        QCOMPARE(row->audioDeviceLabel()->text(), QStringLiteral("Use System Setting"));
        QVERIFY(!page->hasUnsavedChanges());
        audio.setDevices({});
        QTRY_COMPARE(row->audioDevice(), MediaDeviceInfo());

        // What is shown is what is saved.
        audio.setDevices({m_speakers});
        // This list has no system entry, so its first entry, the speakers, is shown in place of
        // the stored headset.
        QTRY_COMPARE(row->audioDevice(), m_speakers);
        page->save();
        QCOMPARE(EventsConfig::getFrom(fixture.profile()).audioOutputDevice(), m_speakers);
    }

    void testPlaysTheSettingsAndTheDeviceAsShown()
    {
        FakeAudioOutput audio;
        audio.setDevices({MediaDeviceInfo(), m_speakers});
        OptionsPagesFixture fixture;
        auto* page = fixture.open<EventsOptionsPage>();
        page->selectSpeakerOptionWidget()->setAudioDevice(m_speakers);
        EventsOptionsPageGroupBox* box = page->groupBoxes().at(2);
        box->playSoundCheckBox()->setChecked(true);
        // Volume 0 is a setting like the others: the test still plays and passes the 0 on.
        box->volumeSlider()->setValue(0);
        box->customSoundCheckBox()->setChecked(true);
        // The blanks around the path are removed before playing. The missing file does not stop
        // the playback request, which carries the path as entered.
        box->customSoundFileEdit()->setText(QStringLiteral("  /nowhere/missing.wav "));
        box->testButton()->click();

        QCOMPARE(audio.playbacks().size(), 1);
        // This reference points into the fake's list, so no further playback should be started
        // while it is in use.
        const FakeAudioOutput::Playback& played = audio.playbacks().first();
        QCOMPARE(played.device, m_speakers);
        QCOMPARE(played.config.soundId(), 1);
        QCOMPARE(played.config.soundVolume(), 0);
        QVERIFY(played.config.useCustomSound());
        QCOMPARE(played.config.customSoundFilePathName(), QStringLiteral("/nowhere/missing.wav"));
        // Nothing was saved for it.
        QCOMPARE(EventsConfig::getFrom(fixture.profile()).audioOutputDevice(), MediaDeviceInfo());
    }

    void theSoundServerStatusFollowsTheServerAndNamesAFailedTest()
    {
        FakeAudioOutput audio;
        audio.setSoundServerReachable(false);
        OptionsPagesFixture fixture;
        auto* page = fixture.open<EventsOptionsPage>();
        QLabel* status = page->soundServerStatusLabel();
        // The window is never shown in this test, so isVisible() would be false either way;
        // isHidden() tells whether the label itself was hidden.
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(), QStringLiteral("<span style=\"color: red;\">No sound server is reachable</span>"));
        EventsOptionsPageGroupBox* box = page->groupBoxes().first();
        box->testButton()->click();
        QVERIFY(audio.playbacks().isEmpty());
        // The click replaces the general status with one about the failed test. It reports a state
        // and changes no setting, so the page stays unmarked.
        QCOMPARE(status->text(),
                 QStringLiteral("<span style=\"color: red;\">Test failed: no sound server is reachable</span>"));
        QVERIFY(!page->hasUnsavedChanges());

        // The server coming back clears the failure text without another click; the next test then
        // plays normally.
        audio.setSoundServerReachable(true, {MediaDeviceInfo(), m_speakers});
        QTRY_VERIFY(status->isHidden());
        box->testButton()->click();
        QCOMPARE(audio.playbacks().size(), 1);
        QVERIFY(status->isHidden());
        audio.setSoundServerReachable(false);
        QTRY_VERIFY(!status->isHidden());
    }

    // Without a sound server the device list is unknown, not empty: the
    // chosen headset stays in the row and is saved back, and the row follows
    // the real list once the server answers.
    void theStoredDeviceStaysWhileNoSoundServerAnswers()
    {
        FakeAudioOutput audio;
        audio.setSoundServerReachable(false);
        OptionsPagesFixture fixture;
        storeDevice(fixture.profile(), m_headset);
        auto* page = fixture.open<EventsOptionsPage>();
        SelectSpeakerOptionWidget* row = page->selectSpeakerOptionWidget();
        QCOMPARE(row->audioDevice(), m_headset);
        QCOMPARE(row->audioDeviceLabel()->text(), m_headset.name());
        // Another setting is changed and saved here to show that a save during the outage writes
        // the headset back rather than the system setting.
        page->notificationsCornerComboBox()->setCurrentIndex(2);
        page->save();
        QCOMPARE(EventsConfig::getFrom(fixture.profile()).audioOutputDevice(), m_headset);

        // The server answers without the headset: its replacement is shown.
        audio.setSoundServerReachable(true, {MediaDeviceInfo(), m_speakers});
        QTRY_COMPARE(row->audioDevice(), MediaDeviceInfo());
        // It goes again: the stored headset is back in the row.
        audio.setSoundServerReachable(false);
        // Nothing was saved while the replacement was shown, so the config still names the headset
        // and the row can return to it.
        QTRY_COMPARE(row->audioDevice(), m_headset);
        audio.setSoundServerReachable(true, {MediaDeviceInfo(), m_speakers, m_headset});
        // The row already shows the headset, so waiting for the row would pass before the new list
        // has arrived. The hidden status label shows that the server's answer was handled.
        QTRY_VERIFY(page->soundServerStatusLabel()->isHidden());
        QCOMPARE(row->audioDevice(), m_headset);
    }

    void theVolumeLabelFollowsTheSlider_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "Volume 00% ";
        // The number is padded to two digits, so 7 becomes 07, while 100 keeps its three. The
        // trailing space is part of the text.
        QTest::newRow("one digit") << 7 << "Volume 07% ";
        QTest::newRow("full") << 100 << "Volume 100% ";
    }

    void theVolumeLabelFollowsTheSlider()
    {
        QFETCH(int, volume);
        QFETCH(QString, text);
        EventsOptionsPageGroupBox box(QStringLiteral("box"), 5, nullptr);
        QSignalSpy modified(&box, &EventsOptionsPageGroupBox::dialogDataModified);
        // Setting the value in code is enough to update the label; no key or mouse input is
        // needed.
        box.volumeSlider()->setValue(volume);
        QCOMPARE(box.volumeLabel()->text(), text);
    }

    // However the operator moves the slider, OK stores what its label
    // shows: a key, Page key or wheel step counts as it is made, a drag once
    // when the handle is let go.
    void theVolumeIsSavedHoweverItIsSet_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("changes");
        // Each row starts from volume 50. Three arrow keys give 53 and count as three changes,
        // since each key press is one of its own.
        QTest::newRow("arrow keys") << "Right Right Up" << 53 << 3;
        QTest::newRow("arrow down") << "Left" << 49 << 1;
        // A Page key moves the slider by 10, from 50 to 60, and counts as one change.
        QTest::newRow("page keys") << "PageUp" << 60 << 1;
        QTest::newRow("end key") << "End" << 100 << 1;
        QTest::newRow("home key") << "Home" << 0 << 1;
        // One wheel notch moves the slider by three but signals once, so the volume is 53 with a
        // single change.
        QTest::newRow("wheel") << "wheel" << 53 << 1;
        QTest::newRow("drag") << "drag" << 0 << 1;
    }

    void theVolumeIsSavedHoweverItIsSet()
    {
        QFETCH(QString, input);
        QFETCH(int, volume);
        QFETCH(int, changes);
        FakeAudioOutput audio;
        OptionsPagesFixture fixture;
        EventsConfig stored = EventsConfig::getFrom(fixture.profile());
        // The sound must be switched on, because the slider is disabled without it and would
        // ignore the input.
        stored.visitorCall().setPlaySound(true);
        stored.visitorCall().setSoundVolume(50);
        stored.saveTo(fixture.profile());
        auto* page = fixture.open<EventsOptionsPage>();
        fixture.widget()->resize(900, 700);
        fixture.widget()->show();
        // The slider needs its final size before the handle's position is worked out and mouse
        // events are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(fixture.widget()));
        EventsOptionsPageGroupBox* box = page->groupBoxes().first();
        QSlider* slider = box->volumeSlider();
        QCOMPARE(slider->value(), 50);
        QVERIFY(!page->hasUnsavedChanges());
        // Attached after loading, so the count covers the simulated input alone.
        QSignalSpy modified(box, &EventsOptionsPageGroupBox::dialogDataModified);

        if (input == QLatin1String("wheel")) {
            const QPointF at = QRectF(slider->rect()).center();
            // An angle delta of 120 is one notch of a common mouse wheel, turned away from the
            // user. The event goes straight to the slider, at its centre.
            QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(slider, &wheel);
        } else if (input == QLatin1String("drag")) {
            // QSlider keeps its own initStyleOption() protected, so the option is filled by hand.
            // Range, position and orientation must match the slider, or the style would return a
            // handle rectangle in the wrong place and the press would miss it.
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.orientation = slider->orientation();
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            option.sliderValue = slider->value();
            const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
            // The press lands on the middle of the handle, so the drag begins without a jump. The
            // moves then go left in steps of 10 pixels until the pointer is past the slider's
            // edge, which brings the value down to 0.
            QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
            // The label follows every step of the drag; the page waits.
            for (int x = handle.center().x() - 10; x >= -20; x -= 10)
                QTest::mouseMove(slider, QPoint(x, handle.center().y()));
            QCOMPARE(slider->value(), 0);
            QCOMPARE(box->volumeLabel()->text(), QStringLiteral("Volume 00% "));
            // The value and label are already at 0, yet no change may be signalled while the
            // button is held.
            QCOMPARE(modified.count(), 0);
            // Letting go ends the drag and brings its one signal, which the shared checks below
            // count.
            QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(-20, handle.center().y()));
        } else {
            // A data row with a new key name needs an entry here, since value() returns a zero key
            // for a name it does not know.
            const QHash<QString, Qt::Key> keys{
                {QStringLiteral("Right"), Qt::Key_Right},
                {QStringLiteral("Left"), Qt::Key_Left},
                {QStringLiteral("Up"), Qt::Key_Up},
                {QStringLiteral("PageUp"), Qt::Key_PageUp},
                {QStringLiteral("End"), Qt::Key_End},
                {QStringLiteral("Home"), Qt::Key_Home},
            };
            const QStringList names = input.split(QLatin1Char(' '));
            for (const QString& name : names)
                QTest::keyClick(slider, keys.value(name));
        }
        QCOMPARE(slider->value(), volume);
        // The expected text is padded the same way as the label's, to at least two digits with
        // zeros.
        QCOMPARE(box->volumeLabel()->text(), QStringLiteral("Volume %1% ").arg(volume, 2, 10, QLatin1Char('0')));
        QCOMPARE(modified.count(), changes);
        QVERIFY(page->hasUnsavedChanges());

        // The volume is saved through the window's own OK button rather than page->save(), so the
        // way from the slider to the store is covered as the operator would go it.
        MButton* ok = options_widget_parts::button(fixture.widget(), CommonPhrases::ok());
        QVERIFY(ok);
        ok->click();
        QCOMPARE(EventsConfig::getFrom(fixture.profile()).visitorCall().soundVolume(), volume);
    }

    void storedValuesOutsideTheRangesAreClamped()
    {
        EventsOptionsPageGroupBox box(QStringLiteral("box"), 5, nullptr);
        EventConfig config(QStringLiteral("visitorCall"), QStringLiteral("Visitor call"), 5);
        config.setSoundVolume(150);
        config.setNotificationDurationInSeconds(0);
        // Passing through the box brings the numbers into range: volume 150 comes out as 100 and a
        // duration of 0 as 1. In the second round a duration of 150 comes out as 99.
        box.load(config);
        EventConfig saved;
        box.save(saved);
        QCOMPARE(saved.soundVolume(), 100);
        QCOMPARE(saved.notificationDurationInSeconds(), 1);
        config.setNotificationDurationInSeconds(150);
        box.load(config);
        box.save(saved);
        QCOMPARE(saved.notificationDurationInSeconds(), 99);
    }

    void theCustomSoundFileIsCheckedInRed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Choose sound file";
        QTest::newRow("blanks") << "   "
                                << "Choose sound file";
        QTest::newRow("missing") << "/nowhere/missing.wav"
                                 << "File not found";
        // FILE and FOLDER are placeholders, because the temporary paths are not known until the
        // test runs.
        QTest::newRow("file") << "FILE"
                              << "";
        // The check asks only whether the path exists, so a folder gives no message either.
        QTest::newRow("folder") << "FOLDER"
                                << "";
    }

    void theCustomSoundFileIsCheckedInRed()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("bell.wav")));
        // Opening for writing creates an empty file. That is enough, as its content plays no part
        // in the check.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Rows without a placeholder pass through unchanged, including the one made of blanks.
        path.replace(QStringLiteral("FILE"), file.fileName()).replace(QStringLiteral("FOLDER"), folder.path());

        EventsOptionsPageGroupBox box(QStringLiteral("box"), 5, nullptr);
        box.playSoundCheckBox()->setChecked(true);
        box.customSoundCheckBox()->setChecked(true);
        box.customSoundFileEdit()->setText(path);
        // The box is never shown, so the test asks whether the label itself was hidden, which has
        // to be so exactly when no message is expected.
        QCOMPARE(box.customSoundFileStatusLabel()->isHidden(), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(box.customSoundFileStatusLabel()->text(),
                     QStringLiteral("<span style=\"color: red;\">%1</span>").arg(message));

        // Without sound the whole block is off; its choices stay.
        box.playSoundCheckBox()->setChecked(false);
        for (QWidget* control : QList<QWidget*>{box.volumeSlider(), box.volumeLabel(), box.testButton(),
                                                box.customSoundCheckBox(), box.customSoundFileEdit(),
                                                box.browseButton()})
            QVERIFY(!control->isEnabled());
        // The message goes even for an empty or missing path, because a file that will not be
        // played needs no warning. The tick and the typed path remain for when sound is switched
        // on again.
        QVERIFY(box.customSoundFileStatusLabel()->isHidden());
        QVERIFY(box.customSoundCheckBox()->isChecked());
        QCOMPARE(box.customSoundFileEdit()->text(), path);
    }

    // The two switches are set to opposite states and then swapped, so a control that follows the
    // wrong box fails in one of the two rounds.
    void eachExceptionFollowsItsOwnBox()
    {
        EventsOptionsPageGroupBox box(QStringLiteral("box"), 5, nullptr);
        box.flashInTaskBarCheckBox()->setChecked(true);
        box.showNotificationCheckBox()->setChecked(false);
        QVERIFY(box.doNotFlashIfActiveCheckBox()->isEnabled());
        QVERIFY(!box.doNotShowIfActiveCheckBox()->isEnabled());
        QVERIFY(!box.notificationDurationSpinBox()->isEnabled());
        box.flashInTaskBarCheckBox()->setChecked(false);
        box.showNotificationCheckBox()->setChecked(true);
        QVERIFY(!box.doNotFlashIfActiveCheckBox()->isEnabled());
        QVERIFY(box.doNotShowIfActiveCheckBox()->isEnabled());
        QVERIFY(box.notificationDurationSpinBox()->isEnabled());
    }

    void theBrowseDialogsShareTheLastFolder()
    {
        QTemporaryDir first;
        QTemporaryDir picked;
        QFile sound(first.filePath(QStringLiteral("old.wav")));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.close();
        QStringList startFolders;
        QStringList captionsAndFilters;
        // The dialog function below captures this by reference, so changing it later changes what
        // the next dialog returns.
        QString answer = picked.filePath(QStringLiteral("new.wav"));
        EventsOptionsPageGroupBox::setOpenFileDialog(
            [&](QWidget*, const QString& caption, const QString& folder, const QString& filter) -> QString {
                startFolders.append(folder);
                captionsAndFilters.append(caption + QLatin1Char('|') + filter);
                return answer;
            });
        // The picked file has to exist, or the status label would report it as not found after the
        // pick.
        QFile pickedFile(answer);
        QVERIFY(pickedFile.open(QIODevice::WriteOnly));
        pickedFile.close();

        // Two separate boxes are used because the remembered folder is meant to be shared between
        // them, not kept by each.
        EventsOptionsPageGroupBox one(QStringLiteral("one"), 5, nullptr);
        EventsOptionsPageGroupBox two(QStringLiteral("two"), 1, nullptr);
        for (EventsOptionsPageGroupBox* box : {&one, &two}) {
            box->playSoundCheckBox()->setChecked(true);
            box->customSoundCheckBox()->setChecked(true);
        }
        // The leading blank is ignored when the start folder is worked out, so the first dialog
        // opens in the folder of old.wav. The spy comes after this edit and therefore counts the
        // pick alone.
        one.customSoundFileEdit()->setText(QStringLiteral(" ") + sound.fileName());
        QSignalSpy modified(&one, &EventsOptionsPageGroupBox::dialogDataModified);
        one.browseButton()->click();
        QCOMPARE(one.customSoundFileEdit()->text(), answer);
        QCOMPARE(modified.count(), 1);
        QVERIFY(one.customSoundFileStatusLabel()->isHidden());

        // Cancelled: nothing changes, and the next dialog starts where the pick was.
        answer.clear();
        // An empty answer is what a cancelled dialog returns. This box has no path of its own, so
        // its dialog starts in the folder of the pick made through the other box.
        two.browseButton()->click();
        QCOMPARE(two.customSoundFileEdit()->text(), QString());
        QCOMPARE(startFolders, QStringList({first.path(), picked.path()}));
        QCOMPARE(captionsAndFilters.first(),
                 QStringLiteral("Choose sound file|Sound Files (*.wav *.wave);;Any Files (*.*)"));
    }

    // The typed file does not exist and cleanup() has cleared the remembered folder, so nothing is
    // left to start from but the home folder.
    void theBrowseDialogStartsAtHomeWithoutAFile()
    {
        QStringList startFolders;
        EventsOptionsPageGroupBox::setOpenFileDialog([&](QWidget*, const QString&, const QString& folder,
                                                         const QString&) {
            startFolders.append(folder);
            return QString();
        });
        EventsOptionsPageGroupBox box(QStringLiteral("box"), 5, nullptr);
        box.playSoundCheckBox()->setChecked(true);
        box.customSoundCheckBox()->setChecked(true);
        box.customSoundFileEdit()->setText(QStringLiteral("/nowhere/missing.wav"));
        box.browseButton()->click();
        QCOMPARE(startFolders, QStringList({QDir::home().absolutePath()}));
    }

    // The options window goes while the desktop's file dialog is open over
    // the page (its profile closed): the dialog goes with it.
    void theWindowGoesWhileBrowsing()
    {
        // The window is created on the heap because the callback below deletes it, and the box
        // goes with it as its child.
        auto* window = new QWidget;
        // QPointer turns null when the box is destroyed, which makes it the one handle on the box
        // that can still be asked after the click.
        QPointer<EventsOptionsPageGroupBox> box = new EventsOptionsPageGroupBox(QStringLiteral("box"), 5, window);
        box->playSoundCheckBox()->setChecked(true);
        box->customSoundCheckBox()->setChecked(true);
        window->show();
        bool opened = false;
        // The function runs while the file dialog is open, so the window is deleted in the middle
        // of the click handler.
        FileDialogAnswer files([&](QFileDialog*) {
            opened = true;
            delete window;
        });
        // The box and its button are destroyed before this call returns. The code behind the click
        // must not touch its members afterwards, nor may this test use anything but the QPointer.
        box->browseButton()->click();
        QVERIFY(opened);
        QVERIFY(box.isNull());
    }

    void theMenuChecksTheChosenDeviceAmongItsNamesakes()
    {
        FakeAudioOutput audio;
        const MediaDeviceInfo twin(QStringLiteral("sink.usb-2"), m_headset.name());
        audio.setDevices({MediaDeviceInfo(), m_headset, twin});
        // Two entries carry the same text, so the tick must be placed by the whole device: only
        // the last of the three is checked.
        SelectSpeakerOptionMenu menu(twin, nullptr);
        QStringList texts;
        QList<bool> checked;
        for (QAction* action : menu.deviceActions()) {
            texts.append(action->text());
            checked.append(action->isChecked());
        }
        QCOMPARE(texts, QStringList({"Use System Setting", "USB Headset", "USB Headset"}));
        QCOMPARE(checked, QList<bool>({false, false, true}));

        // Unplugged while open: rebuilt at once, the first entry checked.
        audio.setDevices({MediaDeviceInfo(), m_speakers});
        // The chosen twin is no longer listed, so the tick falls back to the first entry.
        QTRY_COMPARE(menu.deviceActions().size(), 2);
        QVERIFY(menu.deviceActions().first()->isChecked());
        // The system setting stays a choice without a default or any device.
        audio.setDevices({m_headset});
        // The menu has two entries before and after this change, so its size cannot show that the
        // new list has arrived; the last entry's text can. The list holds no system entry, and the
        // menu adds one itself.
        QTRY_COMPARE(menu.deviceActions().last()->text(), QStringLiteral("USB Headset"));
        QCOMPARE(menu.deviceActions().size(), 2);
        QCOMPARE(menu.deviceActions().first()->text(), QStringLiteral("Use System Setting"));
        audio.setDevices({});
        // An empty device list leaves just the system setting, and it is checked.
        QTRY_COMPARE(menu.deviceActions().size(), 1);
        QCOMPARE(menu.deviceActions().first()->text(), QStringLiteral("Use System Setting"));
        QVERIFY(menu.deviceActions().first()->isChecked());
    }

    void choosingADeviceMarksThePageAndClosesTheMenu()
    {
        FakeAudioOutput audio;
        audio.setDevices({MediaDeviceInfo(), m_speakers});
        OptionsPagesFixture fixture;
        storeDevice(fixture.profile(), m_speakers);
        auto* page = fixture.open<EventsOptionsPage>();
        SelectSpeakerOptionWidget* row = page->selectSpeakerOptionWidget();

        fixture.widget()->show();
        QApplication::setActiveWindow(fixture.widget());
        QVERIFY(QTest::qWaitForWindowActive(fixture.widget()));
        // The menu is found as a child of the row's window. It is held in a QPointer because it is
        // destroyed on its own after a choice.
        const auto openMenu = [row] {
            row->onClicked();
            return QPointer<SelectSpeakerOptionMenu>(row->window()->findChild<SelectSpeakerOptionMenu*>());
        };

        // The current device again changes nothing.
        QPointer<SelectSpeakerOptionMenu> menu = openMenu();
        QVERIFY(!menu.isNull());
        menu->deviceActions().at(1)->trigger();
        // The menu goes a little later through the event loop. Waiting for that also keeps the
        // next openMenu() from finding the old one.
        QTRY_VERIFY(menu.isNull());
        QVERIFY(!page->hasUnsavedChanges());

        menu = openMenu();
        // Entry 0 is the system setting, a different device from the stored speakers, so the row
        // changes at once and the page is marked.
        menu->deviceActions().at(0)->trigger();
        QCOMPARE(row->audioDevice(), MediaDeviceInfo());
        QCOMPARE(row->audioDeviceLabel()->text(), QStringLiteral("Use System Setting"));
        QVERIFY(page->hasUnsavedChanges());
        QTRY_VERIFY(menu.isNull());
    }
};

// As a class with Q_OBJECT in a .cpp file, it needs its moc output included after the declaration.
OC_TEST_MAIN(TestEventsOptionsPage)
#include "tst_EventsOptionsPage.moc"
