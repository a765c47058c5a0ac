/*
 * Checks how a list of configuration sections is built, searched, merged, compared, copied and
 * turned into JSON. The list tests build a ConfigSections from sections made with new or clone,
 * then read a section back by class name or through its type's getFrom. A changed section enters a
 * list either as a clone at construction or later through saveTo. The tests share no state, so
 * they can run in any order.
 */
#include "application_config_core/ConfigSections.h"

#include "OcTest.h"
#include "TestSections.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QTest>

class TestConfigSections : public QObject
{
    Q_OBJECT

private:
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // content.
    static QStringList classNames(const ConfigSections& sections)
    {
        QStringList names;
        for (const ConfigSection* section : sections.configSections())
            names.append(section->className());
        return names;
    }

private slots:
    void listsAreSortedByClassName()
    {
        const ConfigSections sections({new TreeSection, new FlagSection, new NumberSection});
        QCOMPARE(classNames(sections), QStringList({"FlagSection", "NumberSection", "TreeSection"}));
        QCOMPARE(sections.findByClassName("NumberSection")->subKey(), QString("numbers"));
        // Lookup is case-sensitive and gives null when no class matches.
        QVERIFY(sections.findByClassName("numbersection") == nullptr);
    }

    void unitedPrefersTheFirstList()
    {
        NumberSection changed;
        changed.m_number = 99;
        const ConfigSections first({changed.clone()});
        // NumberSection is in both lists: the united list holds it once, with 99 from the first.
        // FlagSection is only in the second and comes over with its default values.
        const ConfigSections second({new NumberSection, new FlagSection});
        const ConfigSections united = ConfigSections::united(first, second);
        QCOMPARE(classNames(united), QStringList({"FlagSection", "NumberSection"}));
        QCOMPARE(NumberSection::getFrom(united).m_number, 99);
        QCOMPARE(FlagSection::getFrom(united), FlagSection::getDefault());
    }

    void equality()
    {
        NumberSection number;
        number.m_text = "x";
        const ConfigSections a({number.clone(), new FlagSection});
        // The same sections in the opposite order compare equal, because both lists end up sorted
        // by class name.
        const ConfigSections b({new FlagSection, number.clone()});
        QVERIFY(a == b);
        QVERIFY(a != ConfigSections({new FlagSection}));
        QVERIFY(a != ConfigSections({new FlagSection, new NumberSection}));
        // Same length, other classes: unequal, not a broken invariant.
        QVERIFY(a != ConfigSections({new FlagSection, new TreeSection}));
    }

    void saveToReplacesValuesInPlace()
    {
        ConfigSections sections({new TreeSection, new NumberSection, new FlagSection});
        // Kept to compare addresses later: saveTo must update the section already in the list, so
        // that pointers handed out earlier stay valid.
        const ConfigSection* before = sections.findByClassName("NumberSection");
        NumberSection number;
        number.m_number = 1;
        number.saveTo(&sections);
        QCOMPARE(classNames(sections), QStringList({"FlagSection", "NumberSection", "TreeSection"}));
        QCOMPARE(sections.findByClassName("NumberSection"), before);
        QCOMPARE(NumberSection::getFrom(sections).m_number, 1);
    }

    void copiesAreIndependent()
    {
        const ConfigSections original({new NumberSection});
        ConfigSections copy = original;
        NumberSection number;
        number.m_number = 5;
        number.saveTo(&copy);
        QCOMPARE(NumberSection::getFrom(original).m_number, 7);
        QCOMPARE(NumberSection::getFrom(copy).m_number, 5);
        // Assigning a list to itself must not lose its sections; the 5 has to survive.
        copy = copy;
        QCOMPARE(NumberSection::getFrom(copy).m_number, 5);
        copy = original;
        QVERIFY(copy == original);
    }

    void sectionsStartAtTheirDefaults()
    {
        QCOMPARE(NumberSection(), NumberSection::getDefault());
        NumberSection fromEmpty;
        // Moves the value away from its default of 7, so the next check shows that fromOpts with
        // no options resets it and does not merely leave it alone.
        fromEmpty.m_number = 0;
        fromEmpty.fromOpts(Opts());
        QCOMPARE(fromEmpty, NumberSection::getDefault());
        QCOMPARE(NumberSection::getDefault().m_number, 7);
    }

    void jsonLeavesPasswordsOut()
    {
        FlagSection flag;
        flag.m_flag = true;
        flag.m_proxyPassword = "secret";
        const QJsonArray json = ConfigSections({flag.clone(), new NumberSection}).toJson();
        QCOMPARE(json.size(), 2);
        const QJsonObject first = json.at(0).toObject();
        QCOMPARE(first.value("subKey").toString(), QString("flags"));
        QCOMPARE(first.value("className").toString(), QString("FlagSection"));
        // The whole object is compared, so a password under whatever key would fail here. The flag
        // is stored as the text "TRUE", not as a JSON boolean.
        QCOMPARE(first.value("subsystemConfig").toObject(), QJsonObject({{"m_flag", "TRUE"}}));
        QCOMPARE(json.at(1).toObject().value("className").toString(), QString("NumberSection"));
    }
};

OC_TEST_GUILESS_MAIN(TestConfigSections)
#include "tst_ConfigSections.moc"
