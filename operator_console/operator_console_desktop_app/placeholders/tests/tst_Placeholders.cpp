/*
 * Checks, in one test slot, that the notification sound player is shared per profile and that
 * alarms and events lead to the expected sound files. The slot works on the first configured
 * profile and reads the player back through its last path and play count.
 */
#include "sounds/NotificationSoundPlayer.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/EventConfig.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestPlaceholders : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    static Profile* profile() { return Config::instance()->profiles().first(); }

private slots:
    void theSoundPlayerIsOnePerProfileAndPicksItsFile()
    {
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(profile());
        QCOMPARE(NotificationSoundPlayer::instance(profile()), player);
        QCOMPARE(player->parent(), profile());
        QCOMPARE(player->objectName(), QString("NotificationSoundPlayer"));

        player->playNotOnlineAlarm();
        QVERIFY(player->lastSoundFilePath().endsWith("/sound/not-online-alarm.wav"));
        player->playUnstableChannelAlarm();
        QVERIFY(player->lastSoundFilePath().endsWith("/sound/unstable-channel-alarm.wav"));
        // Counts the two alarms above, so the player must not have played anything before this
        // slot.
        QCOMPARE(player->playCount(), 2);

        EventConfig visitorCall("visitorCall", "Visitor call", 5);
        QCOMPARE(NotificationSoundPlayer::soundFilePathNameFrom(visitorCall),
                 NotificationSoundPlayer::soundFilePath("visitor-call.wav"));
        QTemporaryDir folder;
        visitorCall.setUseCustomSound(true);
        // A folder is not a sound file: with the custom sound switched on and this path set,
        // visitor-call.wav must still be chosen.
        visitorCall.setCustomSoundFilePathName(folder.path());
        QCOMPARE(NotificationSoundPlayer::soundFilePathNameFrom(visitorCall),
                 NotificationSoundPlayer::soundFilePath("visitor-call.wav"));
        // An event made from "x", "x" and 42 has no sound, and the result is then an empty string.
        QCOMPARE(NotificationSoundPlayer::soundFilePathNameFrom(EventConfig("x", "x", 42)), QString());
    }
};

OC_TEST_MAIN(TestPlaceholders)
#include "tst_Placeholders.moc"
