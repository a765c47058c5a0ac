/*
 * Checks the message editor as a whole: what it sends, copies, saves and restores, which keys it
 * answers itself and which go to a completer, and what one undo step covers. Tests act through the
 * public calls and through simulated key, mouse and input method events, then compare the text,
 * the signals and the undo stack. An emoticon is one object character in the document, while
 * text() turns it into a code or a Unicode character according to the view configuration, so
 * positions count document characters and not those of the message text. Tables of written steps,
 * played by run, cover the cases where a composition, a click, undo and a saved state meet.
 */
#include "EditorTestKit.h"

#include "emoticons/EmoticonTestData.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

using namespace editor_test_kit;
using emoticon_test_data::characters;
using emoticon_test_data::emoticonById;

class TestTextEditor : public QObject
{
    Q_OBJECT

private slots:
    void sendEmitsTheWholeTextAndChangesNothing();
    void sendDuringACompositionCommitsItFirst();
    void whatIsSentAndSavedIsWhatIsShown_data();
    void whatIsSentAndSavedIsWhatIsShown();
    void upAndEscape();
    void completerTakesItsKeysWhileActive_data();
    void completerTakesItsKeysWhileActive();
    void completionReplacesBackToItsStart();
    void messageText_data();
    void messageText();
    void emoticonFormIsReadAtEachConversion();
    void copyAndCutWithoutSelectionKeepTheClipboard();
    void copyAndCutWithSelection();
    void setTextLeavesNoHistory();
    void insertTextIsOneStep();
    void textChangedFollowsTheMessageText();
    void stateRestoresTextHistorySelectionAndFont();
    void draftComesBackAsShown_data();
    void draftComesBackAsShown();
    void nullStateEmptiesTheEditor();
    void stateOutlivesItsEditor();
    void insertEmoticonInTheConfiguredForm();
    void viewConfigUpdatesFontAndDirection();
};

namespace tst_text_editor_cpp {

// Opens or changes a composition. The pre-edit is shown at the cursor but is not yet part of the
// document; sendEvent returns after the editor has handled it.
void startComposition(EditorFixture& f, const QString& preedit)
{
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(f.textEditor, &event);
}

// Runs steps on the editor: "type:text" types, "preedit:text" opens or
// changes a composition, "commit:text:from:length" commits text in place of
// a range around the cursor, as an input method does, "set:text" sets the
// text, "move:n" puts the cursor at n, "select:from:to" selects, "backspace" deletes backwards,
// "click:n" clicks at the character n, "restyle" changes the look of the
// whole text, not the text, "undo" and "redo" undo and redo.
void run(EditorFixture& f, const QStringList& steps)
{
    for (const QString& step : steps) {
        // Splits at every colon, so a text for "type" or "preedit" must not contain one.
        const QStringList parts = step.split(QLatin1Char(':'));
        const QString& kind = parts.first();
        if (kind == QLatin1String("type")) {
            QTest::keyClicks(f.textEditor, parts.at(1));
        } else if (kind == QLatin1String("preedit")) {
            startComposition(f, parts.at(1));
        } else if (kind == QLatin1String("commit")) {
            QInputMethodEvent event;
            // The start is relative to the cursor: "commit:ê:-1:1" replaces the one character
            // before it, and "0:0" replaces nothing.
            event.setCommitString(parts.at(1), parts.at(2).toInt(), parts.at(3).toInt());
            QApplication::sendEvent(f.textEditor, &event);
        } else if (kind == QLatin1String("set")) {
            // Takes everything after "set:" unsplit, because the text may hold codes such as
            // ":-)".
            f.editor->setText(step.mid(4));
        } else if (kind == QLatin1String("move")) {
            moveTo(f, parts.at(1).toInt());
        } else if (kind == QLatin1String("select")) {
            select(f, parts.at(1).toInt(), parts.at(2).toInt());
        } else if (kind == QLatin1String("backspace")) {
            QTest::keyClick(f.textEditor, Qt::Key_Backspace);
        } else if (kind == QLatin1String("click")) {
            // A separate cursor finds the place to click, so that the editor's own cursor moves
            // through the click alone. cursorRect is in viewport coordinates, which is why the
            // click goes to the viewport.
            QTextCursor cursor(f.document());
            cursor.setPosition(parts.at(1).toInt());
            QTest::mouseClick(f.textEditor->viewport(), Qt::LeftButton, {},
                              f.textEditor->cursorRect(cursor).center());
        } else if (kind == QLatin1String("restyle")) {
            // Changes the formats directly in the document, not through an editor call, so the
            // editor has to notice by itself that no text was changed.
            QTextCursor cursor(f.document());
            cursor.select(QTextCursor::Document);
            QTextCharFormat look;
            look.setProperty(QTextFormat::UserProperty, true);
            cursor.mergeCharFormat(look);
        } else if (kind == QLatin1String("undo")) {
            f.editor->undo();
        } else if (kind == QLatin1String("redo")) {
            f.editor->redo();
        }
    }
}

} // namespace tst_text_editor_cpp

