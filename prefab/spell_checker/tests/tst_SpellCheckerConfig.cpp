/*
 * Tests the spelling section's values, stored form and comparison without a profile. Sections are
 * filled through setters, turned into Opts by toOpts and read back by fromOpts. All values are
 * stored as text, and unreadable text leads back to the default of that setting. Comparison
 * matters beyond this test, because a section that compares as different makes the spell checker
 * rebuild its session.
 */
#include "spell_checker/impl/SpellCheckerConfig.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QObject>
#include <QTest>

using spell_checker_impl::SpellCheckerConfig;

class TestSpellCheckerConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const SpellCheckerConfig config;
        QCOMPARE(config.className(), QString("spell_checker_impl::SpellCheckerConfig"));
        QCOMPARE(config.subKey(), QString("spellchecker"));
        QCOMPARE(config.dictionaries(), QStringList{"English (USA)"});
        QCOMPARE(config.maxSuggestCount(), 6);
        // The order here must match the expected list position by position. The flags that start
        // as true are caseSensitive, splitHyphenatedWords, checkRepeatedWords and
        // suggestSplitWords.
        const QList<bool> flags = {config.disableSpellChecker(), config.caseSensitive(), config.splitHyphenatedWords(),
                                   config.stripPossessives(), config.checkRepeatedWords(), config.ignoreAllCapsWord(),
                                   config.ignoreCappedWord(), config.ignoreMixedCase(), config.ignoreMixedDigits(), config.suggestPhonetic(),
                                   config.suggestSplitWords(), config.splitContractedWords(), config.splitWords()};
        QCOMPARE(flags,
                 QList<bool>({false, true, true, false, true, false, false, false, false, false, true, false, false}));
        QVERIFY(SpellCheckerConfig::defaults() == config);
    }

    void storedForm()
    {
        SpellCheckerConfig config;
        config.setDisableSpellChecker(true);
        config.setMaxSuggestCount(9);
        const Opts opts = config.toOpts();
        // Flags are stored as the words TRUE and FALSE, and the count as decimal text. Changing
        // the keys or these forms would make existing settings unreadable.
        QCOMPARE(opts.getString("m_bDisableSpellChecker", ""), QString("TRUE"));
        QCOMPARE(opts.getString("m_bSplitWords", ""), QString("FALSE"));
        QCOMPARE(opts.getString("m_maxSuggestCount", ""), QString("9"));
        QCOMPARE(opts.getString("m_dictionaries", ""), QString("English (USA)"));
    }

    void dictionaryLists_data()
    {
        QTest::addColumn<QStringList>("dictionaries");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("readBack");
        // An empty list needs a word of its own, because a blank value is read as the default
        // list. Without it, "no dictionary" would come back as "English (USA)".
        QTest::newRow("none") << QStringList() << "NOTSELECTED" << QStringList();
        // The price of that marker: a dictionary of this very name is read back as no selection.
        QTest::newRow("the word NOTSELECTED") << QStringList{"NOTSELECTED"} << "NOTSELECTED" << QStringList();
        QTest::newRow("two") << QStringList{"German (Germany)", "Russian"} << "German (Germany),Russian"
                             << QStringList{"German (Germany)", "Russian"};
        // Names with a comma, a quote or outer spaces are put in quotes, and inner quotes are
        // doubled: a "b" becomes "a ""b""". Plain names stay bare, as in the row above.
        QTest::newRow("comma, quote, spaces")
            << QStringList{"Dutch, Belgium", "a \"b\"", " padded "} << "\"Dutch, Belgium\",\"a \"\"b\"\"\",\" padded \""
            << QStringList{"Dutch, Belgium", "a \"b\"", " padded "};
    }

    void dictionaryLists()
    {
        QFETCH(QStringList, dictionaries);
        QFETCH(QString, stored);
        QFETCH(QStringList, readBack);
        SpellCheckerConfig config;
        config.setDictionaries(dictionaries);
        const Opts opts = config.toOpts();
        QCOMPARE(opts.getString("m_dictionaries", ""), stored);
        SpellCheckerConfig read;
        // Reads into a second section, so nothing set on the first can make the result look right.
        read.fromOpts(opts);
        QCOMPARE(read.dictionaries(), readBack);
    }

    void badStoredValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("logLines");
        QTest::newRow("count abc") << "m_maxSuggestCount"
                                   << "abc" << 1;
        QTest::newRow("bool yes") << "m_bCaseSensitive"
                                  << "yes" << 1;
        // Blank or malformed lists fall back without a log line, whereas a bad number or flag logs
        // one critical message.
        QTest::newRow("list blank") << "m_dictionaries"
                                    << "   " << 0;
        QTest::newRow("list malformed") << "m_dictionaries"
                                        << "a\"b,c" << 0;
    }

    void badStoredValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, logLines);
        Opts opts;
        opts.setString(key, text);
        SpellCheckerConfig config;
        // All three values are moved off their defaults first. A row sets one key, so the others
        // are missing: for "count abc" the count must go from 1 to 6, but caseSensitive must also
        // return to true and the list to "English (USA)". Missing keys add no log lines.
        config.setCaseSensitive(false);
        config.setMaxSuggestCount(1);
        config.setDictionaries({});
        MessageCapture capture;
        config.fromOpts(opts);
        QVERIFY(config == SpellCheckerConfig::defaults());
        QCOMPARE(capture.count(QtCriticalMsg), logLines);
    }

    // Zero is a readable number and is kept; the lower limit of 1 is applied by the options page,
    // not here.
    void aCountOfZeroStays()
    {
        Opts opts;
        opts.setString("m_maxSuggestCount", "0");
        SpellCheckerConfig config;
        config.fromOpts(opts);
        QCOMPARE(config.maxSuggestCount(), 0);
    }

    void equality_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QStringList{"a", "b"} << QStringList{"a", "b"} << true;
        // The order of dictionaries is part of the value, so a mere reordering counts as a change.
        QTest::newRow("order") << QStringList{"a", "b"} << QStringList{"b", "a"} << false;
        // One name with a comma against the two names around it: the same plain join.
        QTest::newRow("comma in a name") << QStringList{"Dutch, Belgium"} << QStringList{"Dutch", " Belgium"} << false;
        // Both join to an empty text, so comparing joined strings would call them equal.
        QTest::newRow("empty against one empty name") << QStringList() << QStringList{""} << false;
    }

    void equality()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, equal);
        SpellCheckerConfig a;
        a.setDictionaries(first);
        SpellCheckerConfig b;
        b.setDictionaries(second);
        // Checked from both sides, so the result cannot depend on which section is asked.
        QCOMPARE(a.equals(b), equal);
        QCOMPARE(b.equals(a), equal);
    }

    void everyMemberCounts()
    {
        // Each entry moves one setting off its default, and that alone must make the section
        // unequal. A value equal to the default, such as a count of 6, would make the test fail.
        QList<std::function<void(SpellCheckerConfig&)>> changes = {
            [](SpellCheckerConfig& c) { c.setCheckRepeatedWords(false); },
            [](SpellCheckerConfig& c) { c.setSplitWords(true); },
            [](SpellCheckerConfig& c) { c.setMaxSuggestCount(7); },
            [](SpellCheckerConfig& c) { c.setSuggestPhonetic(true); },
        };
        for (const auto& change : changes) {
            SpellCheckerConfig changed;
            change(changed);
            QVERIFY(!changed.equals(SpellCheckerConfig::defaults()));
            SpellCheckerConfig assigned;
            assigned.assign(changed);
            QVERIFY(assigned.equals(changed));
            // clone() hands over a new object that the caller has to delete. The comparison goes
            // through the base class, so it also has to recognise the derived type.
            std::unique_ptr<ConfigSection> clone(changed.clone());
            QVERIFY(clone->equals(changed));
        }
    }
};

// Sections need no widgets, so this runs without a GUI application.
OC_TEST_GUILESS_MAIN(TestSpellCheckerConfig)
#include "tst_SpellCheckerConfig.moc"
