/*
 * Drives an editor widget with simulated keys, input method events and direct calls, then checks
 * that the undo history and the stack's own copy of the text keep up with the document. Typically
 * a test builds an EditorFixture, types or sets a text, places the cursor or selection and then
 * runs the step in question. Results are read from outside through text(), undo() and redo(), and
 * from inside through commandCount(), content() and isLocked(). Each test builds its own fixture,
 * so no history carries over from one to the next.
 */
#include "EditorTestKit.h"

#include "emoticons_gui/EmoticonObjectFormat.h"
#include "emoticons/EmoticonTestData.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace editor_test_kit;
using text_message_editor_gui_impl::UndoStack;

// Qt Test runs the private slots as tests; a slot ending in _data is called first and fills the
// table for the test of the same name, so both must be renamed together. Because this Q_OBJECT
// class is defined in a .cpp, the generated moc file has to be included after it, at the end.
class TestUndoStack : public QObject
{
    Q_OBJECT

private slots:
    void typingMergesIntoOneStep();
    void typingAfterUndoStartsANewStep();
    void touchingDeletionsMerge_data();
    void touchingDeletionsMerge();
    void replacementsNeverMerge_data();
    void replacementsNeverMerge();
    void aSubstitutionEndsTheRun();
    void undoOfADeletedEmoticonBringsItsFormatBack();
    void contradictingReportsLockUntilReset_data();
    void contradictingReportsLockUntilReset();
    void reportsCountingTheFinalSeparatorAreTrimmed();
    void inputMethodCompositions_data();
    void inputMethodCompositions();
    void inputMethodReplacementsAroundTheCursor_data();
    void inputMethodReplacementsAroundTheCursor();
    void inputMethodRangeOutsideTheTextLocks();
    void aLockEndsTheComposition();
    void savedHistoryComesBack();
    void historyOfLongTypingStaysSmall();
};

namespace tst_undo_stack_cpp {

// Gives the tests the stack behind the editor, so that they can feed it change reports directly
// and compare its step count and text copy with what the editor shows.
UndoStack* undoStack(EditorFixture& f)
{
    return f.textEditor->undoStack();
}

} // namespace tst_undo_stack_cpp

// Keystrokes that follow one another at the cursor become one command, so a single undo empties
// the editor and a single redo brings the whole word back.
void TestUndoStack::typingMergesIntoOneStep()
{
    using namespace tst_undo_stack_cpp;
    EditorFixture f;
    QSignalSpy undoAvailable(f.editor, &TextMessageEditor::undoAvailable);
    QTest::keyClicks(f.textEditor, QStringLiteral("hello"));
    QCOMPARE(undoStack(f)->commandCount(), 1);
    // The signal announces a change of availability, not a new keystroke: five keys, one emission.
    QCOMPARE(undoAvailable.count(), 1);
    f.editor->undo();
    QCOMPARE(f.editor->text(), QString());
    QVERIFY(!f.editor->isUndoAvailable());
    f.editor->redo();
    QCOMPARE(f.editor->text(), QStringLiteral("hello"));
    QCOMPARE(undoStack(f)->content().text(), QStringLiteral("hello"));

    // A character typed elsewhere starts a step of its own.
    moveTo(f, 2);
    QTest::keyClicks(f.textEditor, QStringLiteral("X"));
    QCOMPARE(undoStack(f)->commandCount(), 2);
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("hello"));
}

// Typing "c" after the undo drops the undone "ab" step for good. "d" then merges with "c", which
// leaves one command, and one undo empties the editor.
void TestUndoStack::typingAfterUndoStartsANewStep()
{
    using namespace tst_undo_stack_cpp;
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("ab"));
    f.editor->undo();
    QVERIFY(f.editor->isRedoAvailable());
    // Created after the undo, so that only the emission caused by typing "c" is counted.
    QSignalSpy redoAvailable(f.editor, &TextMessageEditor::redoAvailable);
    QTest::keyClicks(f.textEditor, QStringLiteral("c"));
    QCOMPARE(redoAvailable.count(), 1);
    QCOMPARE(redoAvailable.first().first().toBool(), false);
    QTest::keyClicks(f.textEditor, QStringLiteral("d"));
    QCOMPARE(undoStack(f)->commandCount(), 1);
    f.editor->undo();
    QCOMPARE(f.editor->text(), QString());
}