void TestTextEditor::sendEmitsTheWholeTextAndChangesNothing()
{
    EditorFixture f;
    QSignalSpy send(f.editor, &TextMessageEditor::sendOrUpdateMessage);
    // An empty editor sends as well; the signal then carries an empty string.
    QTest::keyClick(f.textEditor, Qt::Key_Return);
    QCOMPARE(send.count(), 1);
    QCOMPARE(send.first().first().toString(), QString());

    // The outer spaces and the code must arrive as typed, although the code has become an object
    // in the document.
    QTest::keyClicks(f.textEditor, QStringLiteral("  hi :) "));
    QTest::keyClick(f.textEditor, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(send.count(), 2);
    QCOMPARE(send.last().first().toString(), QStringLiteral("  hi :) "));
    // Sending does not clear the editor or its history; that is left to whoever receives the
    // signal.
    QCOMPARE(f.editor->text(), QStringLiteral("  hi :) "));
    QVERIFY(f.editor->isUndoAvailable());
}

void TestTextEditor::sendDuringACompositionCommitsItFirst()
{
    using namespace tst_text_editor_cpp;
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("ab"));
    startComposition(f, QStringLiteral("にほん"));
    // An open composition counts as content, and text() includes it before it is committed.
    QVERIFY(!f.editor->isEmpty());
    QCOMPARE(f.editor->text(), QStringLiteral("abにほん"));
    QSignalSpy send(f.editor, &TextMessageEditor::sendOrUpdateMessage);
    QTest::keyClick(f.textEditor, Qt::Key_Return);
    QCOMPARE(send.count(), 1);
    QCOMPARE(send.first().first().toString(), QStringLiteral("abにほん"));
    QVERIFY(!f.textEditor->undoStack()->isComposing());
    QCOMPARE(f.editor->text(), QStringLiteral("abにほん"));
    // The composition became a step of its own, so one undo leaves the typed "ab".
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("ab"));
}

void TestTextEditor::whatIsSentAndSavedIsWhatIsShown_data()
{
    // The offscreen input method commits nothing when asked to: a pre-edit
    // ends by an event, or is dropped by the editor.
    QTest::addColumn<QStringList>("steps");
    // "shown" is the text after the steps and "undone" the text after one further undo. The two
    // are equal where there is nothing to undo.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("undone");
    // The click at the end drops the pre-edit. The typed text is one step, so the undo leaves
    // nothing.
    QTest::newRow("click in the last paragraph")
        << QStringList{"type:hello world", "move:5", "preedit:ab", "click:11"} << "hello world"
        << "";
    // The second paragraph starts at 6, so the click at 9 lands outside the paragraph with the
    // pre-edit. Text that was set has no history, hence the same text twice.
    QTest::newRow("click in an earlier paragraph")
        << QStringList{"set:hello\nworld", "move:2", "preedit:ab", "click:9"} << "hello\nworld"
        << "hello\nworld";
    // Starting the composition removes the selected " world". The click drops the pre-edit, but
    // the removal stays and is the step that undo takes back.
    QTest::newRow("click over a selection")
        << QStringList{"type:hello world", "select:5:11", "preedit:ab", "click:2"} << "hello"
        << "hello world";
    // A change of formats must not end or lose the composition: its text stays in the message and
    // later forms one undo step.
    QTest::newRow("look-only change under a pre-edit")
        << QStringList{"type:hello world", "move:5", "preedit:ab", "restyle"} << "helloab world"
        << "hello world";
    // New formats alone may not make undo available.
    QTest::newRow("look-only change") << QStringList{"set:hello\nworld", "restyle"} << "hello\nworld"
                                      << "hello\nworld";
    // The first undo takes away just the pre-edit; the typed text goes with the next one.
    QTest::newRow("undo under a pre-edit")
        << QStringList{"type:hello world", "move:5", "preedit:ab", "undo"} << "hello world"
        << "";
    // Position 5 lies between the words. The redo may not bring the X back over the composition,
    // whose text remains and is undone by itself.
    QTest::newRow("redo under a pre-edit")
        << QStringList{"type:hello world", "move:5", "type:X", "undo", "move:5", "preedit:ab", "redo"}
        << "helloab world"
        << "hello world";
    // CR LF must become one line break, not two, and the whole commit is one step.
    QTest::newRow("commit string with CR LF")
        << QStringList{"type:hello", "preedit:ab", "commit:x\r\ny:0:0"} << "hellox\ny"
        << "hello";
}

