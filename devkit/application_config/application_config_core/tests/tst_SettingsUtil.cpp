/*
 * Checks how option trees, single values and section lists are written to the settings store and
 * read back, and which file permissions the store ends up with. Trees go through roundTrip, which
 * writes below the key K with one QSettings object and reads with another. Raw keys are compared
 * as well, so the tests fix the stored layout and not just the values that come back.
 */
#include "application_config_core/ConfigSections.h"
#include "application_config_core/impl/ConfigSectionUtil.h"
#include "application_config_core/impl/SettingsUtil.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"
#include "TestSections.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QTest>

#include <memory>

using application_config_core_impl::ConfigSectionUtil;

class TestSettingsUtil : public QObject
{
    Q_OBJECT

private:
    static Opts roundTrip(const Opts& opts)
    {
        QSettings settings;
        SettingsUtil::writeOpts("K", opts, settings);
        // QSettings may delay its writes; this forces them out before the reader is made.
        settings.sync();
        QSettings reader;
        return SettingsUtil::readOpts("K", reader);
    }

    // Replaced for each test; theStoreIsOwnerOnly relies on that, as it expects no settings file
    // at its start.
    std::unique_ptr<TemporarySettingsStore> m_store;

private slots:
    void init() { m_store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { m_store.reset(); }

    void treesGoToGroupsAndBack()
    {
        Opts opts;
        opts.setString("a", "value");
        // Here a is both a value and the parent of b, and neither may overwrite the other.
        opts.setString("a/b", "child value");
        // Commas and the at sign have a meaning of their own in the text files of QSettings, and
        // outer blanks are easily lost, so this value tests the escaping.
        opts.setString("z", "  blanks, commas; and @at  ");
        opts.setInt32List("list", {1, 2, 3});
        opts.setString("deep/er/est", "3");
        const Opts read = roundTrip(opts);
        QCOMPARE(read.getString("a", ""), QString("value"));
        QCOMPARE(read.getString("a/b", ""), QString("child value"));
        QCOMPARE(read.getString("z", ""), QString("  blanks, commas; and @at  "));
        QCOMPARE(read.getInt32List("list", {}), QList<int>({1, 2, 3}));
        QCOMPARE(read.getString("deep/er/est", ""), QString("3"));
        QCOMPARE(m_store->value("K/deep/er/est").toString(), QString("3"));
    }

    void stringListsUseSizeAndIndicesFromZero()
    {
        QStringList items;
        // Twelve items go past index 9, where key order as text (10 before 2) differs from number
        // order; the list must still come back in number order.
        for (int i = 0; i < 12; ++i)
            items.append(QString("item %1").arg(i));
        Opts opts;
        opts.setStringList("list", items);
        const Opts read = roundTrip(opts);
        QCOMPARE(m_store->keys("K/list"), QStringList({"0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9", "Size"}));
        QCOMPARE(m_store->value("K/list/Size").toString(), QString("12"));
        QCOMPARE(read.getStringList("list", {}), items);
    }

    void writingReplacesTheWholeGroup()
    {
        Opts opts;
        opts.setString("kept", "1");
        opts.setString("dropped", "2");
        // Called for its write alone; the result is not needed.
        roundTrip(opts);
        Opts smaller;
        smaller.setString("kept", "1");
        roundTrip(smaller);
        QCOMPARE(m_store->keys("K"), QStringList{"kept"});

        // An empty tree leaves no keys behind, and reading the missing group gives an empty tree
        // again.
        roundTrip(Opts());
        QCOMPARE(m_store->keys("K"), QStringList());
        QCOMPARE(roundTrip(Opts()), Opts());
    }

    void childNamesWithSlashesComeBackNested()
    {
        Opts opts;
        // The slash is part of one child's name here, but the store takes it as a group separator.
        // The child comes back as y inside x, and only the path x/y/v still finds the value.
        opts.child("x/y")->setString("v", "1");
        const Opts read = roundTrip(opts);
        QVERIFY(read.children().find("x/y") == nullptr);
        QCOMPARE(read.getString("x/y/v", ""), QString("1"));
    }

    void valuesOfOtherTypesReadAsText()
    {
        // Goes in as an int, past writeOpts, and must still be readable as an option.
        m_store->setValue("K/number", 42);
        QSettings settings;
        QCOMPARE(SettingsUtil::readOpts("K", settings).getInt32("number", 0), 42);
    }

    void singleValuesNamesAndRemoval()
    {
        SettingsUtil::writeValue("profile/Work", "isActive", "true");
        SettingsUtil::writeValue("profile/Work/general", "m_bAutostart", "TRUE");
        SettingsUtil::writeValue("profile/home", "isActive", "false");
        SettingsUtil::writeValue("profile", "plain", "x");
        // Groups and plain values are both listed. Work appears once although it has a value and a
        // subgroup, and capitals sort first.
        QCOMPARE(SettingsUtil::childNames("profile"), QStringList({"Work", "home", "plain"}));
        QCOMPARE(SettingsUtil::readValue("profile/home", "isActive", "d"), QString("false"));
        QCOMPARE(SettingsUtil::readValue("profile/none", "isActive", "d"), QString("d"));

        // The subgroup general goes too, otherwise Work would still be listed.
        SettingsUtil::removeKey("profile/Work");
        QCOMPARE(SettingsUtil::childNames("profile"), QStringList({"home", "plain"}));
        // Removing a missing key leaves the others as they were.
        SettingsUtil::removeKey("profile/missing");
        QCOMPARE(SettingsUtil::childNames("missing"), QStringList());
    }

    void sectionListsLoadAndSaveBelowAKey()
    {
        NumberSection number;
        number.m_number = 3;
        TreeSection tree;
        tree.m_items = {"a", "b"};
        // The trailing slash here and the doubled one in the load below must both lead to the
        // group profile/p. Clones are handed over because number and tree are local objects that
        // are compared again later.
        ConfigSectionUtil::save("profile/p/", ConfigSections({number.clone(), tree.clone()}));
        QCOMPARE(m_store->keys("profile/p"), QStringList({"numbers/m_number", "numbers/m_text", "tree/m_items/0", "tree/m_items/1", "tree/m_items/Size"}));

        ConfigSections loaded({new NumberSection, new TreeSection, new FlagSection});
        ConfigSectionUtil::load("profile//p", &loaded);
        QCOMPARE(NumberSection::getFrom(loaded), number);
        QCOMPARE(TreeSection::getFrom(loaded), tree);
        // No flags group was saved, so this section keeps its defaults.
        QCOMPARE(FlagSection::getFrom(loaded), FlagSection());
    }

    // The store holds scrambled passwords: no other user may read it.
    void theStoreIsOwnerOnly()
    {
        const QString file = m_store->settingsFile();
        const QString folder = QFileInfo(file).absolutePath();
        // With no file yet, the permissions checked first are those set on creation.
        QVERIFY(!QFileInfo::exists(file));
        SettingsUtil::writeValue("k", "n", "v");
        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        // QFile also reports permissions of the current user in separate bits; the mask drops
        // them, as they would upset an exact comparison.
        const auto mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(file) & mask, ownerOnly);
        // The owner keeps the execute bit on the folder, since a folder cannot be entered without
        // it.
        QCOMPARE(QFile::permissions(folder) & mask, ownerOnly | QFile::ExeOwner);

        // Other components write the same store through QSettings of their own.
        m_store->setValue("UiPrefs/geometry", "1");
        QCOMPARE(QFile::permissions(file) & mask, ownerOnly);

        // Whoever widened them, the next save narrows them again.
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ReadOther | QFile::ReadGroup);
        QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
        ConfigSectionUtil::save("common_configs", ConfigSections({new NumberSection}));
        QCOMPARE(QFile::permissions(file) & mask, ownerOnly);
        QCOMPARE(QFile::permissions(folder) & mask, ownerOnly | QFile::ExeOwner);
        // Widened once more, to show that a removal narrows the file just as a save does.
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ReadOther);
        SettingsUtil::removeKey("k");
        QCOMPARE(QFile::permissions(file) & mask, ownerOnly);
    }
};

OC_TEST_GUILESS_MAIN(TestSettingsUtil)
#include "tst_SettingsUtil.moc"