// Positions count from 0 in "abcde fgh". The expected command count includes one step for typing
// that text, so 2 means the deletions merged and 3 means they stayed apart.
void TestUndoStack::touchingDeletionsMerge_data()
{
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QString>("afterwards");

    const QList<int> backspace3 = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
    const QList<int> delete3 = {Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete};
    // Backspace from 5 takes e, d, c, while Delete from 2 in the next row takes c, d, e. The gap
    // grows in opposite directions but ends up the same, and both must merge.
    QTest::newRow("backspace run") << 5 << 5 << backspace3 << 2 << "ab fgh";
    QTest::newRow("delete run") << 2 << 2 << delete3 << 2 << "ab fgh";
    // Delete removes the selected "cde" and leaves the cursor at 2; Backspace then removes the "b"
    // that touches the gap.
    QTest::newRow("selection then backspace") << 2 << 5 << QList<int>{Qt::Key_Delete, Qt::Key_Backspace} << 2
                                              << "a fgh";
    // Delete at 5 removes the space, two steps left lead to 3, and Backspace removes "c". The two
    // gaps do not touch, so they are separate steps.
    QTest::newRow("delete then backspace apart") << 5 << 5 << QList<int>{Qt::Key_Delete, Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace}
                                                 << 3 << "abdefgh";
}

void TestUndoStack::touchingDeletionsMerge()
{
    using namespace tst_undo_stack_cpp;
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    QFETCH(QList<int>, keys);
    QFETCH(int, commands);
    QFETCH(QString, afterwards);

    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("abcde fgh"));
    select(f, selectFrom, selectTo);
    for (int key : keys) {
        QTest::keyClick(f.textEditor, Qt::Key(key));
    }
    QCOMPARE(f.editor->text(), afterwards);
    QCOMPARE(undoStack(f)->commandCount(), commands);
    f.editor->undo();
    // A merged run comes back whole with one undo. In the row with three commands only the "c"
    // returns and the space stays deleted.
    QCOMPARE(f.editor->text(), commands == 2 ? QStringLiteral("abcde fgh") : QStringLiteral("abcdefgh"));
    QCOMPARE(undoStack(f)->content().text(), f.document()->toPlainText());
}

void TestUndoStack::replacementsNeverMerge_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("typing over a selection") << "type";
    QTest::newRow("inserting text") << "insert";
}

// The three commands are typing "abc", replacing "ab" with "X", and typing "Y". "Y" lands right
// behind "X" and would continue an ordinary typing run, but a replacement takes in no later
// keystroke, whether it came from the keyboard or from insertText().
void TestUndoStack::replacementsNeverMerge()
{
    using namespace tst_undo_stack_cpp;
    QFETCH(QString, how);
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
    select(f, 0, 2);
    if (how == QLatin1String("type")) {
        QTest::keyClicks(f.textEditor, QStringLiteral("X"));
    } else {
        f.editor->insertText(QStringLiteral("X"));
    }
    QTest::keyClicks(f.textEditor, QStringLiteral("Y"));
    QCOMPARE(f.editor->text(), QStringLiteral("XYc"));
    QCOMPARE(undoStack(f)->commandCount(), 3);
    f.editor->undo();
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("abc"));
}

// Typing ")" completes ":)", which the document then holds as a single object character, while
// text() still returns the symbols.
void TestUndoStack::aSubstitutionEndsTheRun()
{
    using namespace tst_undo_stack_cpp;
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("a :)b"));
    QCOMPARE(documentText(f.document()), QStringLiteral("a ") + object + QStringLiteral("b"));
    QCOMPARE(f.editor->text(), QStringLiteral("a :)b"));
    // "a :" merged, ")" with its substitution, "b" on its own.
    QCOMPARE(undoStack(f)->commandCount(), 3);
    // The first undo removes "b". The second takes back ")" together with its substitution, so "a
    // :" remains and the plain ":)" never appears in between; the redo likewise restores both at
    // once.
    f.editor->undo();
    f.editor->undo();
    QCOMPARE(documentText(f.document()), QStringLiteral("a :"));
    f.editor->redo();
    QCOMPARE(documentText(f.document()), QStringLiteral("a ") + object);
    QVERIFY(copyMatchesDocument(f));
}

