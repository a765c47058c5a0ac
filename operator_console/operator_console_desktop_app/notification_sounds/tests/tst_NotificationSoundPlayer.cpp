/*
 * Follows a profile's sounds from the choice of a file to the samples that reach an output device.
 * Requests are read back from the "Playing" debug lines that a MessageCapture collects, and the
 * sound itself from the streams that a FakeAudioBackend records. Playing goes on after the call
 * returns, so tests that look at streams first wait until the expected number was opened and then
 * until none is open. The tests share one settings store and its first profile, and cleanup()
 * resets the stored output device after each of them.
 */
#include "notification_sounds/NotificationSoundPlayer.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"
#include "audio/FakeAudioBackend.h"
#include "audio/SoundServerRetries.h"
#include "audio/TestWaves.h"

#include "app_dirs/AppDirs.h"
#include "application_config_core/Profile.h"
#include "audio_kit/audio_devices/WaveformFrameSource.h"
#include "audio_kit/AudioOutput.h"
#include "audio_kit/SoundEffectPlayer.h"
#include "config/Config.h"
#include "config/EventConfig.h"
#include "config/EventsConfig.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace tst_notification_sound_player {

const MediaDeviceInfo kSpeakers("fake-speakers", "Fake Speakers");
const MediaDeviceInfo kHeadset("usb-headset", "USB Headset");

// The peak of a built-in (16-bit mono 44.1 kHz) file's samples, as a
// fraction of full scale; its duration, and how long it sounds (its samples
// above 0.14 % of full scale, which reach a stereo device at 0.1 %).
double peakOfFile(const QString& path, qint64* durationMs, qint64* soundingMs = nullptr)
{
    WaveformFrameSource source(path, nullptr);
    *durationMs = source.durationMs();
    // A file in another format gives -1, which no real peak can be, and leaves soundingMs
    // untouched.
    if (source.audioFrameFormat() != AudioFrameFormat(AudioFrameFormat::Int16, 44100, 1))
        return -1;
    int peak = 0;
    qint64 sounding = 0;
    while (source.hasMoreFrames()) {
        const AudioFrame frame = source.readFrame();
        const auto* samples = reinterpret_cast<const qint16*>(frame.data().constData());
        // With 16-bit mono data, two bytes are one sample and also one whole frame.
        for (qsizetype i = 0; i < frame.data().size() / 2; ++i) {
            // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
            const int level = std::abs(int(samples[i]));
            peak = std::max(peak, level);
            // 46 of 32768 is 0.14 %. At -3 dB, a factor of about 0.707, it becomes 32.5, or 0.1 %
            // of full scale, the threshold that everyBuiltInSoundPlaysInFull applies to the
            // streams.
            sounding += level > 46 ? 1 : 0;
        }
    }
    // Samples become milliseconds: 22050 sounding samples at 44100 a second give 500.
    if (soundingMs != nullptr)
        *soundingMs = sounding * 1000 / 44100;
    return peak / 32768.0;
}

} // namespace tst_notification_sound_player

class TestNotificationSoundPlayer : public QObject
{
    Q_OBJECT

private:
    // A member of the test object, so it is there before the first test starts and until the last
    // has ended.
    TemporarySettingsStore m_store;

    static Profile* profile() { return Config::instance()->profiles().first(); }

    // Reads the stored events configuration, changes the device alone and writes it back. The
    // player reads it at every call, so the change counts from the next sound on.
    static void setDevice(const MediaDeviceInfo& device)
    {
        EventsConfig events = EventsConfig::getFrom(profile());
        events.setAudioOutputDevice(device);
        events.saveTo(profile());
    }

