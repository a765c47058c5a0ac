/*
 * Tests the SSCE dictionary at two levels: through SsceDictionary, with its checks, suggestions
 * and load errors, and through the C-style SSCE functions beneath it, with their session ids and
 * caller-supplied buffers. Most tests write a lexicon with DictionaryFixtures, combine it with
 * Flags into a key and construct the dictionary, which loads in its constructor and can be asked
 * at once. Only the last test goes through DictionaryPool, where a placeholder answers first. Log
 * messages are part of the contract and are compared word for word.
 */
#include "spell_checker/impl/DictionaryPool.h"
#include "spell_checker/impl/SsceDictionary.h"
#include "spell_checker/impl/ssce/SsceEngine.h"
#include "spell_checker/impl/ssce/SsceText.h"

#include "DictionaryFixtures.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "GrowthRatio.h"
#include "MessageCapture.h"
#include "OcTest.h"

#include <QObject>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

using namespace spell_checker_impl;

using OptionList = QList<std::pair<quint32, quint32>>;

class TestSsceDictionary : public QObject
{
    Q_OBJECT

private:
    // Names the switches of a key, so that a test sets just those it is about and keeps the
    // defaults for the others.
    struct Flags
    {
        bool caseSensitive = true;
        bool suggestPhonetic = false;
        bool splitContractedWords = false;
        bool splitWords = false;
        bool suggestSplitWords = false;
    };

    static DictionaryKey key(const DictionaryInfo& info, const Flags& flags)
    {
        // Five bools in a row: the compiler does not notice two of them swapped, so the order must
        // match the constructor's.
        return DictionaryKey(info, flags.caseSensitive, flags.suggestPhonetic, flags.splitContractedWords,
                             flags.splitWords, flags.suggestSplitWords);
    }

