/*
 * Checks how a Profile reads its sections and active flag from the settings store, writes them
 * back and announces changes through signals. A new temporary store is made before each test
 * function or data row and dropped after it, so no test sees keys left by another. The tests
 * typically change a section or call a setter, then compare the raw keys below the profile's group
 * with the signals a spy recorded. Saves announce their change only when the event loop turns,
 * while loadConfigSections announces before it returns, so a test has to know which of the two it
 * is counting.
 */
#include "application_config_core/Profile.h"

#include "EventLoopTurn.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "RefusedProfileNames.h"
#include "TemporarySettingsStore.h"
#include "TestSections.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestProfile : public QObject
{
    Q_OBJECT

private:
    // Makes new section objects on each call, so a test that calls it twice compares sections by
    // value and not by identity.
    static ConfigSections defaults() { return ConfigSections({new NumberSection, new FlagSection}); }

    // A pointer, so that init and cleanup can replace the store around each data row; a plain
    // member would live as long as the test class.
    std::unique_ptr<TemporarySettingsStore> m_store;

private slots:
    void init() { m_store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { m_store.reset(); }

    void constructionReadsTheStoreAndWritesNothing()
    {
        // Only one value of the section is stored: m_number must become 3 while m_text falls back
        // to its default.
        m_store->setValue("profile/p/numbers/m_number", "3");
        const Profile profile("p", defaults());
        QCOMPARE(NumberSection::getFrom(&profile).m_number, 3);
        QCOMPARE(NumberSection::getFrom(&profile).m_text, QString("seven"));
        QCOMPARE(FlagSection::getFrom(&profile), FlagSection::getDefault());
        QVERIFY(profile.isActive());
        // The seeded key is still alone, so defaults used for missing values were not written
        // back.
        QCOMPARE(m_store->keys(), QStringList{"profile/p/numbers/m_number"});
    }

    void activeFlagTexts_data()
    {
        // A QVariant column lets an invalid value stand for a key that is not in the store.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("active");
        // Blanks around the text and letter case are ignored, but a present text other than true,
        // such as yes, reads as inactive.
        QTest::newRow("TRUE with blanks") << QVariant(" TRUE ") << true;
        QTest::newRow("true") << QVariant("true") << true;
        QTest::newRow("yes") << QVariant("yes") << false;
        QTest::newRow("0") << QVariant("0") << false;
        QTest::newRow("false") << QVariant("false") << false;
        // A missing key means active, unlike a key with an unknown text.
        QTest::newRow("missing") << QVariant() << true;
    }

    void activeFlagTexts()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, active);
        if (stored.isValid())
            m_store->setValue("profile/p/isActive", stored);
        QCOMPARE(Profile("p", defaults()).isActive(), active);
    }

    void equalSectionsWriteAndAnnounceNothing()
    {
        Profile profile("p", defaults());
        QSignalSpy updated(&profile, &Profile::profileUpdated);
        NumberSection::getDefault().saveTo(&profile);
        // The whole set is passed as newly made objects with equal values, so a comparison by
        // identity would fail this test.
        profile.setConfigSections(defaults());
        // Saves are announced late, so a count of zero proves something only after the loop has
        // run.
        QVERIFY(runEventLoopTurn());
        QCOMPARE(updated.count(), 0);
        QVERIFY(m_store->keys().isEmpty());
    }

    void changesAreWrittenAtOnceAndAnnouncedLaterInOrder()
    {
        Profile profile("p", defaults());
        // Seeded after construction, so the profile does not know this key; its absence later
        // shows that a save replaces the group and does not merge into it.
        m_store->setValue("profile/p/flags/foreign", "kept");
        QSignalSpy updated(&profile, &Profile::profileUpdated);

        NumberSection number = NumberSection::getFrom(&profile);
        number.m_number = 1;
        number.saveTo(&profile);
        FlagSection flag = FlagSection::getFrom(&profile);
        flag.m_flag = true;
        flag.saveTo(&profile);

        // Written at once; only the changed section's group was replaced, once
        // for each save.
        QCOMPARE(m_store->value("profile/p/numbers/m_number").toString(), QString("1"));
        // Section flags are stored in upper case, while the profile's own isActive key is in lower
        // case, as activeFlagChanges expects.
        QCOMPARE(m_store->value("profile/p/flags/m_flag").toString(), QString("TRUE"));
        QVERIFY(!m_store->contains("profile/p/flags/foreign"));
        // The event loop has not run since the saves, so both announcements are still pending
        // although the store is up to date.
        QCOMPARE(updated.count(), 0);

        // Runs the event loop until both announcements are in or the wait times out. Two saves
        // give two events; they are not merged.
        QTRY_COMPARE(updated.count(), 2);
        const auto first = updated.at(0).at(0).value<ProfileUpdatedEvent>();
        const auto second = updated.at(1).at(0).value<ProfileUpdatedEvent>();
        QCOMPARE(first.profile(), &profile);
        // The old sections are those before the event's own save: m_number goes from 7 to 1 in the
        // first save, so the second event already has 1 as its old value.
        QCOMPARE(NumberSection::getFrom(first.oldConfigSections()).m_number, 7);
        QCOMPARE(FlagSection::getFrom(first.oldConfigSections()).m_flag, false);
        QCOMPARE(NumberSection::getFrom(second.oldConfigSections()).m_number, 1);
        QCOMPARE(FlagSection::getFrom(second.oldConfigSections()).m_flag, false);
        // Both events show the state after both saves. The first one therefore has m_flag true,
        // though only the second save set it, and a receiver must not take its old and new
        // sections as the effect of one save.
        QVERIFY(first.newConfigSections() == profile.configSections());
        QVERIFY(second.newConfigSections() == profile.configSections());
        QCOMPARE(FlagSection::getFrom(first.newConfigSections()).m_flag, true);
    }

    void onlyChangedSectionsAreRewritten()
    {
        Profile profile("p", defaults());
        // Writes every group first, so the foreign key joins an existing flags group that the save
        // of the number section must leave alone.
        profile.save();
        m_store->setValue("profile/p/flags/foreign", "kept");
        NumberSection number;
        number.m_text = "changed";
        number.saveTo(&profile);
        QVERIFY(m_store->contains("profile/p/flags/foreign"));
        QCOMPARE(m_store->value("profile/p/numbers/m_text").toString(), QString("changed"));
    }

    void activeFlagChanges()
    {
        Profile profile("p", defaults());
        QSignalSpy activeChanged(&profile, &Profile::activeChanged);
        profile.setActive(false);
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(m_store->value("profile/p/isActive").toString(), QString("false"));
        // The store started empty, so this 7 shows that setActive writes the sections together
        // with the flag.
        QCOMPARE(m_store->value("profile/p/numbers/m_number").toString(), QString("7"));
        profile.setActive(false);
        // Setting the state the profile already has emits nothing.
        QCOMPARE(activeChanged.count(), 1);
        profile.setActive(true);
        QCOMPARE(m_store->value("profile/p/isActive").toString(), QString("true"));
        QCOMPARE(activeChanged.count(), 2);
    }

    void renaming()
    {
        Profile profile("work", defaults());
        profile.save();
        // Keys of others in the group: the windows' layout, a section of a
        // type registered later, and a stale value of a section the profile holds.
        m_store->setValue("profile/work/UiPrefs/geometry", "1");
        m_store->setValue("profile/work/later/m_words/a", "x");
        // The profile still holds 7, so the 99 must not travel to the new name.
        m_store->setValue("profile/work/numbers/m_number", "99");
        m_store->setValue("profile/home/isActive", "true");
        QSignalSpy renamed(&profile, &Profile::profileNameChanged);

        QVERIFY(!profile.setProfileName("work"));
        // No Profile object named home exists here, so the refusal rests on the stored key alone.
        QVERIFY(!profile.setProfileName("home"));
        QCOMPARE(profile.profileName(), QString("work"));
        QCOMPARE(renamed.count(), 0);

        QVERIFY(profile.setProfileName("office"));
        QCOMPARE(profile.profileName(), QString("office"));
        // The whole group moves: nothing stays below the old name, and keys the profile does not
        // know go along.
        QCOMPARE(m_store->keys("profile/work"), QStringList());
        QCOMPARE(m_store->keys("profile/office"), QStringList({"UiPrefs/geometry", "flags/m_flag", "flags/m_proxyPassword", "isActive", "later/m_words/a", "numbers/m_number", "numbers/m_text"}));
        QCOMPARE(m_store->value("profile/office/UiPrefs/geometry").toString(), QString("1"));
        QCOMPARE(m_store->value("profile/office/later/m_words/a").toString(), QString("x"));
        // The profile's own sections are written as it holds them.
        QCOMPARE(m_store->value("profile/office/numbers/m_number").toString(), QString("7"));
        QCOMPARE(renamed.count(), 1);
        const auto event = renamed.at(0).at(0).value<ProfileNameChangedEvent>();
        QCOMPARE(event.profile(), &profile);
        QCOMPARE(event.oldProfileName(), QString("work"));
    }

    void namesThatWouldActAsKeyPathsAreRefused_data()
    {
        // The shared helper has to declare the column called name, which the test fetches.
        addRefusedProfileNameRows();
    }

    void namesThatWouldActAsKeyPathsAreRefused()
    {
        QFETCH(QString, name);
        QVERIFY(!Profile::profileNameProblem(name).isEmpty());
        Profile profile("p", defaults());
        profile.save();
        // Taken before the refused rename, so the comparison below notices keys that were moved,
        // added or lost.
        const QStringList keys = m_store->keys();
        // Starts after the setup, so the single message counted below comes from the refusal.
        MessageCapture capture;
        QVERIFY(!profile.setProfileName(name));
        QCOMPARE(profile.profileName(), QString("p"));
        QCOMPARE(m_store->keys(), keys);
        QCOMPARE(capture.messages().size(), 1);
        QCOMPARE(capture.messages().first().type, QtWarningMsg);
    }

    void usableNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blank inside") << "Work 2";
        QTest::newRow("letters with diacritics") << "Zoë";
        QTest::newRow("dots inside") << "a.b";
        // Dots are accepted inside a name and, when there are three, even as the whole name.
        QTest::newRow("three dots") << "...";
    }

    void usableNames()
    {
        QFETCH(QString, name);
        QCOMPARE(Profile::profileNameProblem(name), QString());
        Profile profile("p", defaults());
        QVERIFY(profile.setProfileName(name));
        QCOMPARE(Profile(name, defaults()).configSections(), defaults());
        // Missing keys read as defaults too, so this raw key is what shows that values went below
        // the new name. The profile was not saved before, so the rename itself wrote it.
        QCOMPARE(m_store->value("profile/" + name + "/isActive").toString(), QString("true"));
    }

    void emptyNameWritesNothingButAnnounces()
    {
        Profile profile("", defaults());
        QSignalSpy updated(&profile, &Profile::profileUpdated);
        MessageCapture capture;
        NumberSection number;
        number.m_number = 2;
        number.saveTo(&profile);
        profile.save();
        // One message for each attempted write, the first from saveTo and the second from save.
        QCOMPARE(capture.texts(), QStringList({"m_profileName.isEmpty()", "m_profileName.isEmpty()"}));
        QVERIFY(m_store->keys().isEmpty());
        // The section still changes in memory, so its change is announced although nothing reached
        // the store.
        QTRY_COMPARE(updated.count(), 1);
    }

    void aLaterSectionTypeIsAnnouncedAtOnce()
    {
        // A list is stored as a Size key and one key per index from zero, so these two keys make a
        // list of one entry.
        m_store->setValue("profile/p/tree/m_items/Size", "1");
        m_store->setValue("profile/p/tree/m_items/0", "stored");
        Profile profile("p", defaults());
        QSignalSpy updated(&profile, &Profile::profileUpdated);
        profile.loadConfigSections(ConfigSections({new TreeSection}));
        // Counted without a turn of the event loop: the signal must come before loadConfigSections
        // returns.
        QCOMPARE(updated.count(), 1);
        const auto event = updated.at(0).at(0).value<ProfileUpdatedEvent>();
        // The old sections answer with the type's default, so a receiver can compare old and new
        // without treating the added type specially.
        QCOMPARE(TreeSection::getFrom(event.oldConfigSections()), TreeSection::getDefault());
        QCOMPARE(TreeSection::getFrom(&profile).m_items, QStringList{"stored"});
        // The two sections from defaults() stay, and the loaded one joins them.
        QCOMPARE(profile.configSections().configSections().size(), 3);

        // A type without stored values changes nothing and announces nothing.
        m_store->clear();
        Profile quiet("q", defaults());
        QSignalSpy quietUpdated(&quiet, &Profile::profileUpdated);
        quiet.loadConfigSections(ConfigSections({new TreeSection}));
        QCOMPARE(quietUpdated.count(), 0);
    }

    void aDestroyedProfileHearsNothingLater()
    {
        // On the heap, so that it can be deleted while the announcement of its save is still
        // pending.
        auto* profile = new Profile("p", defaults());
        int announcements = 0;
        // Outlives the profile, so silence is due to the profile's end and not to a receiver that
        // is gone.
        QObject receiver;
        connect(profile, &Profile::profileUpdated, &receiver, [&announcements] { ++announcements; });
        NumberSection number;
        number.m_number = 2;
        number.saveTo(profile);
        delete profile;
        QVERIFY(runEventLoopTurn());
        // A second turn catches anything that the first one might have queued.
        QVERIFY(runEventLoopTurn());
        QCOMPARE(announcements, 0);
    }

    void showOptionsWidgetAsksWithTheProfile()
    {
        Profile profile("p", defaults());
        QSignalSpy requested(&profile, &Profile::showOptionsWidgetRequested);
        profile.showOptionsWidget("spell_checker_impl::SpellCheckerOptionsPage");
        // Without an argument the page name arrives as an empty string.
        profile.showOptionsWidget();
        QCOMPARE(requested.count(), 2);
        QCOMPARE(requested.at(0).at(0).value<Profile*>(), &profile);
        QCOMPARE(requested.at(0).at(1).toString(), QString("spell_checker_impl::SpellCheckerOptionsPage"));
        QCOMPARE(requested.at(1).at(1).toString(), QString());
    }

    void jsonFormWithoutSecrets()
    {
        Profile profile("p", defaults());
        FlagSection flag;
        flag.m_proxyPassword = "secret";
        flag.saveTo(&profile);
        profile.setActive(false);
        const QJsonObject json = profile.toJson();
        QCOMPARE(json.value("profileName").toString(), QString("p"));
        // The fallback is true, so a missing key fails the comparison instead of passing as
        // inactive.
        QCOMPARE(json.value("isActive").toBool(true), false);
        QCOMPARE(json.value("configSections").toArray().size(), 2);
        QVERIFY(!QString::fromUtf8(QJsonDocument(json).toJson()).contains("secret"));
        // The key is searched for as well as the value, so an entry with an emptied or scrambled
        // password would fail too.
        QVERIFY(!QString::fromUtf8(QJsonDocument(json).toJson()).contains("m_proxyPassword"));
    }
};

OC_TEST_GUILESS_MAIN(TestProfile)
#include "tst_Profile.moc"