void TestTextEditor::whatIsSentAndSavedIsWhatIsShown()
{
    using namespace tst_text_editor_cpp;
    QFETCH(const QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QString, undone);

    EditorFixture f;
    // Starts before the steps, so that any message logged by them or by the checks below fails the
    // test.
    MessageCapture capture;
    run(f, steps);
    QCOMPARE(f.editor->text(), shown);
    QVERIFY(!f.textEditor->undoStack()->isLocked());

    QSignalSpy send(f.editor, &TextMessageEditor::sendOrUpdateMessage);
    // The first press commits a composition that may still be open; the second must send the same
    // text and not add it again.
    QTest::keyClick(f.textEditor, Qt::Key_Return);
    QTest::keyClick(f.textEditor, Qt::Key_Return);
    QCOMPARE(send.count(), 2);
    QCOMPARE(send.at(0).first().toString(), shown);
    QCOMPARE(send.at(1).first().toString(), shown);
    // Inserting nothing must leave the text as it is, with no composition open.
    f.editor->insertText(QString());
    QCOMPARE(f.editor->text(), shown);
    QVERIFY(!f.textEditor->undoStack()->isComposing());
    QVERIFY(copyMatchesDocument(f));

    const TextMessageEditorState state = f.editor->saveState();
    // A second editor shows that the state alone is enough to bring the text back.
    EditorFixture other;
    other.editor->restoreState(state);
    QCOMPARE(other.editor->text(), shown);

    // Undo has to be offered exactly in the rows where it would change the text.
    QCOMPARE(f.editor->isUndoAvailable(), undone != shown);
    f.editor->undo();
    QCOMPARE(f.editor->text(), undone);
    f.editor->redo();
    QCOMPARE(f.editor->text(), shown);
    QVERIFY(!f.textEditor->undoStack()->isLocked());
    QVERIFY(capture.messages().isEmpty());
}

void TestTextEditor::upAndEscape()
{
    EditorFixture f;
    int editRequests = 0;
    // The signal passes the slot's result back to the editor, so the slot answers true as well as
    // counting the requests.
    QObject::connect(f.editor, &TextMessageEditor::editLastTextMessageRequested, [&] {
        ++editRequests;
        return true;
    });
    QSignalSpy cancel(f.editor, &TextMessageEditor::cancelTextMessageEditingRequested);

    // In an empty editor Up asks to edit the last message, as there is no line to move to.
    QTest::keyClick(f.textEditor, Qt::Key_Up);
    QCOMPARE(editRequests, 1);
    QTest::keyClick(f.textEditor, Qt::Key_Escape);
    QCOMPARE(cancel.count(), 1);

    QTest::keyClicks(f.textEditor, QStringLiteral("one"));
    QTest::keyClick(f.textEditor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(f.textEditor, QStringLiteral("two"));
    // With text in the editor Up is a cursor key again: it goes from the second paragraph to the
    // first, and the number of requests stays at 1.
    QTest::keyClick(f.textEditor, Qt::Key_Up);
    QCOMPARE(editRequests, 1);
    QCOMPARE(f.textEditor->textCursor().blockNumber(), 0);
}

void TestTextEditor::completerTakesItsKeysWhileActive_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("call");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "cancel";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "accept";
    QTest::newRow("Return") << int(Qt::Key_Return) << "accept";
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "accept";
    QTest::newRow("Down") << int(Qt::Key_Down) << "next";
    QTest::newRow("Up") << int(Qt::Key_Up) << "previous";
}

