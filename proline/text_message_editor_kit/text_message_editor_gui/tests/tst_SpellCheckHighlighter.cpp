#include "EditorTestKit.h"

#include "OcTest.h"

#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace editor_test_kit;

class TestSpellCheckHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void onlyWrongWordsAreUnderlined();
    void switchedOffCheckerUnderlinesNothingUntilConfigured();
    void sameCheckerTwiceChecksOnce();
    void nullOrDestroyedCheckerStopsChecking();
    void addingAWordRemovesItsUnderlinesAtOnce();
    void underliningIsNoEdit();
    void wordsTheCheckerRefusesAreNotKept();
};

void TestSpellCheckHighlighter::onlyWrongWordsAreUnderlined()
{
    EditorFixture f;
    FakeSpellChecker checker;
    f.editor->setText(QStringLiteral("helo good http://teh.example/helo\nme@teh.example wrold"));
    f.editor->setSpellChecker(&checker);
    QCOMPARE(underlines(f.document()), (QStringList{"0:0+4", "1:15+5"}));
    QTest::keyClicks(f.textEditor, QStringLiteral(" teh"));
    QCOMPARE(underlines(f.document()).last(), QStringLiteral("1:21+3"));
}

void TestSpellCheckHighlighter::switchedOffCheckerUnderlinesNothingUntilConfigured()
{
    EditorFixture f;
    FakeSpellChecker checker;
    checker.enabled = false;
    f.editor->setText(QStringLiteral("helo\nwrold"));
    f.editor->setSpellChecker(&checker);
    QVERIFY(underlines(f.document()).isEmpty());
    checker.enabled = true;
    emit checker.configured();
    QCOMPARE(underlines(f.document()).size(), 2);
}

void TestSpellCheckHighlighter::sameCheckerTwiceChecksOnce()
{
    EditorFixture f;
    FakeSpellChecker checker;
    f.editor->setText(QStringLiteral("one two"));
    f.editor->setSpellChecker(&checker);
    const int calls = checker.isCorrectCalls;
    QVERIFY(calls > 0);
    f.editor->setSpellChecker(&checker);
    QCOMPARE(checker.isCorrectCalls, calls);
}

void TestSpellCheckHighlighter::nullOrDestroyedCheckerStopsChecking()
{
    EditorFixture f;
    auto checker = std::make_unique<FakeSpellChecker>();
    f.editor->setText(QStringLiteral("helo"));
    f.editor->setSpellChecker(checker.get());
    f.editor->setSpellChecker(nullptr);
    QCOMPARE(underlines(f.document()).size(), 1);
    QTest::keyClicks(f.textEditor, QStringLiteral(" x"));
    QVERIFY(underlines(f.document()).isEmpty());

    f.editor->setSpellChecker(checker.get());
    checker.reset();
    QTest::keyClicks(f.textEditor, QStringLiteral(" teh"));
    QVERIFY(underlines(f.document()).isEmpty());
}

void TestSpellCheckHighlighter::addingAWordRemovesItsUnderlinesAtOnce()
{
    EditorFixture f;
    FakeSpellChecker checker;
    f.editor->setText(QStringLiteral("helo\nsay helo"));
    f.editor->setSpellChecker(&checker);
    QCOMPARE(underlines(f.document()).size(), 2);
    checker.addWordToUserDictionary(QStringLiteral("helo"));
    QVERIFY(underlines(f.document()).isEmpty());
}

void TestSpellCheckHighlighter::underliningIsNoEdit()
{
    EditorFixture f;
    FakeSpellChecker checker;
    QTest::keyClicks(f.textEditor, QStringLiteral("helo"));
    f.editor->setSpellChecker(&checker);
    emit checker.configured();
    QCOMPARE(f.textEditor->undoStack()->commandCount(), 1);
    QTest::keyClicks(f.textEditor, QStringLiteral("x"));
    QCOMPARE(f.textEditor->undoStack()->commandCount(), 1);
    f.editor->undo();
    QCOMPARE(f.editor->text(), QString());
}

void TestSpellCheckHighlighter::wordsTheCheckerRefusesAreNotKept()
{
    EditorFixture f;
    FakeSpellChecker checker;
    f.editor->setSpellChecker(&checker);
    const QString kept(checker.maxWordLength() - 1, QLatin1Char('a'));
    const QString refused(checker.maxWordLength(), QLatin1Char('b'));
    f.editor->setText(kept + QLatin1Char(' ') + refused);
    checker.checksByWord.clear();
    // Every key judges the paragraph again.
    QTest::keyClicks(f.textEditor, QStringLiteral(" x y"));
    QCOMPARE(checker.checksByWord.value(kept), 0);
    QCOMPARE(checker.checksByWord.value(refused), 4);
}

OC_TEST_MAIN(TestSpellCheckHighlighter)
#include "tst_SpellCheckHighlighter.moc"
