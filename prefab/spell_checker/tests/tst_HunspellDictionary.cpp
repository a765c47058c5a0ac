/*
 * Tests the Hunspell dictionary on small generated files and, where they are installed, on the
 * system's English and Romanian lists. Each test writes a dictionary, builds a key with the wanted
 * case flag and asks the object directly, without the pool. Covered are the case rules, the
 * reading of Romanian cedilla letters, the encoding named in the affix file and the behaviour when
 * the files cannot be used.
 */
#include "spell_checker/impl/HunspellDictionary.h"

#include "DictionaryFixtures.h"
#include "MessageCapture.h"
#include "OcTest.h"

#include <QFileInfo>
#include <QObject>
#include <QTest>

using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryKey;
using spell_checker_impl::HunspellDictionary;

class TestHunspellDictionary : public QObject
{
    Q_OBJECT

private:
    // Case sensitivity is the one flag these tests vary; the others stay off.
    static DictionaryKey key(const DictionaryInfo& info, bool caseSensitive)
    {
        return DictionaryKey(info, caseSensitive, false, false, false, false);
    }

private slots:
    // With the flag on, a listed "hello" also covers "Hello" and "HELLO", but "paris" does not
    // pass for a listed "Paris". With it off "paris" passes, and the last row makes sure that
    // unknown words are still refused.
    void theCaseFlag_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("correct");
        QTest::newRow("lower, on") << "hello" << true << true;
        QTest::newRow("initial capital, on") << "Hello" << true << true;
        QTest::newRow("capitals, on") << "HELLO" << true << true;
        QTest::newRow("proper name in lower case, on") << "paris" << true << false;
        QTest::newRow("proper name in lower case, off") << "paris" << false << true;
        QTest::newRow("lower, off") << "hello" << false << true;
        QTest::newRow("unknown, off") << "helo" << false << false;
    }

    void theCaseFlag()
    {
        QFETCH(QString, word);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, correct);
        DictionaryFixtures fixtures;
        HunspellDictionary dictionary(key(fixtures.addHunspell("English", {"hello", "Paris"}), caseSensitive));
        QCOMPARE(dictionary.isCorrect(word), correct);
    }

    void suggestionsUseTheWordAsTyped()
    {
        DictionaryFixtures fixtures;
        const DictionaryInfo info = fixtures.addHunspell("English", {"hello", "Paris"});
        // The flag affects checking, not suggesting: "paris" must lead to "Paris" even in the mode
        // that accepts "paris" as it is.
        for (const bool caseSensitive : {true, false}) {
            HunspellDictionary dictionary(key(info, caseSensitive));
            QVERIFY(dictionary.suggestions("helo").contains("hello"));
            QVERIFY(dictionary.suggestions("paris").contains("Paris"));
        }
    }

    // The cedilla letters are accepted only for the exact name "Romanian" and with case
    // sensitivity on. The other two rows change one of these conditions each.
    void romanianReadsCedillasAsCommas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("correct");
        QTest::newRow("Romanian, case on") << "Romanian" << true << true;
        QTest::newRow("Romanian, case off") << "Romanian" << false << false;
        QTest::newRow("romanian") << "romanian" << true << false;
    }

    void romanianReadsCedillasAsCommas()
    {
        QFETCH(QString, name);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, correct);
        DictionaryFixtures fixtures;
        // "țară" and "și" with the comma-below letters, typed with cedillas.
        const DictionaryInfo info = fixtures.addHunspell(name, {QString::fromUtf8("\u021Bar\u0103"), QString::fromUtf8("\u0219i")});
        HunspellDictionary dictionary(key(info, caseSensitive));
        // U+0163 and U+015F are the cedilla letters; the list holds U+021B and U+0219 in their
        // place.
        QCOMPARE(dictionary.isCorrect(QString::fromUtf8("\u0163ar\u0103")), correct);
        QCOMPARE(dictionary.isCorrect(QString::fromUtf8("\u015Fi")), correct);
        // The listed spelling itself has to pass in every row, whether or not cedillas are read as
        // commas.
        QVERIFY(dictionary.isCorrect(QString::fromUtf8("\u0219i")));
    }

    void encodingsAreReadInCapitals()
    {
        DictionaryFixtures fixtures;
        // A Cyrillic word of five letters, which comes out right only if the bytes in the file are
        // read with the right codec.
        const QString word = QString::fromUtf8("\u0441\u043B\u043E\u0432\u043E");
        const DictionaryInfo info = fixtures.addHunspell("Russian", {word}, "microsoft-cp1251", "Windows-1251");
        HunspellDictionary dictionary(key(info, true));
        // The affix file says "microsoft-cp1251", yet the codec reported is "Windows-1251".
        QCOMPARE(dictionary.getCodecName(), QString("Windows-1251"));
        QVERIFY(dictionary.isCorrect(word));
        // Leaves out the last letter and expects the full word back, so the encoding has to work
        // in both directions.
        QVERIFY(dictionary.suggestions(word.chopped(1)).contains(word));
    }

    void anUnsupportedEncodingIsLoggedOnce()
    {
        DictionaryFixtures fixtures;
        // The words are plain ASCII, so a refusal below comes from the encoding name and not from
        // unreadable letters.
        const DictionaryInfo info = fixtures.addHunspell("Greek", {"abc"}, "ISO8859-5", "ISO 8859-5");
        MessageCapture capture;
        HunspellDictionary dictionary(key(info, true));
        // Six calls must leave a single line in the log. Comparing the whole list also rules out
        // other messages.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!dictionary.isCorrect("abc"));
            QVERIFY(dictionary.suggestions("abd").isEmpty());
        }
        QCOMPARE(capture.lines(), QStringList{"critical Unsupported dictionary encoding: encoding - ISO8859-5"});
    }

    void missingFilesAcceptNothing_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("word list") << "dic";
        QTest::newRow("affix file") << "aff";
    }

    void missingFilesAcceptNothing()
    {
        QFETCH(QString, missing);
        DictionaryFixtures fixtures;
        const DictionaryInfo info = fixtures.addHunspell("English", {"hello"});
        // The file is removed after the fixture has written the pair, so the info still names both
        // paths and only the chosen one is missing.
        QFile::remove(missing == "dic" ? info.dictFilePathName() : info.additionalFilePathName());
        MessageCapture capture;
        HunspellDictionary dictionary(key(info, true));
        // Unlike the pool's placeholder, a dictionary that failed to load refuses every word, and
        // the failure is logged once.
        QVERIFY(!dictionary.isCorrect("hello"));
        QVERIFY(dictionary.suggestions("helo").isEmpty());
        QCOMPARE(capture.count(QtCriticalMsg), 1);
        QVERIFY(capture.contains(QtCriticalMsg, "Can't create Hunspell instance"));
    }

    void theInstalledEnglishDictionary()
    {
        const QString stem = "/usr/share/hunspell/en_US";
        // The list belongs to a system package, so a machine without it skips the test instead of
        // failing.
        if (!QFileInfo::exists(stem + ".dic"))
            QSKIP("hunspell-en-us is not installed");
        HunspellDictionary dictionary(
            key(DictionaryInfo("English (USA)", stem + ".dic", stem + ".aff", DictionaryInfo::TypeHunspell), true));
        QCOMPARE(dictionary.getCodecName(), QString("UTF-8"));
        for (const char* word : {"hello", "Hello", "colors", "doesn't", "London"})
            QVERIFY2(dictionary.isCorrect(word), word);
        // A misspelling, a proper name in lower case and a British spelling, which the American
        // list does not hold.
        for (const char* word : {"helo", "london", "colours"})
            QVERIFY2(!dictionary.isCorrect(word), word);
        // Two swapped letters in the middle of the word.
        QVERIFY(dictionary.suggestions("recieve").contains("receive"));
    }

    void theInstalledRomanianDictionaryReadsCedillas()
    {
        const QString stem = "/usr/share/hunspell/ro_RO";
        if (!QFileInfo::exists(stem + ".dic"))
            QSKIP("hunspell-ro is not installed");
        // The name has to be "Romanian", since the reading of cedillas depends on it.
        HunspellDictionary dictionary(
            key(DictionaryInfo("Romanian", stem + ".dic", stem + ".aff", DictionaryInfo::TypeHunspell), true));
        // Debian's list spells "țară" and "șir" with the comma-below letters.
        QVERIFY(dictionary.isCorrect(QString::fromUtf8("țară")));
        // This and the next word are typed with cedillas, while the one above has the comma-below
        // letter of the list.
        QVERIFY(dictionary.isCorrect(QString::fromUtf8("ţară")));
        QVERIFY(dictionary.isCorrect(QString::fromUtf8("şir")));
    }
};

OC_TEST_GUILESS_MAIN(TestHunspellDictionary)
#include "tst_HunspellDictionary.moc"