void TestTextEditor::completerTakesItsKeysWhileActive()
{
    QFETCH(int, key);
    QFETCH(QString, call);
    EditorFixture f;
    FakeCompleter completer;
    f.editor->setTextCompleter(&completer);
    QSignalSpy send(f.editor, &TextMessageEditor::sendOrUpdateMessage);
    QSignalSpy cancel(f.editor, &TextMessageEditor::cancelTextMessageEditingRequested);
    QSignalSpy edit(f.editor, &TextMessageEditor::editLastTextMessageRequested);

    completer.active = true;
    QTest::keyClick(f.textEditor, Qt::Key(key));
    // Comparing the whole list also rules out a second call for the same key.
    QCOMPARE(completer.calls, QStringList{call});
    // Return, Escape and Up would otherwise send, cancel or ask for an edit; while the completer
    // is active they may not do so.
    QCOMPARE(send.count() + cancel.count() + edit.count(), 0);
    QCOMPARE(f.editor->text(), QString());

    completer.active = false;
    completer.calls.clear();
    QTest::keyClick(f.textEditor, Qt::Key(key));
    // An inactive completer must not get the key's call. Cancel is exempt, because the editor may
    // also cancel a completion for reasons other than Escape.
    QVERIFY(!completer.calls.contains(call) || call == QLatin1String("cancel"));
}

void TestTextEditor::completionReplacesBackToItsStart()
{
    EditorFixture f;
    FakeCompleter completer;
    f.editor->setTextCompleter(&completer);
    QTest::keyClicks(f.textEditor, QStringLiteral("say hel"));
    // "say hel" has 7 characters, and the completer is told the cursor position after each change.
    QCOMPARE(completer.positions.last(), 7);
    // Replaces from 4, where "hel" starts, up to the cursor at 7. The cursor ends behind the new
    // word, at 4 + 5 = 9.
    emit completer.complete(4, QStringLiteral("hello"));
    QCOMPARE(f.editor->text(), QStringLiteral("say hello"));
    QCOMPARE(f.textEditor->textCursor().position(), 9);

    // Committing pending input also closes a completion that is still open.
    f.editor->commitPendingInput();
    QCOMPARE(completer.calls.last(), QStringLiteral("cancel"));

    FakeCompleter other;
    f.editor->setTextCompleter(&other);
    // The first completer still exists and emits, but once replaced it may not change the text.
    // The same holds below for one replaced by null.
    emit completer.complete(0, QStringLiteral("ignored"));
    QCOMPARE(f.editor->text(), QStringLiteral("say hello"));
    f.editor->setTextCompleter(nullptr);
    emit other.complete(0, QStringLiteral("ignored"));
    QCOMPARE(f.editor->text(), QStringLiteral("say hello"));
}

void TestTextEditor::messageText_data()
{
    QTest::addColumn<bool>("symbolic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    const QString smile = characters(U"\U0001F642");
    QTest::newRow("codes, symbolic") << true << "a :-) b"
                                     << "a :-) b";
    QTest::newRow("emoji, unicode") << false << QStringLiteral("a ") + smile << QStringLiteral("a ") + smile;
    // Soft line breaks and paragraph breaks both reach the message as "\n".
    QTest::newRow("line separator") << true << QStringLiteral("a") + QChar(QChar::LineSeparator) + "b"
                                    << "a\nb";
    QTest::newRow("paragraphs") << true << "a\nb"
                                << "a\nb";
}

void TestTextEditor::messageText()
{
    QFETCH(bool, symbolic);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    EditorFixture f;
    f.viewConfig.symbolic = symbolic;
    f.editor->insertText(typed);
    // Typed text with a colon must really have become an object; otherwise the text would compare
    // equal without any conversion having taken place.
    QVERIFY(f.document()->toPlainText().contains(object) || !typed.contains(QLatin1Char(':')));
    QCOMPARE(f.editor->text(), expected);
    f.editor->selectAll();
    // The selection goes through the same conversion as the full text.
    QCOMPARE(f.editor->selectedText(), expected);
}

void TestTextEditor::emoticonFormIsReadAtEachConversion()
{
    EditorFixture f;
    f.editor->setText(QStringLiteral("hi :-)"));
    QCOMPARE(f.editor->text(), QStringLiteral("hi :-)"));
    // No signal follows the change: the form is looked up whenever the text is asked for, and the
    // object keeps enough to give ":-)" again later.
    f.viewConfig.symbolic = false;
    QCOMPARE(f.editor->text(), QStringLiteral("hi ") + characters(U"\U0001F642"));
    f.viewConfig.symbolic = true;
    QCOMPARE(f.editor->text(), QStringLiteral("hi :-)"));
}

void TestTextEditor::copyAndCutWithoutSelectionKeepTheClipboard()
{
    EditorFixture f;
    // Serves as a marker: with no selection, neither the keys nor the direct calls may replace or
    // empty the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
    QTest::keyClick(f.textEditor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.textEditor, Qt::Key_X, Qt::ControlModifier);
    f.editor->copy();
    f.editor->cut();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("from elsewhere"));
    QCOMPARE(f.editor->text(), QStringLiteral("abc"));
}