// setText() turns ":-)" into one object character, so the document has five characters and the
// range 1 to 4 covers space, object, space. Restoring the characters alone would not be enough:
// the symbolic text is read from the object's format.
void TestUndoStack::undoOfADeletedEmoticonBringsItsFormatBack()
{
    using namespace tst_undo_stack_cpp;
    EditorFixture f;
    f.editor->setText(QStringLiteral("x :-) y"));
    select(f, 1, 4);
    QTest::keyClick(f.textEditor, Qt::Key_Delete);
    QCOMPARE(documentText(f.document()), QStringLiteral("xy"));
    f.editor->undo();
    QCOMPARE(documentText(f.document()), QStringLiteral("x ") + object + QStringLiteral(" y"));
    QTextCursor cursor(f.document());
    // charFormat() describes the character before the cursor, so position 3 reads the object at
    // index 2.
    cursor.setPosition(3);
    QVERIFY(isEmoticonFormat(cursor.charFormat()));
    QCOMPARE(symbolicTextOfFormat(cursor.charFormat()), QStringLiteral(":-)"));
    QCOMPARE(undoStack(f)->content().objects().size(), 1);
    QCOMPARE(undoStack(f)->content().objects().first().position, 2);
    QCOMPARE(f.editor->text(), QStringLiteral("x :-) y"));
}

// Position, removed and added have the meaning they have in QTextDocument::contentsChange, here
// against a text of three characters. Removals are measured against the stack's copy and additions
// against the document: with position 1 and a count of 9 the end would be 10, far past 3, and the
// message tells which check failed.
void TestUndoStack::contradictingReportsLockUntilReset_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("message");
    QTest::newRow("position beyond the document") << 50 << 0 << 1 << "Change position is out of range";
    QTest::newRow("replacement beyond the copy") << 1 << 9 << 1 << "Logical error while replacing text";
    QTest::newRow("insertion beyond the document") << 1 << 0 << 9 << "Logical error while adding text";
    QTest::newRow("removal beyond the copy") << 1 << 9 << 0 << "Logical error while removing text";
}

void TestUndoStack::contradictingReportsLockUntilReset()
{
    using namespace tst_undo_stack_cpp;
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(int, added);
    QFETCH(QString, message);

    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
    MessageCapture capture;
    undoStack(f)->recordContentsChange(position, removed, added);
    QVERIFY(capture.contains(QtCriticalMsg, message));
    QVERIFY(undoStack(f)->isLocked());

    // Editing goes on while the stack is locked, but undo no longer touches the text, although it
    // is still reported as available.
    QTest::keyClicks(f.textEditor, QStringLiteral("d"));
    QCOMPARE(f.editor->text(), QStringLiteral("abcd"));
    QVERIFY(f.editor->isUndoAvailable());
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("abcd"));

    // A new text gives the history a fresh base and lifts the lock. The undo below therefore
    // removes only "er" and stops at "new".
    f.editor->setText(QStringLiteral("new"));
    QVERIFY(!undoStack(f)->isLocked());
    QTest::keyClicks(f.textEditor, QStringLiteral("er"));
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("new"));
}

