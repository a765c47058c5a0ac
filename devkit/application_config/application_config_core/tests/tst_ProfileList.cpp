/*
 * Checks the functions that look up, take out, filter and order profiles in a plain list of
 * pointers. makeProfiles builds profiles without sections and keeps them in m_profiles, so the
 * lists under test own nothing. Results are turned back into names, which compares content and
 * order in one step.
 */
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileList.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QObject>
#include <QTest>

#include <memory>
#include <vector>

class TestProfileList : public QObject
{
    Q_OBJECT

private:
    // The pointers stay valid until cleanup: the vector may grow, but it moves only the
    // unique_ptrs and not the profiles.
    QList<Profile*> makeProfiles(const QStringList& profileNames)
    {
        QList<Profile*> profiles;
        for (const QString& name : profileNames) {
            m_profiles.push_back(std::make_unique<Profile>(name, ConfigSections()));
            profiles.append(m_profiles.back().get());
        }
        return profiles;
    }

    static QStringList names(const QList<Profile*>& profiles)
    {
        QStringList names;
        for (const Profile* profile : profiles)
            names.append(profile->profileName());
        return names;
    }

    // Declared before the profiles, so it is destroyed after them.
    TemporarySettingsStore m_store;
    std::vector<std::unique_ptr<Profile>> m_profiles;

private slots:
    void cleanup() { m_profiles.clear(); }

    void lookupIgnoresLetterCase()
    {
        QList<Profile*> profiles = makeProfiles({"Work", "work", "home"});
        // Work and work both match, and the first in the list wins even over the exact spelling.
        QCOMPARE(profileByName(profiles, "work"), profiles[0]);
        QCOMPARE(profileByName(profiles, "WORK"), profiles[0]);
        QCOMPARE(profileByName(profiles, "office"), nullptr);

        // Taking removes the entry from the list but does not delete the profile, which m_profiles
        // still owns.
        Profile* taken = takeProfileByName(&profiles, "HOME");
        QCOMPARE(taken->profileName(), QString("home"));
        QCOMPARE(names(profiles), QStringList({"Work", "work"}));
        QCOMPARE(takeProfileByName(&profiles, "home"), nullptr);
        QCOMPARE(profiles.size(), 2);
    }

    void activeAndInactive()
    {
        const QList<Profile*> profiles = makeProfiles({"a", "b", "c"});
        for (Profile* profile : profiles)
            profile->setActive(false);
        QVERIFY(activeProfilesOf(profiles).isEmpty());
        // Activated in reverse, to show that the result follows the list and not the time of
        // activation.
        profiles[2]->setActive(true);
        profiles[0]->setActive(true);
        QCOMPARE(names(activeProfilesOf(profiles)), QStringList({"a", "c"}));
        QCOMPARE(names(inactiveProfilesOf(profiles)), QStringList{"b"});
    }

    void order_data()
    {
        QTest::addColumn<QStringList>("profiles");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("result");
        // GAMMA picks gamma, delta matches nothing and is skipped, and the rest is sorted with
        // capitals first.
        QTest::newRow("names first, then sorted with regard to case")
            << QStringList({"beta", "Alpha", "gamma"}) << QStringList({"GAMMA", "delta"})
            << QStringList({"gamma", "Alpha", "beta"});
        QTest::newRow("no names") << QStringList({"b", "a", "B"}) << QStringList() << QStringList({"B", "a", "b"});
        // y and Y name the same profile, which must appear once.
        QTest::newRow("a name twice") << QStringList({"x", "y"}) << QStringList({"y", "Y"})
                                      << QStringList({"y", "x"});
    }

    void order()
    {
        QFETCH(QStringList, profiles);
        QFETCH(QStringList, order);
        QFETCH(QStringList, result);
        QCOMPARE(names(profilesInOrder(makeProfiles(profiles), order)), result);
    }
};

OC_TEST_GUILESS_MAIN(TestProfileList)
#include "tst_ProfileList.moc"
