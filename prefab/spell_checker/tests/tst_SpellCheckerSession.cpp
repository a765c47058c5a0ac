/*
 * Checks the verdicts and suggestions of a SpellCheckerSession against small word lists that are
 * set up anew for each test. init() empties the application data folder and builds the fixtures; a
 * test then describes a configuration, opens a session on it and asks about single words.
 * Dictionaries load in the background, and until one is there a placeholder accepts what it is
 * asked. The tests therefore go through readySession(), unless the loading phase itself is their
 * subject. The ranking rows call rankSuggestions() directly and need no session.
 */
#include "spell_checker/impl/DictionaryPool.h"
#include "spell_checker/impl/SpellCheckerConfig.h"
#include "spell_checker/impl/SpellCheckerSession.h"
#include "spell_checker/impl/SuggestionRanking.h"

#include "DictionaryFixtures.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "OcTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

using namespace spell_checker_impl;

using ConfigChange = std::function<void(SpellCheckerConfig&)>;
// Lets a data row carry a function: QTest passes column values through Qt's meta-type system,
// which has to know the type.
Q_DECLARE_METATYPE(ConfigChange)

class TestSpellCheckerSession : public QObject
{
    Q_OBJECT

private:
    // A word list without Hunspell's own rules, so that every verdict below is the session's.
    static QStringList words()
    {
        // The two words with "zzz" are listed whole while "zzz" alone is not, so a verdict shows
        // whether the session looked up the parts or the whole word. "Qwerty", "NASA" and "Win98"
        // are absent, which leaves their acceptance to the ignore options.
        return {"hello", "world", "John", "James", "Zurich", "hello-world-zzz", "zzz-hello-world", "foo--bar", "foo",
                "bar", "colour"};
    }

    // A session whose dictionaries have loaded.
    std::unique_ptr<SpellCheckerSession> readySession(const SpellCheckerConfig& config)
    {
        auto session = std::make_unique<SpellCheckerSession>(config, nullptr);
        // Without a single dictionary key there is no load to wait for.
        if (session->dictionaryKeys().isEmpty())
            return session;
        // The spy has to exist before the first check: a signal emitted between that check and a
        // later connection would be missed, and wait() would run into its timeout.
        QSignalSpy configured(session.get(), &SpellCheckerSession::configured);
        // "qq" is in no dictionary: correct only while a placeholder answers.
        while (session->isCorrect("qq")) {
            // The signal alone does not prove that the placeholders are gone, so the loop asks
            // again after it. If it does not come within the spy's default timeout, the caller
            // gets a null pointer.
            if (!configured.wait())
                return nullptr;
        }
        return session;
    }

    static SpellCheckerConfig configWith(const QStringList& dictionaries)
    {
        SpellCheckerConfig config;
        config.setDictionaries(dictionaries);
        return config;
    }