// A QTextDocument ends with a paragraph separator that its plain text does not show, so a report
// may count one character too many. Such an excess is cut off instead of locking the stack.
void TestUndoStack::reportsCountingTheFinalSeparatorAreTrimmed()
{
    using namespace tst_undo_stack_cpp;
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
    MessageCapture capture;
    // An empty report must neither log nor lock.
    undoStack(f)->recordContentsChange(0, 0, 0);
    QVERIFY(capture.messages().isEmpty());
    QVERIFY(!undoStack(f)->isLocked());

    // Position 2 plus 2 added characters makes 4, one past the end of "abc", so added is cut to 1.
    int removed = 0;
    int added = 2;
    QVERIFY(undoStack(f)->ensureChangedInValidRange(2, &removed, &added));
    QCOMPARE(added, 1);

    // The copy says "abc"; an emptied document reported one longer.
    f.document()->blockSignals(true);
    // Cleared with signals blocked, so the stack is not told: its copy still has three characters
    // while the document has none. The 4 removed characters reported next are cut to those 3.
    QTextCursor(f.document()).document()->clear();
    f.document()->blockSignals(false);
    removed = 4;
    added = 0;
    QVERIFY(undoStack(f)->ensureChangedInValidRange(0, &removed, &added));
    QCOMPARE(removed, 3);
    QVERIFY(capture.messages().isEmpty());
}

// The selection runs from selectFrom to the end of the initial text. The command count starts at
// 0, since setText() itself adds no step.
void TestUndoStack::inputMethodCompositions_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("afterwards");
    QTest::addColumn<int>("commands");
    QTest::newRow("three characters") << "" << 0 << "日本語"
                                      << "日本語" << 1;
    // Committing exactly what was selected leaves the text as it was, so there is nothing to undo.
    QTest::newRow("same as the selection") << "abc" << 0 << "abc"
                                           << "abc" << 0;
    QTest::newRow("cancelled") << "abc" << 3 << ""
                               << "abc" << 0;
    // The composition took the selection away, and abandoning it does not
    // bring it back: the removal is recorded.
    QTest::newRow("cancelled over a selection") << "abc" << 1 << ""
                                                << "a" << 1;
}

// A composition yields at most one command however many events it takes, and one undo then leads
// back to the text before it, selection included.
void TestUndoStack::inputMethodCompositions()
{
    using namespace tst_undo_stack_cpp;
    QFETCH(QString, initial);
    QFETCH(int, selectFrom);
    QFETCH(QString, commit);
    QFETCH(QString, afterwards);
    QFETCH(int, commands);

    EditorFixture f;
    f.editor->setText(initial);
    select(f, selectFrom, int(initial.size()));
    // The pre-edit string is displayed at the cursor but is not yet part of the document's text.
    QInputMethodEvent preedit(QStringLiteral("にほ"), {});
    QApplication::sendEvent(f.textEditor, &preedit);
    QVERIFY(undoStack(f)->isComposing());
    // An event without a pre-edit string ends the composition; with an empty commit string as
    // well, it amounts to a cancellation.
    QInputMethodEvent done;
    done.setCommitString(commit);
    QApplication::sendEvent(f.textEditor, &done);
    QVERIFY(!undoStack(f)->isComposing());
    QCOMPARE(f.editor->text(), afterwards);
    QCOMPARE(undoStack(f)->commandCount(), commands);
    QCOMPARE(undoStack(f)->content().text(), afterwards);
    if (commands > 0) {
        f.editor->undo();
        QCOMPARE(f.editor->text(), initial);
    }
}