void TestTextEditor::copyAndCutWithSelection()
{
    EditorFixture f;
    f.editor->setText(QStringLiteral("one :-) two"));
    // In the document "one " is 4 characters, the emoticon 1 and the space after it 1, so the
    // range 0 to 6 reads "one :-) " in the message.
    select(f, 0, 6);
    QTest::keyClick(f.textEditor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one :-) "));
    f.viewConfig.symbolic = false;
    // The same selection is cut in the other form; the clipboard follows the setting at the time
    // of the cut.
    QTest::keyClick(f.textEditor, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one ") + characters(U"\U0001F642 "));
    QCOMPARE(f.editor->text(), QStringLiteral("two"));
    // The object comes back with its code, as the symbolic text below shows.
    f.editor->undo();
    f.viewConfig.symbolic = true;
    QCOMPARE(f.editor->text(), QStringLiteral("one :-) two"));
}

void TestTextEditor::setTextLeavesNoHistory()
{
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("old"));
    // Gives the editor a selection to lose, which is what the selectionChanged count below looks
    // for.
    f.editor->selectAll();
    // The spies are attached after the typing, so they count what setText alone emits.
    QSignalSpy undoAvailable(f.editor, &TextMessageEditor::undoAvailable);
    QSignalSpy redoAvailable(f.editor, &TextMessageEditor::redoAvailable);
    QSignalSpy textChanged(f.editor, &TextMessageEditor::textChanged);
    QSignalSpy selectionChanged(f.editor, &TextMessageEditor::selectionChanged);
    f.editor->setText(QStringLiteral("new :-)"));
    QCOMPARE(f.document()->toPlainText(), QStringLiteral("new ") + object);
    QVERIFY(!f.editor->isUndoAvailable());
    QVERIFY(!f.editor->isRedoAvailable());
    // Replacing the whole content must look like one change from outside: one signal of each kind,
    // without values in between.
    QCOMPARE(undoAvailable.count(), 1);
    QCOMPARE(undoAvailable.first().first().toBool(), false);
    QCOMPARE(redoAvailable.count(), 1);
    QCOMPARE(textChanged.count(), 1);
    QCOMPARE(selectionChanged.count(), 1);

    f.editor->clear();
    QVERIFY(f.editor->isEmpty());
    QCOMPARE(f.editor->text(), QString());
}

void TestTextEditor::insertTextIsOneStep()
{
    EditorFixture f;
    QSignalSpy undoAvailable(f.editor, &TextMessageEditor::undoAvailable);
    // An empty insertion may not leave an empty step behind or announce one.
    f.editor->insertText(QString());
    QCOMPARE(undoAvailable.count(), 0);
    QCOMPARE(f.textEditor->undoStack()->commandCount(), 0);

    f.editor->insertText(QStringLiteral("a"));
    // Separate calls stay separate steps, whereas keys typed one after another join into one.
    f.editor->insertText(QStringLiteral("b"));
    QCOMPARE(f.textEditor->undoStack()->commandCount(), 2);
    f.editor->insertText(QStringLiteral("two\nlines :-)"));
    QCOMPARE(f.editor->text(), QStringLiteral("abtwo\nlines :-)"));
    // The line break, both lines and the converted code go with one undo.
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("ab"));
}

