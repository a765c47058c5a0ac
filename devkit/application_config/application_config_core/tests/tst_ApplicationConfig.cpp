/*
 * Tests ApplicationConfig against a temporary settings store that is made anew before each test.
 * Many tests put keys into the store, build a configuration, act on it and then compare the
 * profile list, the stored keys and the announcements. AnnouncementLog turns the signals into text
 * lines, so that one comparison checks both which came and in what order. Saved sections are
 * announced from the event loop, so a test that expects or rules out such a signal has to let the
 * loop run first.
 */
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"

#include "EventLoopTurn.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "RefusedProfileNames.h"
#include "TemporarySettingsStore.h"
#include "TestSections.h"

#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

// Every announcement of a configuration, as "signal:profile" lines in order.
class AnnouncementLog : public QObject
{
public:
    // The log is the receiver of its connections, so they end with it. Profile names are read when
    // a signal arrives, which means that a deferred update shows the name the profile has by then.
    explicit AnnouncementLog(ApplicationConfig* config)
    {
        connect(config, &ApplicationConfig::profileCreated, this,
                [this](Profile* p) { m_lines.append("created:" + p->profileName()); });
        connect(config, &ApplicationConfig::profileDeleted, this,
                [this](Profile* p) { m_lines.append("deleted:" + p->profileName()); });
        connect(config, &ApplicationConfig::profileNameChanged, this, [this](const ProfileNameChangedEvent& e) {
            m_lines.append("renamed:" + e.oldProfileName() + ">" + e.profile()->profileName());
        });
        // The bool is formatted as a number, so switching "work" off gives "active:work=0".
        connect(config, &ApplicationConfig::profileActiveChanged, this, [this](Profile* p) {
            m_lines.append(QString("active:%1=%2").arg(p->profileName()).arg(p->isActive()));
        });
        connect(config, &ApplicationConfig::profileUpdated, this,
                [this](const ProfileUpdatedEvent& e) { m_lines.append("updated:" + e.profile()->profileName()); });
        connect(config, &ApplicationConfig::configUpdated, this, [this] { m_lines.append("config"); });
        connect(config, &ApplicationConfig::showOptionsWidgetRequested, this,
                [this](Profile* p, const QString& page) { m_lines.append("options:" + p->profileName() + ":" + page); });
    }

    const QStringList& lines() const { return m_lines; }
    // Empties the log as it returns the lines, so the next comparison covers only what comes
    // later.
    QStringList takeLines() { return std::exchange(m_lines, {}); }

private:
    QStringList m_lines;
};

class TestApplicationConfig : public QObject
{
    Q_OBJECT

private:
    // A configuration with the test sections registered, as the program registers its own.
    std::unique_ptr<ApplicationConfig> makeConfig()
    {
        auto config = std::make_unique<ApplicationConfig>(nullptr);
        config->registerCommonConfigSections(ConfigSections({new FlagSection}));
        // With an empty store this step creates and stores the profile "default", before a test
        // can attach its log; the logs therefore start without a "created:default" line.
        config->registerProfileConfigSections(ConfigSections({new NumberSection, new TreeSection}));
        return config;
    }

    static QStringList names(const QList<Profile*>& profiles)
    {
        QStringList names;
        for (const Profile* profile : profiles)
            names.append(profile->profileName());
        return names;
    }

    // Lives from init to cleanup and so outlasts the configurations, which are local to the tests.
    std::unique_ptr<TemporarySettingsStore> m_store;

private slots:
    void init() { m_store = std::make_unique<TemporarySettingsStore>(); }

    void cleanup()
    {
        // Profiles deleted later go before the next test.
        QVERIFY(runEventLoopTurn());
        m_store.reset();
    }

    // Registering the common sections reads defaults and writes nothing. The profile sections are
    // what brings the profile "default" into being, announced once and stored.
    void anEmptyStoreGetsTheProfileDefault()
    {
        ApplicationConfig config(nullptr);
        QSignalSpy created(&config, &ApplicationConfig::profileCreated);
        config.registerCommonConfigSections(ConfigSections({new FlagSection}));
        QCOMPARE(FlagSection::getFrom(&config), FlagSection::getDefault());
        QVERIFY(m_store->keys().isEmpty());

        config.registerProfileConfigSections(ConfigSections({new NumberSection, new TreeSection}));
        QCOMPARE(names(config.profiles()), QStringList{"default"});
        QCOMPARE(created.count(), 1);
        // The new profile is stored in full although its values are all defaults; the empty list
        // shows up as its Size key.
        QCOMPARE(m_store->keys("profile"), QStringList({"default/isActive", "default/numbers/m_number", "default/numbers/m_text", "default/tree/m_items/Size"}));
        QCOMPARE(m_store->value("profile/default/isActive").toString(), QString("true"));
        QCOMPARE(ApplicationConfig::global(), &config);
    }