void TestUndoStack::inputMethodReplacementsAroundTheCursor_data()
{
    // Typed text with the cursor at the end or a selection; an optional
    // pre-edit first; then one event that commits a text in place of a range
    // around the cursor, possibly opening a new pre-edit, which a last event
    // commits.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    // Relative to the cursor, negative meaning before it. With the cursor at 9 in "Tieng Vie", -1
    // and length 1 cover index 8, the last "e".
    QTest::addColumn<int>("replaceFrom");
    QTest::addColumn<int>("replaceLength");
    QTest::addColumn<QString>("nextPreedit");
    QTest::addColumn<QString>("afterwards");
    // The text after exactly one undo, which need not be the typed text.
    QTest::addColumn<QString>("undone");
    // Vietnamese input methods rewrite the letter before the cursor.
    QTest::newRow("letter before the cursor") << "Tieng Vie" << 9 << 9 << ""
                                              << "ê" << -1 << 1 << ""
                                              << "Tieng Viê"
                                              << "Tieng Vie";
    QTest::newRow("word before the cursor") << "say teh" << 7 << 7 << ""
                                            << "the" << -3 << 3 << ""
                                            << "say the"
                                            << "say teh";
    QTest::newRow("removal before the cursor") << "abc" << 3 << 3 << ""
                                               << "" << -2 << 2 << ""
                                               << "a"
                                               << "abc";
    QTest::newRow("letter after the cursor") << "abc" << 0 << 0 << ""
                                             << "X" << 0 << 1 << ""
                                             << "Xbc"
                                             << "abc";
    // The pre-edit "e" is discarded, and the commit replaces the "e" at index 2 that is already in
    // the document.
    QTest::newRow("after a pre-edit") << "Vie" << 3 << 3 << "e"
                                      << "ê" << -1 << 1 << ""
                                      << "Viê"
                                      << "Vie";
    // This row makes two steps: the first event turns "Vie" into "Viê" and opens the pre-edit "t",
    // and the last event commits "t". One undo takes back only the "t".
    QTest::newRow("with a new pre-edit") << "Vie" << 3 << 3 << ""
                                         << "ê" << -1 << 1 << "t"
                                         << "Viêt"
                                         << "Viê";
    // The composition took the selection "cd" away; the letter before it
    // goes too.
    QTest::newRow("over a selection") << "abcd" << 2 << 4 << "にほ"
                                      << "Z" << -1 << 1 << ""
                                      << "aZ"
                                      << "abcd";
}

void TestUndoStack::inputMethodReplacementsAroundTheCursor()
{
    using namespace tst_undo_stack_cpp;
    QFETCH(QString, typed);
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(int, replaceFrom);
    QFETCH(int, replaceLength);
    QFETCH(QString, nextPreedit);
    QFETCH(QString, afterwards);
    QFETCH(QString, undone);

    EditorFixture f;
    QTest::keyClicks(f.textEditor, typed);
    select(f, selectFrom, selectTo);
    if (!preedit.isEmpty()) {
        QInputMethodEvent composing(preedit, {});
        QApplication::sendEvent(f.textEditor, &composing);
    }
    // Set up before the replacement, so that a complaint from the stack while it follows the event
    // is caught below.
    MessageCapture capture;
    QInputMethodEvent replacement(nextPreedit, {});
    replacement.setCommitString(commit, replaceFrom, replaceLength);
    QApplication::sendEvent(f.textEditor, &replacement);
    if (!nextPreedit.isEmpty()) {
        // The event that ended one composition has already begun the next, so the stack must be
        // composing again here.
        QVERIFY(undoStack(f)->isComposing());
        QInputMethodEvent done;
        done.setCommitString(nextPreedit);
        QApplication::sendEvent(f.textEditor, &done);
    }
    QCOMPARE(f.editor->text(), afterwards);
    QVERIFY(!undoStack(f)->isLocked());
    QVERIFY(capture.messages().isEmpty());
    QVERIFY(copyMatchesDocument(f));

    f.editor->undo();
    QCOMPARE(f.editor->text(), undone);
    f.editor->redo();
    QCOMPARE(f.editor->text(), afterwards);
    // Typing goes on being recorded.
    QTest::keyClicks(f.textEditor, QStringLiteral("!"));
    // The "!" has to be a step of its own: merged into the redone one, this undo would take the
    // replacement away too.
    f.editor->undo();
    QCOMPARE(f.editor->text(), afterwards);
}

// With the cursor at 3, an offset of -10 points to -7, before the start of the text.
void TestUndoStack::inputMethodRangeOutsideTheTextLocks()
{
    using namespace tst_undo_stack_cpp;
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
    MessageCapture capture;
    QInputMethodEvent replacement;
    replacement.setCommitString(QStringLiteral("x"), -10, 1);
    QApplication::sendEvent(f.textEditor, &replacement);
    // The record cannot follow a range the editor does not have: it stops
    // rather than undo into a wrong text.
    QVERIFY(undoStack(f)->isLocked());
    QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("Logical error while composing text")));
    // Read from the editor instead of being spelled out, because what matters is that undo leaves
    // it unchanged.
    const QString shown = f.editor->text();
    f.editor->undo();
    QCOMPARE(f.editor->text(), shown);
}