    std::unique_ptr<DictionaryFixtures> m_fixtures;

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
        // Qt builds AppDataLocation from these two names, so they must be set before init()
        // deletes that folder. They also keep the deletion away from another program's data.
        QCoreApplication::setOrganizationName("SessionTest");
        QCoreApplication::setApplicationName("Console");
    }

    void init()
    {
        // Words added to the user dictionary outlive their session; starting from an empty folder
        // keeps "Zzyzx" from one test out of the next. Qt Test calls init() before every data row
        // as well.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        m_fixtures = std::make_unique<DictionaryFixtures>();
        m_fixtures->addSsce("English (USA)", words());
    }

    void cleanup() { m_fixtures.reset(); }

    // A row changes at most one setting, so its verdict can be put down to that setting. The "off"
    // rows repeat a word without the change and show that the dictionary does not know it.
    void checkSteps_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<ConfigChange>("change");
        QTest::addColumn<bool>("correct");
        const ConfigChange none = [](SpellCheckerConfig&) {};
        const ConfigChange noSplit = [](SpellCheckerConfig& c) { c.setSplitHyphenatedWords(false); };
        const ConfigChange digits = [](SpellCheckerConfig& c) { c.setIgnoreMixedDigits(true); };
        const ConfigChange capped = [](SpellCheckerConfig& c) { c.setIgnoreCappedWord(true); };
        const ConfigChange mixed = [](SpellCheckerConfig& c) { c.setIgnoreMixedCase(true); };
        const ConfigChange caps = [](SpellCheckerConfig& c) { c.setIgnoreAllCapsWord(true); };
        const ConfigChange possessives = [](SpellCheckerConfig& c) { c.setStripPossessives(true); };

        QTest::newRow("empty") << "" << none << true;
        QTest::newRow("the hyphen") << "-" << none << true;
        QTest::newRow("the apostrophe") << "'" << none << true;
        QTest::newRow("known") << "hello" << none << true;
        QTest::newRow("unknown") << "helo" << none << false;
        QTest::newRow("number") << "12345" << none << true;
        QTest::newRow("negative number") << "-42" << none << true;
        QTest::newRow("signed number") << "+7" << none << true;
        // Being all digits is not enough: 12345 passes as a number, this run of 25 does not, and
        // the word list has no entry for it.
        QTest::newRow("25 digits") << "1234567890123456789012345" << none << false;
        QTest::newRow("sign alone") << "+" << none << false;
        // From three parts on, the parts decide and not the whole word. "hello" and "world" are
        // known, so the unlisted "zzz" at the end does no harm, while "zzz-hello-world" fails on
        // its first part although it is listed whole. With splitting off, that same word is looked
        // up whole and passes.
        QTest::newRow("three parts, first two known") << "hello-world-zzz" << none << true;
        QTest::newRow("three parts, first unknown") << "zzz-hello-world" << none << false;
        QTest::newRow("three parts, not split") << "zzz-hello-world" << noSplit << true;
        QTest::newRow("three parts, second unknown") << "hello-zzz-world" << none << false;
        // Splits into "foo", "" and "bar"; the empty part counts as correct, just as the empty
        // word does.
        QTest::newRow("empty middle part") << "foo--bar" << none << true;
        // Two parts are not split: "hello" and "world" are both listed, but "hello-world" is not.
        QTest::newRow("two parts go whole") << "hello-world" << none << false;
        QTest::newRow("mixed digits") << "Win98" << digits << true;
        QTest::newRow("mixed digits, off") << "Win98" << none << false;
        QTest::newRow("Arabic-Indic digit") << QString("ab\u0663") << digits << true;
        QTest::newRow("capped") << "Qwerty" << capped << true;
        QTest::newRow("capped, off") << "Qwerty" << none << false;
        // Not every blend of capitals counts as mixed case: "McDonald", "iPhone" and "heLLo" do,
        // "MaMa" and "hELLO" do not. "well-known" has no capital at all and still passes with the
        // option on.
        QTest::newRow("McDonald") << "McDonald" << mixed << true;
        QTest::newRow("iPhone") << "iPhone" << mixed << true;
        QTest::newRow("MaMa") << "MaMa" << mixed << false;
        QTest::newRow("heLLo") << "heLLo" << mixed << true;
        QTest::newRow("hELLO") << "hELLO" << mixed << false;
        QTest::newRow("well-known as mixed case") << "well-known" << mixed << true;
        QTest::newRow("NASA") << "NASA" << caps << true;
        QTest::newRow("NASa") << "NASa" << caps << false;
        QTest::newRow("Arabic") << QString("\u0643\u0644\u0645\u0629") << caps << false;
        QTest::newRow("Chinese") << QString("\u4E2D\u6587") << caps << true;
        // Stripping leaves "John" and "James", which are listed. It works on the ASCII apostrophe;
        // the same possessive written with U+2019 stays unknown.
        QTest::newRow("possessive") << "John's" << possessives << true;
        QTest::newRow("plural possessive") << "James'" << possessives << true;
        QTest::newRow("possessive, off") << "John's" << none << false;
        QTest::newRow("typographic possessive") << QString("John\u2019s") << possessives << false;
    }

    void checkSteps()
    {
        QFETCH(QString, word);
        QFETCH(ConfigChange, change);
        QFETCH(bool, correct);
        SpellCheckerConfig config = configWith({"English (USA)"});
        change(config);
        const auto session = readySession(config);
        QVERIFY(session);
        QCOMPARE(session->isCorrect(word), correct);
    }

    void ignoredAndUserWords()
    {
        const auto session = readySession(configWith({"English (USA)"}));
        QVERIFY(!session->isCorrect("Qwerty"));
        // Ignored and added words are matched with their case, so accepting "Qwerty" or "Zzyzx"
        // does not let the lower-case form through.
        session->ignoreWord("Qwerty");
        QVERIFY(session->isCorrect("Qwerty"));
        QVERIFY(!session->isCorrect("qwerty"));
        session->addWordToUserDictionary("Zzyzx");
        QVERIFY(session->isCorrect("Zzyzx"));
        QVERIFY(!session->isCorrect("zzyzx"));
        // A new session has forgotten what was ignored, not what was added.
        const auto next = readySession(configWith({"English (USA)"}));
        QVERIFY(!next->isCorrect("Qwerty"));
        QVERIFY(next->isCorrect("Zzyzx"));
    }

    void withoutDictionariesNothingIsCorrect_data()
    {
        QTest::addColumn<QStringList>("dictionaries");
        // None of these rows yields a dictionary key, as names are matched exactly, case included;
        // readySession() then returns without waiting.
        QTest::newRow("none selected") << QStringList();
        QTest::newRow("not installed") << QStringList{"Klingon"};
        QTest::newRow("name in another case") << QStringList{"english (usa)"};
    }

    void withoutDictionariesNothingIsCorrect()
    {
        QFETCH(QStringList, dictionaries);
        const auto session = readySession(configWith(dictionaries));
        QVERIFY(session->dictionaryKeys().isEmpty());
        QVERIFY(!session->isCorrect("hello"));
        QVERIFY(session->suggestions("helo").isEmpty());
        // Numbers need no dictionary, so 42 passes where even "hello" is refused.
        QVERIFY(session->isCorrect("42"));
    }

    void aLoadingDictionaryAcceptsEverything()
    {
        // Built directly, because readySession() would wait until the phase under test is over.
        // The test relies on nothing being handed over until QTRY_VERIFY runs the event loop.
        SpellCheckerSession session(configWith({"English (USA)"}), nullptr);
        QSignalSpy configured(&session, &SpellCheckerSession::configured);
        QVERIFY(session.isCorrect("helo"));
        QVERIFY(session.suggestions("helo").isEmpty());
        QTRY_VERIFY(!session.isCorrect("helo"));
        QVERIFY(!configured.isEmpty());
        QCOMPARE(session.suggestions("helo"), QStringList{"hello"});
    }

    void suggestionsFromSeveralDictionaries()
    {
        m_fixtures->addSsce("English (UK)", {"colour", "colours", "color"});
        SpellCheckerConfig config = configWith({"English (USA)", "English (UK)"});
        // From "colr", "color" is one edit away, "colour" two and "colours" three. The merged
        // order starts "color", "colour", "colour"; the cut to three drops "colours", and removing
        // the duplicate leaves two results, not three.
        config.setMaxSuggestCount(3);
        const auto session = readySession(config);
        QCOMPARE(session->dictionaryKeys().size(), 2);
        // "colour" comes from both; the cut to three comes before duplicates go.
        const QStringList suggestions = session->suggestions("colr");
        QCOMPARE(suggestions, QStringList({"color", "colour"}));
        // Zero means no suggestions, not an unlimited number.
        config.setMaxSuggestCount(0);
        QVERIFY(readySession(config)->suggestions("colr").isEmpty());
    }

    void ranking_data()
    {
        QTest::addColumn<QList<QStringList>>("lists");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<int>("maxDistance");
        QTest::addColumn<QStringList>("ranked");
        // Measured from "word": "word" is 0 edits away, "wordy", "Word" and "sword" are 1,
        // "swordfish" and "wordsmith" are 5. A limit of 3 therefore drops the last two, and ties
        // keep the order of the lists.
        const QList<QStringList> lists = {{"wordy", "Word", "sword"}, {"word", "swordfish", "wordsmith"}};
        QTest::newRow("nearest first, ties in collection order")
            << lists << 10 << 3 << QStringList{"word", "wordy", "Word", "sword"};
        QTest::newRow("count") << lists << 2 << 3 << QStringList{"word", "wordy"};
        QTest::newRow("no count") << lists << 0 << 3 << QStringList();
        QTest::newRow("negative count") << lists << -1 << 3 << QStringList();
        // A negative distance lifts the limit, whereas a negative count gives an empty result.
        QTest::newRow("no distance limit")
            << lists << 10 << -1 << QStringList{"word", "wordy", "Word", "sword", "swordfish", "wordsmith"};
    }

    void ranking()
    {
        QFETCH(QList<QStringList>, lists);
        QFETCH(int, maxCount);
        QFETCH(int, maxDistance);
        QFETCH(QStringList, ranked);
        QCOMPARE(rankSuggestions("word", lists, maxCount, maxDistance), ranked);
    }

    void endingASessionEmptiesThePool()
    {
        auto session = readySession(configWith({"English (USA)"}));
        QSignalSpy changed(DictionaryPool::instance(), &DictionaryPool::changed);
        session.reset();
        // The pool does not report from within reset(); the signal comes once wait() runs the
        // event loop.
        QCOMPARE(changed.count(), 0);
        QVERIFY(changed.wait());
        SpellCheckerSession next(configWith({"English (USA)"}), nullptr);
        // Accepting "helo" shows that the loaded dictionary is gone: still pooled, it would have
        // rejected the word at once.
        QVERIFY(next.isCorrect("helo"));
        // Loaded again (and handed over before the test ends).
        QTRY_VERIFY(!next.isCorrect("helo"));
    }
};

OC_TEST_GUILESS_MAIN(TestSpellCheckerSession)
#include "tst_SpellCheckerSession.moc"