    void storedProfilesAreReadInKeyOrderWithoutWriting()
    {
        m_store->setValue("profile/B/isActive", "false");
        m_store->setValue("profile/A/numbers/m_number", "2");
        // One key that belongs to no registered section is enough to make "x" a profile.
        m_store->setValue("profile/x/UiPrefs/geometry", "1");
        const QStringList keys = m_store->keys();
        ApplicationConfig config(nullptr);
        QSignalSpy created(&config, &ApplicationConfig::profileCreated);
        config.registerProfileConfigSections(ConfigSections({new NumberSection}));
        QCOMPARE(names(config.profiles()), QStringList({"A", "B", "x"}));
        // The lookup ignores case: "a" finds the profile "A".
        QCOMPARE(NumberSection::getFrom(config.findProfile("a")).m_number, 2);
        QVERIFY(!config.findProfile("B")->isActive());
        // Profiles found in the store are not announced as created, and options they lack, such as
        // isActive of "A", are not filled in there.
        QCOMPARE(created.count(), 0);
        QCOMPARE(m_store->keys(), keys);
    }

    void storedNamesThatActAsPathsAreSkipped()
    {
        m_store->setValue("profile/../isActive", "true");
        m_store->setValue("profile/ok/isActive", "true");
        MessageCapture capture;
        const auto config = makeConfig();
        // The name ".." is passed over while its neighbour is still read. As one profile was
        // found, no "default" is added.
        QCOMPARE(names(config->profiles()), QStringList{"ok"});
    }

    void creatingProfiles()
    {
        const auto config = makeConfig();
        AnnouncementLog log(config.get());
        // Differs from "default" only in case, so the existing profile comes back and nothing is
        // announced.
        Profile* existing = config->createProfile("DEFAULT");
        QCOMPARE(existing, config->profiles().first());
        QCOMPARE(log.takeLines(), QStringList());

        Profile* work = config->createProfile("Work");
        QVERIFY(work != nullptr);
        QCOMPARE(names(config->profiles()), QStringList({"default", "Work"}));
        QCOMPARE(log.takeLines(), QStringList{"created:Work"});
        QCOMPARE(m_store->value("profile/Work/isActive").toString(), QString("true"));
        // 7 is the default of NumberSection: a new profile's sections are written at its creation,
        // not at their first save.
        QCOMPARE(m_store->value("profile/Work/numbers/m_number").toString(), QString("7"));
    }

    void namesThatWouldActAsKeyPathsAreRefused_data()
    {
        addRefusedProfileNameRows();
    }

    // Runs create, rename and delete once for each row. The three refusals give three messages and
    // leave the profiles, the stored keys and the log as they were.
    void namesThatWouldActAsKeyPathsAreRefused()
    {
        QFETCH(QString, name);
        const auto config = makeConfig();
        AnnouncementLog log(config.get());
        const QStringList keys = m_store->keys();
        MessageCapture capture;
        QCOMPARE(config->createProfile(name), nullptr);
        QVERIFY(!config->renameProfile("default", name));
        QVERIFY(!config->deleteProfile(name));
        QCOMPARE(names(config->profiles()), QStringList{"default"});
        QCOMPARE(m_store->keys(), keys);
        QCOMPARE(log.takeLines(), QStringList());
        QCOMPARE(capture.messages().size(), 3);
        // The first message belongs to createProfile and has to contain the reason that
        // profileNameProblem gives for this name.
        QVERIFY(capture.texts().first().contains(Profile::profileNameProblem(name)));
    }