void TestUndoStack::aLockEndsTheComposition()
{
    // The history no longer follows the text, but what is shown is sent, once.
    using namespace tst_undo_stack_cpp;
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("hello world"));
    moveTo(f, 5);
    QInputMethodEvent preedit(QStringLiteral("ab"), {});
    QApplication::sendEvent(f.textEditor, &preedit);
    MessageCapture capture;
    // Position 50 lies far outside "hello world", which forces the lock in the middle of the
    // composition.
    undoStack(f)->recordContentsChange(50, 0, 1);
    QVERIFY(undoStack(f)->isLocked());
    QVERIFY(!undoStack(f)->isComposing());
    // The pre-edit "ab" has become ordinary text at position 5.
    QCOMPARE(f.editor->text(), QStringLiteral("helloab world"));
    QSignalSpy send(f.editor, &TextMessageEditor::sendOrUpdateMessage);
    QTest::keyClick(f.textEditor, Qt::Key_Return);
    // The second Return shows that sending does not insert the pre-edit text again: both messages
    // contain "ab" once.
    QTest::keyClick(f.textEditor, Qt::Key_Return);
    QCOMPARE(send.count(), 2);
    QCOMPARE(send.at(0).first().toString(), QStringLiteral("helloab world"));
    QCOMPARE(send.at(1).first().toString(), QStringLiteral("helloab world"));
    // The saved state of a locked editor must carry the shown text as well, with "ab" in it.
    EditorFixture other;
    other.editor->restoreState(f.editor->saveState());
    QCOMPARE(other.editor->text(), QStringLiteral("helloab world"));
}

// The typing makes four steps: "one :-", then ")" with its substitution, then the space, then
// "two", which the Left key has moved between the emoticon and that space.
void TestUndoStack::savedHistoryComesBack()
{
    using namespace tst_undo_stack_cpp;
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("one :-) "));
    QTest::keyClick(f.textEditor, Qt::Key_Left);
    QTest::keyClicks(f.textEditor, QStringLiteral("two"));
    const QString saved = documentText(f.document());
    const int savedCommands = undoStack(f)->commandCount();
    const TextMessageEditorState state = f.editor->saveState();

    // Makes the live history differ from the saved one, so that restoreState() has to replace it
    // and not merely leave it in place.
    f.editor->undo();
    QTest::keyClicks(f.textEditor, QStringLiteral("other"));
    f.editor->restoreState(state);
    QCOMPARE(documentText(f.document()), saved);
    QCOMPARE(undoStack(f)->commandCount(), savedCommands);
    QVERIFY(!f.editor->isRedoAvailable());
    QTextCursor cursor(f.document());
    // The emoticon is at index 4, after "one ", and the format is read from the position behind
    // it.
    cursor.setPosition(5);
    QVERIFY(isEmoticonFormat(cursor.charFormat()));
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("one :-) "));
    // These two undos take back the trailing space and then ")" with its substitution, which shows
    // that the restored steps kept their boundaries.
    f.editor->undo();
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("one :-"));
    f.editor->redo();
    QCOMPARE(documentText(f.document()), QStringLiteral("one ") + object);
}

// Guards against a history that grows with the number of keystrokes instead of the amount of text.
// Keeping the whole text at each key would add up to 1 + 2 + ... + 2000, about two million
// characters, whereas the limit allows 10 units of memoryUsage() per typed character. A failure
// prints the measured value.
void TestUndoStack::historyOfLongTypingStaysSmall()
{
    using namespace tst_undo_stack_cpp;
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QString(2000, QLatin1Char('a')));
    QCOMPARE(undoStack(f)->commandCount(), 1);
    QVERIFY2(undoStack(f)->memoryUsage() < 20000, qPrintable(QString::number(undoStack(f)->memoryUsage())));
}

OC_TEST_MAIN(TestUndoStack)
#include "tst_UndoStack.moc"