    // "<file name> <volume> <device id>" for every sound asked for since the capture began.
    static QStringList plays(const MessageCapture& capture)
    {
        QStringList result;
        for (const QString& text : capture.texts()) {
            if (!text.startsWith("Playing "))
                continue;
            // The path is the first quoted piece of the line, and the part after its last slash is
            // the file name.
            const QString file = text.section('"', 1, 1).section('/', -1);
            const QString volume = text.section(" at volume ", 1).section(' ', 0, 0);
            // Relies on the device's text holding "m_id=" with a comma after the id. For a
            // default-made device the id is empty, so the entry ends in a space.
            const QString id = text.section("m_id=", 1).section(',', 0, 0);
            result.append(file + ' ' + volume + ' ' + id);
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
        sound_server_retries::setIntervals(20, 160);
    }

    // Qt Test calls this after every test, failed ones included, so a device stored by one test
    // does not reach the next.
    void cleanup() { setDevice(MediaDeviceInfo()); }

    void thereIsOnePlayerPerProfile()
    {
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(profile());
        QCOMPARE(NotificationSoundPlayer::instance(profile()), player);
        QCOMPARE(player->parent(), profile());
        QCOMPARE(player->objectName(), QString("NotificationSoundPlayer"));

        Profile* other = Config::instance()->createProfile("other");
        NotificationSoundPlayer* otherPlayer = NotificationSoundPlayer::instance(other);
        QVERIFY(otherPlayer != player);
        QCOMPARE(otherPlayer->parent(), other);

        // Moved below another child of the profile, it is no longer found.
        QObject holder(profile());
        // The holder is a child of the profile, so the player becomes a grandchild, which a search
        // of direct children misses. The holder deletes it at the end of the test, and the second
        // player stays with the profile.
        player->setParent(&holder);
        NotificationSoundPlayer* second = NotificationSoundPlayer::instance(profile());
        QVERIFY(second != player);
        QCOMPARE(second->parent(), profile());
        Config::instance()->deleteProfile("other");
    }

    void theEventsFileIsChosen_data()
    {
        QTest::addColumn<bool>("useCustom");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<bool>("customIsPlayed");
        QTest::newRow("custom file of any extension") << true << "custom.txt" << true;
        QTest::newRow("custom path empty") << true << "" << false;
        // Cleaned up, this path is the temporary folder itself, which exists but is not a file.
        QTest::newRow("custom path a folder") << true << "." << false;
        QTest::newRow("custom path missing") << true << "gone.wav" << false;
        QTest::newRow("custom sound off") << false << "custom.txt" << false;
    }

    void theEventsFileIsChosen()
    {
        QFETCH(bool, useCustom);
        QFETCH(QString, custom);
        QFETCH(bool, customIsPlayed);
        QTemporaryDir dir;
        // Opening for writing creates an empty file. That is enough, since the choice looks at
        // whether the file exists and not at its content.
        QFile(dir.filePath("custom.txt")).open(QIODevice::WriteOnly);
        // An empty name must stay an empty path; joined with the folder it would only repeat the
        // "." row.
        const QString customPath = custom.isEmpty() ? QString() : QDir::cleanPath(dir.filePath(custom));

        // Sound id 5 stands for visitor-call.wav, the file expected whenever the custom one is not
        // used.
        EventConfig visitorCall("visitorCall", "Visitor call", 5);
        visitorCall.setUseCustomSound(useCustom);
        visitorCall.setCustomSoundFilePathName(customPath);
        const QString builtIn = AppDirs::instance().soundDir() + "/visitor-call.wav";
        QCOMPARE(NotificationSoundPlayer::soundFilePath("visitor-call.wav"), builtIn);
        QCOMPARE(NotificationSoundPlayer::soundFilePathNameFrom(visitorCall), customIsPlayed ? customPath : builtIn);
    }

    void anUnknownSoundPlaysNothing()
    {
        MessageCapture capture;
        // 42 lies beyond the eight built-in sounds, so no file is found, and play() must then stay
        // silent and log no "Playing" line.
        EventConfig unknown("x", "x", 42);
        QCOMPARE(NotificationSoundPlayer::soundFilePathNameFrom(unknown), QString());
        QVERIFY(capture.contains(QtCriticalMsg, "Unexpected soundId=42"));
        NotificationSoundPlayer::instance(profile())->play(unknown);
        QVERIFY(plays(capture).isEmpty());
    }

    // The line of a sound names what is played, however often the same
    // sound comes: the file, the volume, the device and the profile's
    // current name, written as a debug stream writes them.
    void theLineNamesWhatIsPlayed()
    {
        using namespace tst_notification_sound_player;
        FakeAudioBackend backend;
        backend.setOutputDevices({kSpeakers, kHeadset}, kSpeakers.id());
        Profile* other = Config::instance()->createProfile("other");
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(other);
        EventConfig message("userMessage", "Message", 1);
        message.setSoundVolume(50);
        const QString path = NotificationSoundPlayer::soundFilePath("message.wav");
        // Writes the expected line with qDebug() itself, so the quoting and spacing need not be
        // spelled out. It goes into a capture of its own and must not show up in the outer one, or
        // the comparison at the end would find it twice.
        auto streamLine = [&path](double volume, const MediaDeviceInfo& device, const QString& profileName) {
            MessageCapture capture;
            qDebug() << "Playing" << path << "at volume" << volume << "on" << device.toString() << "for profile"
                     << profileName;
            return capture.lines();
        };
        QStringList expected;
        MessageCapture capture;
        // The second of two equal sounds can reuse the stored line, but it must be logged all the
        // same.
        for (int i = 0; i < 2; ++i) {
            player->play(message);
            expected += streamLine(0.5, MediaDeviceInfo(), "other");
        }
        // From here each step changes one thing: the device, the device back again, the profile's
        // name, then the volume. A stored line compared on too few of them would show up as an
        // outdated one.
        player->playTest(kHeadset, message);
        expected += streamLine(0.5, kHeadset, "other");
        player->play(message);
        expected += streamLine(0.5, MediaDeviceInfo(), "other");
        // A name with a non-ASCII letter also covers how a debug stream writes such text.
        const QString renamed = QString::fromUtf8("Renamed \xc3\xa4");
        QVERIFY(Config::instance()->renameProfile("other", renamed));
        player->play(message);
        expected += streamLine(0.5, MediaDeviceInfo(), renamed);
        message.setSoundVolume(25);
        player->play(message);
        expected += streamLine(0.25, MediaDeviceInfo(), renamed);
        // Captured lines begin with the message type, so the pattern keeps the debug lines about
        // sounds and drops everything else.
        QCOMPARE(capture.lines().filter(QRegularExpression("^debug Playing ")), expected);
        Config::instance()->deleteProfile(renamed);
    }

    void volumeAndDeviceComeFromTheEventAndTheProfile()
    {
        using namespace tst_notification_sound_player;
        FakeAudioBackend backend;
        backend.setOutputDevices({kSpeakers, kHeadset}, kSpeakers.id());
        MessageCapture capture;
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(profile());
        EventConfig message("userMessage", "Message", 1);
        message.setSoundVolume(50);
        // No device is stored yet, so the logged id is empty and the backend's default device gets
        // the sound.
        player->play(message);
        setDevice(kHeadset);
        QCOMPARE(player->audioOutputDevice(), kHeadset);
        // Silence is still a sound: volume 0 opens a stream too, which counts among the five
        // awaited below and appears as the 0.0 in the headset's expected peaks.
        message.setSoundVolume(0);
        player->play(message);
        // The alarms always play at the file's own level.
        player->playNotOnlineAlarm();
        player->playUnstableChannelAlarm();
        // A test sound goes to the device given, whatever is stored.
        message.setSoundVolume(100);
        player->playTest(kSpeakers, message);
        QCOMPARE(plays(capture), (QStringList{
                                     "message.wav 0.5 ",
                                     "message.wav 0 usb-headset",
                                     "not-online-alarm.wav 1 usb-headset",
                                     "unstable-channel-alarm.wav 1 usb-headset",
                                     "message.wav 1 fake-speakers",
                                 }));
        // The test sound went to the speakers, but playTest must not store the device it was
        // given.
        QCOMPARE(EventsConfig::getFrom(profile()).audioOutputDevice(), kHeadset);

        // What the device received: every sound in full, at its volume (a
        // mono file reaches each channel at -3 dB).
        QTRY_COMPARE(backend.streamsOpened(), 5);
        // This count is 0 before the first stream opens as well, so the wait for five opened
        // streams has to come first. The longer limit leaves time for the sounds to play to their
        // end.
        QTRY_COMPARE_WITH_TIMEOUT(backend.openStreamCount(), 0, 10000);
        qint64 durationMs = 0;
        const double messagePeak = peakOfFile(NotificationSoundPlayer::soundFilePath("message.wav"), &durationMs);
        // Only this alarm is measured and its peak is expected for both, so the two alarm files
        // must be equally loud to within the tolerance below.
        const double alarmPeak = peakOfFile(NotificationSoundPlayer::soundFilePath("not-online-alarm.wav"), &durationMs);
        // The sounds overlap and their streams may come in any order, so the peaks are grouped by
        // device and sorted. Dividing by M_SQRT1_2 undoes the -3 dB of each channel, which makes
        // them comparable with the peaks of the files.
        QMap<QString, QList<double>> peaks;
        for (const FakeAudioBackend::Stream& stream : backend.streams())
            peaks[stream.deviceId].append(test_waves::peakOfFloats(stream.played) / M_SQRT1_2);
        for (QList<double>& list : peaks)
            std::sort(list.begin(), list.end());
        // QMap returns its keys in ascending order, so the speakers come first.
        QCOMPARE(peaks.keys(), (QStringList{kSpeakers.id(), kHeadset.id()}));
        // The first sound went to the default device, here the speakers.
        const QMap<QString, QList<double>> expected{
            {kSpeakers.id(), {messagePeak * 0.5, messagePeak}},
            {kHeadset.id(), {0.0, alarmPeak, alarmPeak}},
        };
        for (const QString& id : expected.keys()) {
            // Equal sizes are checked first, which keeps the index below in range for both lists.
            QCOMPARE(peaks[id].size(), expected[id].size());
            for (int i = 0; i < expected[id].size(); ++i)
                QVERIFY2(qAbs(peaks[id].at(i) - expected[id].at(i)) < 0.03,
                         qPrintable(QString("%1 %2: peak %3 of %4").arg(id).arg(i).arg(peaks[id].at(i)).arg(expected[id].at(i))));
        }
    }

    void aTestWithoutASoundServerPlaysNothingAndSaysSo()
    {
        using namespace tst_notification_sound_player;
        FakeAudioBackend backend;
        backend.setReachable(false);
        MessageCapture capture;
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(profile());
        const EventConfig message("userMessage", "Message", 1);
        // Found out by the first look at the devices.
        QVERIFY(AudioOutput::availableOutputDevices().isEmpty());
        QVERIFY(!player->playTest(kSpeakers, message));
        QVERIFY(plays(capture).isEmpty());
        // The look at the devices made the one refused request; playTest answered from what was
        // known by then and did not ask the server again.
        QCOMPARE(backend.refusedRequests(), 1);

        backend.setReachable(true);
        // The return of the server is not noticed at once, so playTest has to wait for it.
        QTRY_VERIFY(AudioOutput::isSoundServerReachable());
        QVERIFY(player->playTest(kSpeakers, message));
        QCOMPARE(plays(capture), QStringList{"message.wav 1 fake-speakers"});
        QTRY_COMPARE(backend.streamsOpened(), 1);
        // Waits for the sound to end, so that no stream is still playing when the local backend
        // goes away.
        QTRY_COMPARE_WITH_TIMEOUT(backend.openStreamCount(), 0, 10000);
    }

    void everyBuiltInSoundIsReadableAudibleAndUnclipped_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file : {"message.wav", "new-visitor-alert.wav", "operator-call.wav", "system-message.wav",
                                 "visitor-call.wav", "operator-online.wav", "operator-offline.wav",
                                 "operator-away.wav", "not-online-alarm.wav", "unstable-channel-alarm.wav"})
            QTest::newRow(file) << QString(file);
    }

    void everyBuiltInSoundIsReadableAudibleAndUnclipped()
    {
        using namespace tst_notification_sound_player;
        QFETCH(QString, file);
        qint64 durationMs = 0;
        const double peak = peakOfFile(NotificationSoundPlayer::soundFilePath(file), &durationMs);
        // The upper limit is 3 dB below full scale, about 0.708. The -1 that peakOfFile gives for
        // another format fails the lower limit.
        QVERIFY2(peak > 0.5 && peak <= std::pow(10.0, -3.0 / 20), qPrintable(QString::number(peak)));
        QVERIFY(durationMs >= 200 && durationMs <= 3000);
        if (file.endsWith("alarm.wav"))
            QVERIFY(durationMs >= 1500);
    }

    void everyBuiltInSoundPlaysInFull()
    {
        using namespace tst_notification_sound_player;
        FakeAudioBackend backend;
        QList<qint64> durations;
        // Read from the folder and not from a list, so a new wave file is covered without being
        // named here. The tens in this test then have to change with it.
        const QStringList files = QDir(AppDirs::instance().soundDir()).entryList({"*.wav"});
        QCOMPARE(files.size(), 10);
        for (const QString& file : files) {
            qint64 durationMs = 0;
            qint64 soundingMs = 0;
            peakOfFile(NotificationSoundPlayer::soundFilePath(file), &durationMs, &soundingMs);
            // Keeps the time the file sounds and not its full length, because silence at its start
            // or end cannot be told from silence in the stream.
            durations.append(soundingMs);
            // All ten are started without waiting for one another, so their streams overlap.
            SoundEffectPlayer::play(NotificationSoundPlayer::soundFilePath(file), MediaDeviceInfo(), 1.0);
        }
        QTRY_COMPARE(backend.streamsOpened(), 10);
        QTRY_COMPARE_WITH_TIMEOUT(backend.openStreamCount(), 0, 10000);
        // Each stream sounded for as long as one of the files sounds, audibly
        // and below full scale (a moment's underrun on a busy machine only
        // softens a few milliseconds).
        QList<qint64> played;
        for (const FakeAudioBackend::Stream& stream : backend.streams()) {
            const float peak = test_waves::peakOfFloats(stream.played);
            // File peaks between 0.5 and 0.708 reach each channel at about 0.35 to 0.5, so the
            // lower limit leaves some room.
            QVERIFY2(peak > 0.3f && peak < 0.99f, qPrintable(QString::number(peak)));
            // Streams are counted in frames at 48000 a second and files in samples at 44100, so
            // both are compared in milliseconds: 24000 frames are 500 ms.
            played.append(qint64(test_waves::framesAbove(stream.played, 0.001f)) * 1000 / 48000);
        }
        // Nothing ties a stream to its file, so both lists are sorted and compared rank by rank.
        std::sort(durations.begin(), durations.end());
        std::sort(played.begin(), played.end());
        // Allows 10 ms plus 5 %, so a sound of 1500 ms may be off by up to 85 ms.
        for (int i = 0; i < 10; ++i)
            QVERIFY2(qAbs(played.at(i) - durations.at(i)) <= 10 + durations.at(i) / 20,
                     qPrintable(QString("%1 ms of %2 ms").arg(played.at(i)).arg(durations.at(i))));
    }
};

OC_TEST_MAIN(TestNotificationSoundPlayer)
#include "tst_NotificationSoundPlayer.moc"
