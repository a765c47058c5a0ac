/*
 * Checks which words the editor underlines as misspelt and when it judges them again: when a
 * checker is set, when the checker reports a new configuration, when the user types and when a
 * word joins the user dictionary. Each test fills an editor, attaches a fake checker and reads the
 * underlines back as "paragraph:start+length". Other tests make sure that underlining stays out of
 * the undo history and that verdicts are kept between checks. The last one measures that a full
 * check grows in line with the number of paragraphs.
 */
#include "EditorTestKit.h"

#include "GrowthRatio.h"
#include "OcTest.h"

#include <QAction>
#include <QMenu>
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
    void recheckIsLinearInParagraphs_data();
    void recheckIsLinearInParagraphs();
};

namespace tst_spell_check_highlighter_cpp {

// An editor holding paragraphs that each have misspelt words.
struct LongText
{
    explicit LongText(int paragraphs)
    {
        QStringList lines;
        for (int i = 0; i < paragraphs; ++i) {
            // Three words per paragraph are wrong: helo, teh and wrold. The counts in the test
            // below are built on that.
            lines.append(QStringLiteral("helo there, teh order %1 is wrold").arg(i));
        }
        f.editor->setText(lines.join(QLatin1Char('\n')));
        f.editor->setSpellChecker(&checker);
    }

    // "Add word to user dictionary" in the context menu over the first word.
    void addFirstWordThroughTheMenu()
    {
        sendContextMenuEvent(f, 1);
        const QList<QMenu*> menus = f.textEditor->findChildren<QMenu*>();
        // The menu just opened is taken to be the last child of its kind, which holds as long as
        // earlier menus are deleted below.
        QMenu* menu = menus.last();
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Add word to user dictionary")) {
                action->trigger();
            }
        }
        delete menu;
    }

    // Declared before the checker, so the checker is destroyed first, while the editor that uses
    // it still exists.
    EditorFixture f;
    FakeSpellChecker checker;
};

} // namespace tst_spell_check_highlighter_cpp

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
    // The configured signal is what makes the editor go over text that it already holds.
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
    // Without this the comparison below would also pass for a checker that was not asked at all.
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
    // Removing the checker leaves the old underline in place; it disappears with the next edit of
    // the paragraph.
    QCOMPARE(underlines(f.document()).size(), 1);
    QTest::keyClicks(f.textEditor, QStringLiteral(" x"));
    QVERIFY(underlines(f.document()).isEmpty());

    f.editor->setSpellChecker(checker.get());
    // The checker dies while it is still set. The keys that follow must neither reach the
    // destroyed object nor underline the wrong word.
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
    // The word stands in two paragraphs, and both underlines must go without a key press.
    checker.addWordToUserDictionary(QStringLiteral("helo"));
    QVERIFY(underlines(f.document()).isEmpty());
}

void TestSpellCheckHighlighter::underliningIsNoEdit()
{
    EditorFixture f;
    FakeSpellChecker checker;
    QTest::keyClicks(f.textEditor, QStringLiteral("helo"));
    f.editor->setSpellChecker(&checker);
    // Attaching a checker and running a full check may not add to the one command that the typing
    // made.
    emit checker.configured();
    QCOMPARE(f.textEditor->undoStack()->commandCount(), 1);
    // The next key still joins that command, so the single undo below removes "helox" as a whole.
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
    // One character below the maximum length is still kept; a word of exactly the maximum is not.
    const QString kept(checker.maxWordLength() - 1, QLatin1Char('a'));
    const QString refused(checker.maxWordLength(), QLatin1Char('b'));
    f.editor->setText(kept + QLatin1Char(' ') + refused);
    checker.checksByWord.clear();
    // Every key judges the paragraph again.
    QTest::keyClicks(f.textEditor, QStringLiteral(" x y"));
    QCOMPARE(checker.checksByWord.value(kept), 0);
    // " x y" is four keys, and each one judges the paragraph again. The refused word is asked
    // about all four times, while the kept word is answered from memory.
    QCOMPARE(checker.checksByWord.value(refused), 4);
}

void TestSpellCheckHighlighter::recheckIsLinearInParagraphs_data()
{
    QTest::addColumn<QString>("work");
    QTest::newRow("full re-check") << "configured";
    QTest::newRow("spell checking off and on again") << "off";
    QTest::newRow("word added to the dictionary") << "added";
}

void TestSpellCheckHighlighter::recheckIsLinearInParagraphs()
{
    using tst_spell_check_highlighter_cpp::LongText;
    QFETCH(QString, work);
    LongText small(250);
    LongText large(8 * 250);
    // 3 wrong words in 8 * 250 = 2000 paragraphs make 6000 underlines. This proves that the large
    // text was really checked before any time is taken.
    QCOMPARE(underlines(large.f.document()).size(), 3 * 8 * 250);
    const double ratio = growth_ratio::overEightfoldInput([&](int factor) {
        // Both texts are built beforehand, so the measurement covers the checking and not the
        // filling of the editor.
        LongText& text = factor == 1 ? small : large;
        if (work == QLatin1String("configured")) {
            emit text.checker.configured();
        } else if (work == QLatin1String("off")) {
            text.checker.enabled = false;
            emit text.checker.configured();
            text.checker.enabled = true;
            emit text.checker.configured();
        } else {
            // Makes helo wrong again, so that the menu has something to add even if this work is
            // run more than once.
            text.checker.wrong.insert(QStringLiteral("helo"));
            emit text.checker.configured();
            text.addFirstWordThroughTheMenu();
        }
    });
    QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
    // With helo in the dictionary 2 * 2000 = 4000 underlines remain; after the other two kinds of
    // work all 6000 are back.
    QCOMPARE(underlines(large.f.document()).size(), (work == QLatin1String("added") ? 2 : 3) * 8 * 250);
}

OC_TEST_MAIN(TestSpellCheckHighlighter)
#include "tst_SpellCheckHighlighter.moc"