    static const QStringList& words()
    {
        // "l'" is an entry of its own because a contraction is split after its apostrophe, and
        // "l'homme" needs both "l'" and "homme" to be known. "haus" and "tür" serve as the halves
        // of a compound, "Paris" as a word with a fixed capital.
        static const QStringList words = {"hello", "world", "Paris", "homme", "l'", "haus", "tür", "colour"};
        return words;
    }

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
        // As in the program, the pool exists before the engine's first session.
        DictionaryPool::instance();
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("-2") << -2 << "(-2) SSCE_BAD_SESSION_ID_ERR";
        QTest::newRow("-4") << -4 << "(-4) SSCE_FILE_NOT_FOUND_ERR";
        QTest::newRow("-26") << -26 << "(-26) SSCE_UNKNOWN_LEX_FORMAT_ERR";
        QTest::newRow("-1") << -1 << "(-1) Unknown SSCE Error";
        // A code between two named ones can lack a name as well: -4 has one, -5 does not. Such
        // codes still show their number in the text.
        QTest::newRow("-5") << -5 << "(-5) Unknown SSCE Error";
        QTest::newRow("-27") << -27 << "(-27) Unknown SSCE Error";
        QTest::newRow("0") << 0 << "(0) Unknown SSCE Error";
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(ssceErrorText(qint16(code)), text);
    }

    void optionsAreSetInOrder_data()
    {
        QTest::addColumn<bool>("phonetic");
        QTest::addColumn<OptionList>("options");
        // The order of the pairs counts, not just their values. Between the two rows 0x8000 and
        // 0x4000 swap their values, and the other seven pairs stay the same.
        QTest::newRow("phonetic off") << false
                                      << OptionList{{0x200, 1}, {0x20000, 0}, {0x40000, 0}, {0x80000, 1}, {0x8000, 1}, {0x4000, 0}, {0x2000, 1}, {0x800, 0}, {0x1000, 1}};
        QTest::newRow("phonetic on") << true
                                     << OptionList{{0x200, 1}, {0x20000, 0}, {0x40000, 0}, {0x80000, 1}, {0x8000, 0}, {0x4000, 1}, {0x2000, 1}, {0x800, 0}, {0x1000, 1}};
    }

    void optionsAreSetInOrder()
    {
        QFETCH(bool, phonetic);
        QFETCH(OptionList, options);
        DictionaryFixtures fixtures;
        Flags flags;
        flags.suggestPhonetic = phonetic;
        flags.suggestSplitWords = true;
        flags.splitWords = true;
        SsceDictionary dictionary(key(fixtures.addSsce("Legal", words()), flags));
        // Reads the options back from the engine's session, so this covers what was really set
        // there and not only what the key says.
        QCOMPARE(ssceSessionOptions(dictionary.sessionId()), options);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("contracted");
        QTest::addColumn<bool>("compound");
        QTest::addColumn<bool>("correct");
        QTest::newRow("known") << "hello" << true << false << false << true;
        QTest::newRow("unknown") << "helo" << true << false << false << false;
        // Capitals may be added to a listed word but not taken away: "Hello" and "PARIS" pass for
        // "hello" and "Paris", while "paris" fails unless case is switched off.
        QTest::newRow("initial capital") << "Hello" << true << false << false << true;
        QTest::newRow("capitals") << "PARIS" << true << false << false << true;
        QTest::newRow("name in lower case") << "paris" << true << false << false << false;
        QTest::newRow("name in lower case, case off") << "paris" << false << false << false << true;
        QTest::newRow("mixed case, case off") << "hElLo" << false << false << false << true;
        QTest::newRow("contraction, off") << "l'homme" << true << false << false << false;
        QTest::newRow("contraction") << "l'homme" << true << true << false << true;
        QTest::newRow("contraction, typographic") << QString("l\u2019homme") << true << true << false << true;
        QTest::newRow("contraction, unknown part") << "l'hommes" << true << true << false << false;
        QTest::newRow("compound, off") << "haustür" << true << false << false << false;
        QTest::newRow("compound") << "haustür" << true << false << true << true;
        // A compound is split once, into two known words. "haustürhaus" would need three, and no
        // single cut leaves two listed halves.
        QTest::newRow("compound of three") << "haustürhaus" << true << false << true << false;
        // 47 times "l'" plus "homme" makes 94 + 5 = 99 characters and is accepted; 48 times "l'"
        // plus "haus" makes 96 + 4 = 100 and is refused, although its parts are all listed.
        QTest::newRow("contractions just short of the limit")
            << QString("l'").repeated(47) + "homme" << true << true << true << true;
        QTest::newRow("known word at the limit") << QString("l'").repeated(48) + "haus" << true << true << true << false;
    }

    void checks()
    {
        QFETCH(QString, word);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, contracted);
        QFETCH(bool, compound);
        QFETCH(bool, correct);
        DictionaryFixtures fixtures;
        Flags flags;
        flags.caseSensitive = caseSensitive;
        flags.splitContractedWords = contracted;
        flags.splitWords = compound;
        SsceDictionary dictionary(key(fixtures.addSsce("Legal", words()), flags));
        QCOMPARE(dictionary.isCorrect(word), correct);
    }

    void suggestions()
    {
        DictionaryFixtures fixtures;
        Flags flags;
        SsceDictionary plain(key(fixtures.addSsce("Legal", words()), flags));
        QCOMPARE(plain.suggestions("wrold"), QStringList{"world"});
        // The suggestion takes over the initial capital of the word asked about; the list has
        // "colour".
        QCOMPARE(plain.suggestions("Colr"), QStringList{"Colour"});
        // Two words run together give no suggestion unless suggestSplitWords is on, as in the
        // second dictionary.
        QVERIFY(plain.suggestions("helloworld").isEmpty());
        flags.suggestSplitWords = true;
        SsceDictionary split(key(fixtures.addSsce("Split", words()), flags));
        QCOMPARE(split.suggestions("helloworld"), QStringList{"hello world"});
    }

    // With both kinds of splitting on, a word of contractions (as a visitor
    // may paste one) was split at every apostrophe and then in two at every
    // place: the work grew with the cube of its length.
    void longWordsCostNoMoreThanShortOnes()
    {
        DictionaryFixtures fixtures;
        Flags flags;
        flags.splitContractedWords = true;
        flags.splitWords = true;
        flags.suggestSplitWords = true;
        SsceDictionary dictionary(key(fixtures.addSsce("Legal", words()), flags));
        // The lengths are 2 * 128 + 1 = 257 and 2 * 1024 + 1 = 2049 characters, about eight times
        // as much. Cubic work would grow some 512-fold, far from a linear rise. The closing "x" is
        // not listed, so no split can succeed early.
        const QString shortWord = QString("l'").repeated(128) + "x";
        const QString longWord = QString("l'").repeated(8 * 128) + "x";
        QVERIFY(!dictionary.isCorrect(longWord));
        QVERIFY(dictionary.suggestions(longWord).isEmpty());
        // The work is measured as a ratio between the two lengths, so the bound does not depend on
        // the speed of the machine.
        const double ratio = growth_ratio::overEightfoldInput([&](int factor) {
            const QString& word = factor == 1 ? shortWord : longWord;
            dictionary.isCorrect(word);
            dictionary.suggestions(word);
        });
        QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
    }

    void suggestionsStayInsideTheBuffers()
    {
        DictionaryFixtures fixtures;
        QStringList many;
        // Yields 40 different words close to "ab": "aba" to "abz" for the first 26, then "abax" to
        // "abnx" with an extra "x" for the other 14.
        for (int i = 0; i < 40; ++i)
            many.append(QStringLiteral("ab%1").arg(QChar('a' + i % 26)) + QString(i / 26, 'x'));
        SsceDictionary dictionary(key(fixtures.addSsce("Many", many), Flags()));
        // There are more candidates than may be returned, so the list is cut at the maximum.
        QCOMPARE(dictionary.suggestions("ab").size(), kSsceMaxSuggestions);

        const auto word = toSsceText("ab");
        SsceChar buffer[12];
        // The marker makes a write behind the stated size visible: the engine is told 9 units, and
        // units 9 to 11 must still hold '#' afterwards.
        std::fill(std::begin(buffer), std::end(buffer), SsceChar('#'));
        qint16 scores[3] = {};
        // Two suggestions of three letters and the closing empty string fit in 9 units.
        QCOMPARE(SSCE_Suggest(dictionary.sessionId(), word.get(), 50, buffer, 9, scores, 3), qint16(2));
        QCOMPARE(parseSsceSuggestions(buffer, 9).size(), 2);
        // 3 letters and a zero, twice, take units 0 to 7; unit 8 holds the empty string that ends
        // the list. A third suggestion would have had a score slot but no room in the buffer.
        QCOMPARE(buffer[8], SsceChar(0));
        QVERIFY(std::all_of(buffer + 9, std::end(buffer), [](SsceChar c) { return c == '#'; }));
        // Without room for even the closing empty string the call reports an error instead of a
        // count of zero.
        QCOMPARE(SSCE_Suggest(dictionary.sessionId(), word.get(), 50, buffer, 0, scores, 3), SSCE_BUFFER_TOO_SMALL_ERR);
        // Here the number of score slots is the limit: the buffer could hold more, but one slot
        // allows one suggestion.
        QCOMPARE(SSCE_Suggest(dictionary.sessionId(), word.get(), 50, buffer, 12, scores, 1), qint16(1));
    }

    void parsingStopsAtTheBuffersEnd()
    {
        // The empty string after "bc" ends the list, so the "x" behind it is not read although it
        // lies within the given size.
        const SsceChar full[] = {'a', 0, 'b', 'c', 0, 0, 'x', 0};
        QCOMPARE(parseSsceSuggestions(full, 8), QStringList({"a", "bc"}));
        // "bc" has no closing zero within the four units and is dropped; reading on to find one
        // would leave the array.
        const SsceChar cut[] = {'a', 0, 'b', 'c'};
        QCOMPARE(parseSsceSuggestions(cut, 4), QStringList{"a"});
        // A character outside the basic plane takes two units and has to survive the conversion in
        // both directions.
        QCOMPARE(fromSsceText(toSsceText(QString("\u0430\U0001F600")).get()), QString("\u0430\U0001F600"));
    }

    void aMissingTextLexiconIsOnlyAWarning()
    {
        DictionaryFixtures fixtures;
        const DictionaryInfo info = fixtures.addSsce("Legal", words());
        // Only the second file goes; the main lexicon stays and is enough to answer for "hello".
        QFile::remove(info.additionalFilePathName());
        // Must be in place before the dictionary is constructed, as loading and its messages
        // happen in the constructor.
        MessageCapture capture;
        SsceDictionary dictionary(key(info, Flags()));
        QVERIFY(dictionary.isCorrect("hello"));
        QCOMPARE(capture.lines(), QStringList{QString("warning Can't load text lexicon file: \"%1\" ; error: "
                                                      "\"(-4) SSCE_FILE_NOT_FOUND_ERR\"")
                                                  .arg(info.additionalFilePathName())});
    }

    void unusableMainLexiconsAcceptNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("error");
        // Empty content means that the test writes no main file at all, hence the "not found"
        // error and not one about the format.
        QTest::newRow("missing") << QByteArray() << "clx"
                                 << "(-4) SSCE_FILE_NOT_FOUND_ERR";
        // The length is given because the bytes contain a zero, at which the constructor would
        // otherwise stop: 3 + 1 + 2 + 5 = 11.
        QTest::newRow("binary") << QByteArray("LEX\0\x01\x02hello", 11) << "clx"
                                << "(-26) SSCE_UNKNOWN_LEX_FORMAT_ERR";
        QTest::newRow("not UTF-8") << QByteArray("hello\n\xff\xfe\n") << "clx"
                                   << "(-26) SSCE_UNKNOWN_LEX_FORMAT_ERR";
        // The content would be fine here; the suffix alone makes the file unacceptable.
        QTest::newRow("other suffix") << QByteArray("hello\n") << "txt"
                                      << "(-26) SSCE_UNKNOWN_LEX_FORMAT_ERR";
    }

    void unusableMainLexiconsAcceptNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, suffix);
        QFETCH(QString, error);
        DictionaryFixtures fixtures;
        const QString folder = fixtures.makeFolder("Legal");
        const QString main = folder + "/main." + suffix;
        if (!content.isEmpty())
            DictionaryFixtures::write(main, content);
        // A valid text lexicon that lists "hello" lies beside the bad file. That "hello" is still
        // refused shows that the dictionary does not fall back on it once the main lexicon fails.
        DictionaryFixtures::write(folder + "/main.tlx", "hello\n");
        MessageCapture capture;
        SsceDictionary dictionary(key(DictionaryInfo("Legal", main, folder + "/main.tlx", DictionaryInfo::TypeSsce), Flags()));
        // A failed load leaves the id at -1; the dictionary object stays usable but accepts
        // nothing and suggests nothing.
        QCOMPARE(dictionary.sessionId(), qint16(-1));
        QVERIFY(!dictionary.isCorrect("hello"));
        QVERIFY(dictionary.suggestions("helo").isEmpty());
        QCOMPARE(capture.lines(),
                 QStringList{QString("critical Can't load dict file: \"%1\" ; error: \"%2\"").arg(main, error)});
    }

    void closedAndUnknownSessions()
    {
        const qint16 id = SSCE_OpenSession();
        QVERIFY(id >= 0);
        QCOMPARE(SSCE_CloseSession(id), qint16(0));
        // Closing is not idempotent: the second call gets the same error as any other use of an id
        // that is no longer open.
        QCOMPARE(SSCE_CloseSession(id), SSCE_BAD_SESSION_ID_ERR);
        const auto word = toSsceText("a");
        SsceChar replacement[81];
        QCOMPARE(SSCE_CheckWord(id, word.get(), replacement, 81), SSCE_BAD_SESSION_ID_ERR);
        QCOMPARE(SSCE_OpenLex(id, "/x.clx", 0), SSCE_BAD_SESSION_ID_ERR);
        // This function returns a qint32 where the others return a qint16, so the expected code is
        // widened to match.
        QCOMPARE(SSCE_SetOption(id, 0x200, 1), qint32(SSCE_BAD_SESSION_ID_ERR));
    }

    void sessionsOpenOnWorkersWhileOthersCheck()
    {
        DictionaryFixtures fixtures;
        QStringList big;
        for (int i = 0; i < 20000; ++i)
            big.append(QStringLiteral("word%1").arg(i));
        const DictionaryInfo bigInfo = fixtures.addSsce("Big", big);
        SsceDictionary checking(key(fixtures.addSsce("Legal", words()), Flags()));
        // Counted on several workers at once, hence atomic; the value is compared on the test's
        // own thread after the pool has finished.
        std::atomic<int> loaded = 0;
        for (int i = 0; i < 4; ++i) {
            QThreadPool::globalInstance()->start([&] {
                SsceDictionary dictionary(key(bigInfo, Flags()));
                // The last of the 20000 words, so accepting it speaks for the list having been
                // read to its end.
                if (dictionary.isCorrect("word19999"))
                    ++loaded;
            });
        }
        int checks = 0;
        // A timeout of 0 makes this a poll: the loop keeps checking on this thread while the
        // workers open and load their sessions.
        while (!QThreadPool::globalInstance()->waitForDone(0)) {
            QVERIFY(checking.isCorrect("hello") && !checking.isCorrect("helo"));
            ++checks;
        }
        QCOMPARE(loaded.load(), 4);
        // Without at least one round the workers would have been done before the first check, and
        // nothing would have run side by side.
        QVERIFY(checks > 0);
    }

    // Last: the process ends with the dictionary in the pool, which is
    // destroyed at exit after statics made later, the engine's among them.
    void aPooledDictionaryStaysUntilExit()
    {
        // Static, so that the fixtures live on after the test returns, like the pooled dictionary
        // that was made from them.
        static DictionaryFixtures fixtures;
        const DictionaryKey pooledKey = key(fixtures.addSsce("Pooled", words()), Flags());
        // The pool is asked afresh on each try, because its first answer may be the placeholder
        // that accepts "helo"; the rejection marks the real dictionary.
        QTRY_VERIFY(!DictionaryPool::instance()->dictionary(pooledKey)->isCorrect("helo"));
    }
};

OC_TEST_GUILESS_MAIN(TestSsceDictionary)
#include "tst_SsceDictionary.moc"