    void renamingProfiles()
    {
        const auto config = makeConfig();
        Profile* work = config->createProfile("work");
        config->createProfile("home");
        AnnouncementLog log(config.get());

        // Names are compared without regard to case, so "Work" collides with the profile's own
        // name and, below, "HOME" with the other profile.
        QVERIFY(!config->renameProfile("work", "Work"));
        QVERIFY(!config->renameProfile("work", "HOME"));
        QVERIFY(!config->renameProfile("nobody", "office"));
        // This group appears after the profiles were read, so no profile has the name. The rename
        // is refused all the same, which keeps the keys of "work" from mixing with those already
        // there.
        m_store->setValue("profile/stray/UiPrefs/x", "1");
        QVERIFY(!config->renameProfile("work", "stray"));
        QCOMPARE(log.takeLines(), QStringList());

        // No section owns this key. Finding it below "office" later shows that a rename carries
        // the whole group along and does not just write the sections under the new name.
        m_store->setValue("profile/work/UiPrefs/geometry", "1");
        QVERIFY(config->renameProfile("WORK", "office"));
        // The same Profile object takes the new name, so pointers to it stay usable, and it keeps
        // its place between the other two.
        QCOMPARE(work->profileName(), QString("office"));
        QCOMPARE(names(config->profiles()), QStringList({"default", "office", "home"}));
        QCOMPARE(log.takeLines(), QStringList{"renamed:work>office"});
        QCOMPARE(m_store->keys("profile/work"), QStringList());
        QCOMPARE(m_store->value("profile/office/UiPrefs/geometry").toString(), QString("1"));
    }

    void deletingProfiles()
    {
        const auto config = makeConfig();
        AnnouncementLog log(config.get());
        MessageCapture capture;
        // "default" is the only profile at this point; the refusal leaves it in the list and its
        // keys in the store.
        QVERIFY(!config->deleteProfile("default"));
        QCOMPARE(names(config->profiles()), QStringList{"default"});
        QVERIFY(m_store->contains("profile/default/isActive"));

        Profile* work = config->createProfile("work");
        m_store->setValue("profile/stray/isActive", "true");
        // Neither name has a profile, so both calls return false, yet the stored group of "stray"
        // is removed.
        QVERIFY(!config->deleteProfile("nobody"));
        QVERIFY(!config->deleteProfile("stray"));
        // Counts the three refused deletions so far: "default", "nobody" and "stray".
        QCOMPARE(capture.messages().size(), 3);
        QVERIFY(!m_store->contains("profile/stray/isActive"));

        QPointer<Profile> alive(work);
        bool aliveWhenAnnounced = false;
        // Records the state at the moment of the signal: the profile must already be out of the
        // list while its object still exists, so that receivers can use the pointer.
        connect(config.get(), &ApplicationConfig::profileDeleted, this, [&](Profile* p) {
            aliveWhenAnnounced = alive != nullptr && !config->profiles().contains(p);
        });
        m_store->setValue("profile/work/UiPrefs/geometry", "1");
        QVERIFY(config->deleteProfile("WORK"));
        QVERIFY(aliveWhenAnnounced);
        QCOMPARE(names(config->profiles()), QStringList{"default"});
        QCOMPARE(m_store->keys("profile/work"), QStringList());
        // The object outlives the call that deleted it and goes once the event loop runs, which
        // the next line waits for.
        QVERIFY(alive != nullptr);
        QTRY_VERIFY(alive == nullptr);
        QCOMPARE(log.takeLines(), QStringList({"created:work", "deleted:work"}));
    }