void TestTextEditor::textChangedFollowsTheMessageText()
{
    using namespace tst_text_editor_cpp;
    EditorFixture f;
    QSignalSpy textChanged(f.editor, &TextMessageEditor::textChanged);
    QTest::keyClicks(f.textEditor, QStringLiteral("ab"));
    QCOMPARE(textChanged.count(), 2);
    // Moving the cursor or re-underlining changes no text.
    QTest::keyClick(f.textEditor, Qt::Key_Left);
    FakeSpellChecker checker;
    f.editor->setSpellChecker(&checker);
    QCOMPARE(textChanged.count(), 2);
    // A pre-edit is part of the message text, so opening it counts as a change, yet it is not a
    // command until committed. The one command is the typed "ab".
    startComposition(f, QStringLiteral("x"));
    QCOMPARE(textChanged.count(), 3);
    QCOMPARE(f.textEditor->undoStack()->commandCount(), 1);
}

void TestTextEditor::stateRestoresTextHistorySelectionAndFont()
{
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("hello :) world"));
    f.editor->setUseSecondaryFont(true);
    // The range between 3 and 9 includes the emoticon, which stands at 6 as a single character.
    select(f, 9, 3);
    const TextMessageEditorState state = f.editor->saveState();
    QVERIFY(!state.isNull());

    // Changes the text, the history, the selection and the font, so that each of them has to come
    // from the state.
    f.editor->setText(QStringLiteral("other"));
    f.editor->setUseSecondaryFont(false);
    QSignalSpy undoAvailable(f.editor, &TextMessageEditor::undoAvailable);
    QSignalSpy textChanged(f.editor, &TextMessageEditor::textChanged);
    f.editor->restoreState(state);
    QCOMPARE(f.editor->text(), QStringLiteral("hello :) world"));
    QCOMPARE(f.textEditor->textCursor().selectionStart(), 3);
    QCOMPARE(f.textEditor->textCursor().position(), 9);
    QCOMPARE(f.textEditor->font().family(), f.viewConfig.secondaryFont(nullptr).family());
    // The editor had no history after setText, so the restored one is announced once, together
    // with a single text change.
    QCOMPARE(undoAvailable.count(), 1);
    QCOMPARE(undoAvailable.first().first().toBool(), true);
    QCOMPARE(textChanged.count(), 1);
    // The history returns with the text: the words after the emoticon, the emoticon with the key
    // that completed it, and the words before it are three steps.
    f.editor->undo();
    f.editor->undo();
    f.editor->undo();
    QCOMPARE(f.editor->text(), QString());
}

void TestTextEditor::draftComesBackAsShown_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("draft");
    QTest::addColumn<QStringList>("underlined");
    // The commit turns "Vie" into "Viê" in the middle of the typing. The words after it must keep
    // their places: wrold starts at 16.
    QTest::newRow("input-method replacement")
        << QStringList{"type:helo Tieng Vie", "commit:ê:-1:1", "type:t wrold"} << "helo Tieng Viêt wrold"
        << QStringList{"0:0+4", "0:16+5"};
    // The history stops at a range outside the text; what is shown is kept.
    QTest::newRow("input-method range outside the text")
        << QStringList{"type:helo abc", "commit:x:-10:1"} << "helo abcx" << QStringList{"0:0+4"};
    // The composition extends "ab" to a word that is not underlined, and its text has to survive
    // the saving.
    QTest::newRow("open composition") << QStringList{"type:helo ab", "preedit:にほん"} << "helo abにほん"
                                      << QStringList{"0:0+4"};
    // The deletion breaks the marker: the code in the next paragraph becomes
    // an emoticon object, and the words after it move.
    QTest::newRow("substitution across paragraphs")
        << QStringList{"set:/nosmile go\n:-) helo wrold", "move:8", "backspace"} << "/nosmil go\n:-) helo wrold"
        << QStringList{"1:2+4", "1:7+5"};
}

