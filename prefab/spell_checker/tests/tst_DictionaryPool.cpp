/*
 * Tests the pool that loads dictionaries in the background and shares them by key. A first request
 * is answered by a placeholder, and the changed signal tells when the real dictionary has replaced
 * it, so the tests request, wait for the signal and request again. The pool is one object for the
 * whole process; cleanup empties it after each test so that no dictionary or pending signal
 * reaches the next one.
 */
#include "spell_checker/impl/Dictionary.h"
#include "spell_checker/impl/DictionaryPool.h"
#include "spell_checker/impl/SpellCheckerConfig.h"

#include "DictionaryFixtures.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "MessageCapture.h"
#include "OcTest.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

using namespace spell_checker_impl;

class TestDictionaryPool : public QObject
{
    Q_OBJECT

private:
    static DictionaryPool* pool() { return DictionaryPool::instance(); }

    // Requests the key and, when it answers with a placeholder, waits until
    // the loaded dictionary has taken its place.
    static Dictionary* loaded(const DictionaryKey& key)
    {
        // The spy has to exist before the request, or a signal sent in between would be missed.
        QSignalSpy changed(pool(), &DictionaryPool::changed);
        Dictionary* first = pool()->dictionary(key);
        if (dynamic_cast<DummyDictionary*>(first) == nullptr)
            return first;
        // The signal does not say which key it is for, so the loop goes on until this key gives
        // another pointer. A wait that times out gives null.
        while (pool()->dictionary(key) == first) {
            if (!changed.wait())
                return nullptr;
        }
        return pool()->dictionary(key);
    }

private slots:
    void initTestCase()
    {
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
    }

    void cleanup()
    {
        // Clearing announces itself on a later turn of the event loop. Waiting for it here keeps
        // that signal out of the next test's spy, and the spy can still be created after the call.
        pool()->clear();
        QSignalSpy changed(pool(), &DictionaryPool::changed);
        QVERIFY(changed.wait());
    }

    void aPlaceholderAnswersWhileTheDictionaryLoads()
    {
        DictionaryFixtures fixtures;
        const DictionaryKey key(fixtures.addHunspell("English", {"hello"}), SpellCheckerConfig());
        QSignalSpy changed(pool(), &DictionaryPool::changed);
        Dictionary* first = pool()->dictionary(key);
        // The placeholder accepts every word and suggests nothing, so nothing is marked as wrong
        // while loading. "zzz" tells it from the real dictionary, which refuses that word.
        QVERIFY(first->isCorrect("zzz"));
        QVERIFY(first->suggestions("helo").isEmpty());
        // A second request during loading gets the same placeholder.
        QCOMPARE(pool()->dictionary(key), first);
        QVERIFY(changed.wait());
        Dictionary* real = pool()->dictionary(key);
        QVERIFY(!real->isCorrect("zzz"));
        QVERIFY(real->isCorrect("hello"));
        QCOMPARE(real->key(), key);
    }

    void equalKeysShareADictionary()
    {
        DictionaryFixtures fixtures;
        const DictionaryInfo hunspell = fixtures.addHunspell("English", {"hello"});
        const DictionaryInfo ssce = fixtures.addSsce("Legal", {"hello"});
        SpellCheckerConfig first;
        SpellCheckerConfig second;
        // Splitting words is part of the key for a word-list dictionary but not for Hunspell, so
        // the same two configurations share one dictionary there and need two here.
        second.setSplitWords(true);

        QCOMPARE(DictionaryKey(hunspell, first), DictionaryKey(hunspell, second));
        Dictionary* shared = loaded(DictionaryKey(hunspell, first));
        QCOMPARE(pool()->dictionary(DictionaryKey(hunspell, second)), shared);
        QVERIFY(DictionaryKey(ssce, first) != DictionaryKey(ssce, second));
        Dictionary* a = loaded(DictionaryKey(ssce, first));
        Dictionary* b = loaded(DictionaryKey(ssce, second));
        QVERIFY(a != nullptr && b != nullptr && a != b);
        // Loading the second dictionary has not pushed out the first.
        QCOMPARE(loaded(DictionaryKey(ssce, first)), a);

        // Case sensitivity, by contrast, also separates Hunspell keys.
        second.setCaseSensitive(false);
        QVERIFY(DictionaryKey(hunspell, first) != DictionaryKey(hunspell, second));
    }

    void clearingAnnouncesOnTheNextTurn()
    {
        DictionaryFixtures fixtures;
        const DictionaryKey key(fixtures.addHunspell("English", {"hello"}), SpellCheckerConfig());
        QVERIFY(loaded(key) != nullptr);
        QSignalSpy changed(pool(), &DictionaryPool::changed);
        pool()->clear();
        // No signal is sent inside clear itself, only once the event loop runs.
        QCOMPARE(changed.count(), 0);
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 1);
        // Gone: the next request starts again with a placeholder.
        QVERIFY(pool()->dictionary(key)->isCorrect("zzz"));
        // Waits for the load just started, so that its signal is not counted below.
        QVERIFY(changed.wait());

        pool()->clear();
        pool()->clear();
        // Drops the signals recorded so far; those of the two clears are still pending, as no
        // event loop has run since. Both must arrive, as they are not merged into one.
        changed.clear();
        QVERIFY(changed.wait());
        QTRY_COMPARE(changed.count(), 2);
    }

    void anUnknownTypeAcceptsEveryWord()
    {
        // 7 is no named type. The pool still has to replace the placeholder, with a dictionary
        // that accepts every word, and log the value.
        const DictionaryInfo odd("Odd", "/x", "/y", DictionaryInfo::Type(7));
        MessageCapture capture;
        Dictionary* dictionary = loaded(DictionaryKey(odd, SpellCheckerConfig()));
        QVERIFY(dictionary != nullptr);
        QVERIFY(dictionary->isCorrect("anything"));
        QVERIFY(capture.contains(QtCriticalMsg, "Unhandled case: 7"));
    }
};

OC_TEST_GUILESS_MAIN(TestDictionaryPool)
#include "tst_DictionaryPool.moc"