    void deletingANameWithoutAProfileRemovesItsStoredGroup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("group with keys below") << "stray"
                                               << QStringList{"profile/stray/isActive", "profile/stray/numbers/m_number",
                                                              "profile/stray/UiPrefs/MainWindowImpl/geometry"};
        // Nothing lies directly below "stray" here, only a subgroup, so a look at direct keys
        // alone would miss the group.
        QTest::newRow("only keys further below") << "stray" << QStringList{"profile/stray/UiPrefs/MainWindowImpl/geometry"};
        QTest::newRow("nothing stored") << "nobody" << QStringList();
    }

    void deletingANameWithoutAProfileRemovesItsStoredGroup()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, stored);
        auto config = makeConfig();
        config->createProfile("work");
        // The reference state, taken with "default" and "work" stored but before the stray keys
        // are added.
        const QStringList kept = m_store->keys();
        // Written after the profiles were read, as a late write for a
        // profile that is gone leaves it.
        for (const QString& key : stored)
            m_store->setValue(key, "1");
        AnnouncementLog log(config.get());
        MessageCapture capture;
        // False says that no profile was deleted; it does not say that the store stayed unchanged.
        QVERIFY(!config->deleteProfile(name));
        // Equality shows two things at once: the stray group is gone, and the groups of "default"
        // and "work" are untouched.
        QCOMPARE(m_store->keys(), kept);
        QCOMPARE(log.takeLines(), QStringList());
        QCOMPARE(names(config->profiles()), QStringList({"default", "work"}));

        // The next start finds no profile of that name.
        config.reset();
        // Without the reset above, the second configuration would be built while the first still
        // existed.
        config = makeConfig();
        QCOMPARE(names(config->profiles()), QStringList({"default", "work"}));
    }

    void aDeletedProfileIsNotAnnouncedAnyMore()
    {
        const auto config = makeConfig();
        Profile* work = config->createProfile("work");
        AnnouncementLog log(config.get());
        int directUpdates = 0;
        // The log hears only what the configuration passes on, so the profile's own signal is
        // counted as well.
        connect(work, &Profile::profileUpdated, this, [&directUpdates] { ++directUpdates; });
        NumberSection number;
        number.m_number = 3;
        // Queues an update that is still waiting when the profile is deleted on the next line; it
        // must never be delivered.
        number.saveTo(work);
        QVERIFY(config->deleteProfile("work"));
        // A late save by a view of the deleted profile writes nothing back.
        MessageCapture capture;
        number.m_number = 4;
        number.saveTo(work);
        work->setActive(false);
        // The late save and setActive give one message each.
        QCOMPARE(capture.texts(), QStringList(2, "Deleted profile not written: \"work\""));
        QVERIFY(runEventLoopTurn());
        QVERIFY(runEventLoopTurn());
        QCOMPARE(directUpdates, 0);
        // setActive still changes the flag of the deleted profile and announces it; what is
        // refused is the write to the store. The queued update is missing from the log.
        QCOMPARE(log.takeLines(), QStringList({"deleted:work", "active:work=0"}));
        QCOMPARE(m_store->keys("profile/work"), QStringList());
    }

    void announcementsComeInOrder()
    {
        const auto config = makeConfig();
        AnnouncementLog log(config.get());
        Profile* work = config->createProfile("work");
        work->setActive(false);
        NumberSection number;
        number.m_number = 1;
        number.saveTo(work);
        work->showOptionsWidget("Page");
        config->renameProfile("work", "office");
        // The save was made before the options request and the rename, but its line comes last
        // because it waits for the event loop. By then the profile has its new name, hence
        // "updated:office" and not "updated:work".
        QTRY_COMPARE(log.lines(), QStringList({"created:work", "active:work=0", "options:work:Page", "renamed:work>office", "updated:office"}));
        log.takeLines();
        FlagSection flag;
        flag.m_flag = true;
        flag.saveTo(config.get());
        config->deleteProfile("office");
        // Again the save came first, but "config" waits for the event loop while the deletion is
        // announced at once.
        QTRY_COMPARE(log.lines(), QStringList({"deleted:office", "config"}));
    }

    void registeringMoreSectionTypes()
    {
        m_store->setValue("profile/default/isActive", "true");
        m_store->setValue("profile/default/flags/m_flag", "TRUE");
        m_store->setValue("profile/other/isActive", "false");
        const auto config = makeConfig();
        AnnouncementLog log(config.get());

        // makeConfig has already registered this type, so nothing changes and nothing is
        // announced.
        config->registerProfileConfigSection(NumberSection());
        QCOMPARE(log.takeLines(), QStringList());

        // A new type makes the profiles read their section for it. "default" finds the stored
        // TRUE, which differs from the section's default, and is announced; "other" has no such
        // key, gets false and stays silent.
        config->registerProfileConfigSection(FlagSection());
        // No event loop turn lies in between, so this update is announced directly, unlike that of
        // a save.
        QCOMPARE(log.takeLines(), QStringList{"updated:default"});
        QCOMPARE(FlagSection::getFrom(config->findProfile("default")).m_flag, true);
        QCOMPARE(FlagSection::getFrom(config->findProfile("other")).m_flag, false);
    }

    void aProfileGoneFromTheStoreLeavesAtTheNextReading()
    {
        const auto config = makeConfig();
        config->createProfile("work");
        AnnouncementLog log(config.get());
        // Changes the store behind the configuration's back. Registering a further section type
        // then makes it read the profiles again.
        m_store->clear();
        m_store->setValue("profile/fresh/isActive", "true");
        config->registerProfileConfigSection(FlagSection());
        QCOMPARE(names(config->profiles()), QStringList{"fresh"});
        // The vanished profiles are announced as deleted, whereas "fresh" comes from the store and
        // so has no "created" line.
        QCOMPARE(log.takeLines(), QStringList({"deleted:default", "deleted:work"}));
    }

    void aStoreWithoutProfilesKeepsTheDefaultMadeAgain()
    {
        const auto config = makeConfig();
        // Kept to tell the old object from its successor of the same name and to see when it is
        // destroyed.
        QPointer<Profile> oldDefault = config->findProfile("default");
        config->createProfile("work");
        AnnouncementLog log(config.get());
        m_store->clear();
        config->registerProfileConfigSection(FlagSection());
        QCOMPARE(names(config->profiles()), QStringList{"default"});
        QVERIFY(config->findProfile("default") != oldDefault);
        // The new default is created before the old profiles are announced as deleted, so the two
        // "default" lines stand for two different objects.
        QCOMPARE(log.takeLines(), QStringList({"created:default", "deleted:default", "deleted:work"}));
        // The group of the new default profile stays, that of the other goes.
        QCOMPARE(m_store->value("profile/default/isActive").toString(), QString("true"));
        QCOMPARE(m_store->keys("profile/work"), QStringList());
        QVERIFY(runEventLoopTurn());
        QVERIFY(oldDefault.isNull());
    }

    void commonSections()
    {
        // Common sections lie below "common_configs", followed by the section's sub-key.
        m_store->setValue("common_configs/flags/m_flag", "TRUE");
        const auto config = makeConfig();
        QCOMPARE(FlagSection::getFrom(config.get()).m_flag, true);
        QSignalSpy updated(config.get(), &ApplicationConfig::configUpdated);

        // Saving a section back unchanged must not announce anything. The turn of the event loop
        // gives a wrongly queued signal the chance to arrive before the count.
        FlagSection::getFrom(config.get()).saveTo(config.get());
        QVERIFY(runEventLoopTurn());
        QCOMPARE(updated.count(), 0);

        // A fresh section has m_flag false, so the first save also switches off the stored TRUE.
        FlagSection flag;
        flag.m_proxyPassword = "first";
        flag.saveTo(config.get());
        QCOMPARE(m_store->value("common_configs/flags/m_flag").toString(), QString("FALSE"));
        flag.m_proxyPassword = "second";
        flag.saveTo(config.get());
        QCOMPARE(m_store->value("common_configs/flags/m_proxyPassword").toString(), QString("second"));
        // Both saves are in the store by now, but their signals still wait for the event loop.
        QCOMPARE(updated.count(), 0);

        QTRY_COMPARE(updated.count(), 2);
        // Each event keeps the sections from before its own save: the first still has m_flag true,
        // the second the password "first".
        const auto first = updated.at(0).at(0).value<ConfigUpdatedEvent>();
        const auto second = updated.at(1).at(0).value<ConfigUpdatedEvent>();
        QCOMPARE(first.applicationConfig(), config.get());
        QCOMPARE(FlagSection::getFrom(first.oldConfigSections()).m_flag, true);
        QCOMPARE(FlagSection::getFrom(second.oldConfigSections()).m_proxyPassword, QString("first"));
        // The new sections reflect the configuration's current state, so even the first event
        // shows "second" after both saves.
        QCOMPARE(FlagSection::getFrom(first.newConfigSections()).m_proxyPassword, QString("second"));
    }

    void aDestroyedConfigurationAnnouncesNothingLater()
    {
        auto config = makeConfig();
        FlagSection flag;
        flag.m_flag = true;
        flag.saveTo(config.get());
        // Destroys the configuration while the announcement of the save is still queued; the turns
        // that follow let the emitter run without it.
        config.reset();
        QVERIFY(runEventLoopTurn());
        QVERIFY(runEventLoopTurn());
        // A new root may follow the old one.
        const auto next = makeConfig();
        // The save reached the store before the configuration went, so the next one reads the flag
        // as true; only the announcement was dropped.
        QCOMPARE(FlagSection::getFrom(next.get()).m_flag, true);
    }

    void restartFlag()
    {
        const auto config = makeConfig();
        QVERIFY(!config->isAppRestartRequired());
        config->setAppRestartRequired(true);
        QVERIFY(config->isAppRestartRequired());
    }
};

OC_TEST_GUILESS_MAIN(TestApplicationConfig)
#include "tst_ApplicationConfig.moc"