void TestTextEditor::draftComesBackAsShown()
{
    // As the input pane keeps the draft while an own message is edited.
    using namespace tst_text_editor_cpp;
    QFETCH(const QStringList, steps);
    QFETCH(QString, draft);
    QFETCH(QStringList, underlined);

    EditorFixture f;
    FakeSpellChecker checker;
    f.editor->setSpellChecker(&checker);
    run(f, steps);
    QCOMPARE(f.editor->text(), draft);
    // In the marker row the code in the second paragraph counts as one character, so helo starts
    // at 2 and wrold at 7.
    QCOMPARE(underlines(f.document()), underlined);

    const TextMessageEditorState state = f.editor->saveState();
    // Replaces the text and its history, so that the draft and its underlines have to be rebuilt
    // from the state.
    f.editor->setText(QStringLiteral("the message edited"));
    f.editor->restoreState(state);
    QCOMPARE(f.editor->text(), draft);
    QCOMPARE(underlines(f.document()), underlined);
    QVERIFY(!f.textEditor->undoStack()->isLocked());
    QVERIFY(copyMatchesDocument(f));
}

void TestTextEditor::nullStateEmptiesTheEditor()
{
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("text"));
    // Undoing the typing leaves something to redo, which the null state has to discard along with
    // the secondary font.
    f.editor->undo();
    f.editor->setUseSecondaryFont(true);
    f.editor->restoreState(TextMessageEditorState());
    QVERIFY(f.editor->isEmpty());
    QVERIFY(!f.editor->isUndoAvailable());
    QVERIFY(!f.editor->isRedoAvailable());
    QCOMPARE(f.textEditor->font().family(), f.viewConfig.primaryFont.family());
}

void TestTextEditor::stateOutlivesItsEditor()
{
    TextMessageEditorState copy;
    {
        EditorFixture f;
        QTest::keyClicks(f.textEditor, QStringLiteral("kept :-)"));
        // Both the editor and the first state object are gone after this block; the copy must hold
        // the text and the history without them.
        copy = TextMessageEditorState(f.editor->saveState());
    }
    EditorFixture g;
    g.editor->restoreState(copy);
    QCOMPARE(g.editor->text(), QStringLiteral("kept :-)"));
    // The last key and the emoticon it completed are one step, so the undo takes off just the
    // closing bracket and shows ":-" again.
    g.editor->undo();
    QCOMPARE(g.editor->text(), QStringLiteral("kept :-"));
}

void TestTextEditor::insertEmoticonInTheConfiguredForm()
{
    EditorFixture f;
    const Emoticon* smile = emoticonById(QStringLiteral("slightly-smiling-face"));
    QVERIFY(smile);
    f.editor->insertEmoticon(smile);
    QCOMPARE(f.document()->toPlainText(), object);
    QCOMPARE(f.editor->text(), QStringLiteral(":-)"));
    f.viewConfig.symbolic = false;
    f.editor->insertEmoticon(smile);
    // Both forms are one object character in the document; the setting decides what the object
    // stands for in the message.
    QCOMPARE(f.document()->toPlainText(), object + object);

    const Emoticon* withoutCodes = nullptr;
    // Looks for an emoticon without a code, as that is the one kind that the symbolic form cannot
    // express.
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
        if (emoticon->symbolicTexts().isEmpty()) {
            withoutCodes = emoticon;
            break;
        }
    }
    QVERIFY(withoutCodes);
    f.viewConfig.symbolic = true;
    MessageCapture capture;
    f.editor->insertEmoticon(withoutCodes);
    QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("Attempting to add symbolic emoticon without symbolic representation")));
    // The refusal is logged and nothing is inserted, so the two objects from before are all there
    // is.
    QCOMPARE(f.document()->toPlainText(), object + object);
}

void TestTextEditor::viewConfigUpdatesFontAndDirection()
{
    EditorFixture f;
    f.viewConfig.primaryFont = QFont(QStringLiteral("Noto Sans"), 17);
    f.viewConfig.rightToLeft = true;
    // Changing the configuration alone does nothing yet; the editor takes over the font and the
    // direction when updated() is emitted.
    QCOMPARE(f.textEditor->font().pointSize(), 10);
    emit f.viewConfig.updated();
    QCOMPARE(f.textEditor->font().pointSize(), 17);
    QCOMPARE(f.textEditor->layoutDirection(), Qt::RightToLeft);
}

OC_TEST_MAIN(TestTextEditor)
#include "tst_TextEditor.moc"
