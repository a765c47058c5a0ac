/*
 * Checks the edit actions that TextMessageEditor::createAction hands out and the two kinds of
 * context menu, with their spelling entries, against a real editor from EditorFixture and a
 * FakeSpellChecker. Most tests build the fixture, bring the editor into a state by keys or
 * setText, then compare enabled flags, entry texts or the editor's text. The clipboard and the
 * display language are shared by the whole process, so tests that depend on them set them first.
 * Slots ending in _data add the rows over which Qt Test runs the slot of the same name.
 */
#include "EditorTestKit.h"

#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"
#include "qtaux_widgets_middle/mmenu/MMenu.h"

#include "OcTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPointer>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace editor_test_kit;

class TestEditActions : public QObject
{
    Q_OBJECT

private slots:
    void actionsFollowTheEditor();
    void pasteFollowsTheClipboard();
    void disabledEditorDisablesEveryAction();
    void actionsActOnTheEditor();
    void actionOutlivingItsEditorDoesNothing();
    void actionsLetGoOfAnEditorAsItIsDestroyed();
    void tokenAt_data();
    void tokenAt();
    void menuOverAMisspeltWord();
    void menuWithoutSpellingEntries_data();
    void menuWithoutSpellingEntries();
    void suggestionReplacesTheWordInOneStep_data();
    void suggestionReplacesTheWordInOneStep();
    void addWordRemovesTheUnderline_data();
    void addWordRemovesTheUnderline();
    void popupMenuWhenTheHostAsksForIt();
    void textsInTheDisplayLanguage();
};

namespace tst_edit_actions_cpp {

// Holds one action of each type for a single editor, so that a test can compare their enabled
// states in one go. The QObject member makes it impossible to copy, so a test that needs it to
// outlive a scope keeps it on the heap.
struct Actions
{
    explicit Actions(TextMessageEditor* editor)
    {
        // The actions are appended in the numeric order of EditActionType, so list index and enum
        // value agree. Both at() and the digit positions in enabled() rely on that.
        for (int type = 0; type < 6; ++type) {
            all.append(TextMessageEditor::createAction(editor, EditActionType(type), &owner));
        }
    }
    QAction* at(EditActionType type) const { return all.at(int(type)); }
    // Gives one digit per action in enum order, 1 for enabled. "000101", for example, means that
    // Undo (index 3) and Select All (index 5) are enabled and the other four are not.
    QString enabled() const
    {
        QString flags;
        for (QAction* action : all) {
            flags += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return flags;
    }

    QObject owner;
    QList<QAction*> all;
};

// Opens the editor's context menu at the middle of the character at the
// position and returns it once shown.
QMenu* openMenuAt(EditorFixture& f, int position)
{
    sendContextMenuEvent(f, position);
    QMenu* menu = f.textEditor->findChild<QMenu*>();
    // A missing menu falls through and is returned as null, and a menu that never becomes visible
    // gives null too, so callers need to check just the one pointer.
    if (menu && !QTest::qWaitFor([&] { return menu->isVisible(); })) {
        return nullptr;
    }
    return menu;
}

// Separators become "-", so a comparison covers the grouping of the entries as well as their texts
// and order.
QStringList entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// These eight items, separators included, open the QMenu in these tests. Spelling entries are
// found by counting on from size(): 8 is a separator, 9 adds the word, and suggestions start at
// 10.
const QStringList editEntries = {"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select All"};

// Looks in the block layout's extra formats, not in the document's own character formats, because
// the underline is display only. Those ranges count from the block start: in "helo\nhelo there"
// position 6 lies in the block that starts at 5, so the offset compared is 1.
bool isUnderlined(QTextDocument* document, int position)
{
    const QTextBlock block = document->findBlock(position);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        const int offset = position - block.position();
        if (range.start <= offset && offset < range.start + range.length
            && range.format.underlineStyle() == QTextCharFormat::WaveUnderline) {
            return true;
        }
    }
    return false;
}

} // namespace tst_edit_actions_cpp

void TestEditActions::actionsFollowTheEditor()
{
    using namespace tst_edit_actions_cpp;
    EditorFixture f;
    // Clipboard content left by another test would enable Paste and change the expected digits.
    QApplication::clipboard()->clear();
    Actions actions(f.editor);
    // Cut, Copy, Paste, Undo, Redo, Select All.
    QCOMPARE(actions.enabled(), QStringLiteral("000001"));
    // Typing enables Undo. Select All was enabled even while the editor was empty.
    QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
    QCOMPARE(actions.enabled(), QStringLiteral("000101"));
    f.editor->selectAll();
    QCOMPARE(actions.enabled(), QStringLiteral("110101"));
    // One undo takes back all three typed letters, since Undo is disabled afterwards. The
    // selection goes with the text, which disables Cut and Copy as well.
    f.editor->undo();
    QCOMPARE(actions.enabled(), QStringLiteral("000011"));
    QCOMPARE(actions.at(EditActionType::Copy)->shortcut(), QKeySequence(QKeySequence::Copy));
}

// Switches the clipboard between nothing, text, an image and data without any format, and expects
// Paste to follow without the editor being touched.
void TestEditActions::pasteFollowsTheClipboard()
{
    using namespace tst_edit_actions_cpp;
    EditorFixture f;
    QApplication::clipboard()->clear();
    Actions actions(f.editor);
    QAction* paste = actions.at(EditActionType::Paste);
    QVERIFY(!paste->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // The clipboard's change notification may arrive through the event loop, so the state is
    // polled instead of compared at once.
    QTRY_VERIFY(paste->isEnabled());
    // QClipboard::setMimeData takes ownership of the object, so the test doesn't delete it.
    auto* image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_ARGB32));
    QApplication::clipboard()->setMimeData(image);
    QTRY_VERIFY(paste->isEnabled());
    // Set before the clipboard changes, so that a state worked out in response to that change
    // already sees the new setting.
    f.viewConfig.fileDropEnabled = false;
    QApplication::clipboard()->setMimeData(new QMimeData);
    QTRY_VERIFY(!paste->isEnabled());
}

void TestEditActions::disabledEditorDisablesEveryAction()
{
    using namespace tst_edit_actions_cpp;
    EditorFixture f;
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
    f.editor->selectAll();
    // Created after the text, the selection and the clipboard are in place, so the first
    // comparison checks the state an action takes on at creation, not one it picks up from later
    // signals.
    Actions actions(f.editor);
    QCOMPARE(actions.enabled(), QStringLiteral("111101"));
    f.editor->setEnabled(false);
    QCOMPARE(actions.enabled(), QStringLiteral("000000"));
    // The same digits must return: disabling the editor hides its selection and undo state from
    // the actions but doesn't lose them.
    f.editor->setEnabled(true);
    QCOMPARE(actions.enabled(), QStringLiteral("111101"));
}

// Runs each command through its action in a chain, where every step needs the result of the one
// before: Cut fills the clipboard that Paste reads, and the pastes make the steps that Undo and
// Redo walk.
void TestEditActions::actionsActOnTheEditor()
{
    using namespace tst_edit_actions_cpp;
    EditorFixture f;
    Actions actions(f.editor);
    QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
    actions.at(EditActionType::SelectAll)->trigger();
    QVERIFY(f.editor->hasSelection());
    actions.at(EditActionType::Cut)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
    QVERIFY(f.editor->isEmpty());
    actions.at(EditActionType::Paste)->trigger();
    // Pasting twice shows that each paste is an undo step of its own: one undo goes from "abcabc"
    // to "abc", not to an empty editor.
    actions.at(EditActionType::Paste)->trigger();
    QCOMPARE(f.editor->text(), QStringLiteral("abcabc"));
    actions.at(EditActionType::Undo)->trigger();
    QCOMPARE(f.editor->text(), QStringLiteral("abc"));
    actions.at(EditActionType::Redo)->trigger();
    QCOMPARE(f.editor->text(), QStringLiteral("abcabc"));
}

void TestEditActions::actionOutlivingItsEditorDoesNothing()
{
    // Declared outside the inner scope and created with a null parent, so the action survives the
    // fixture that holds its editor.
    std::unique_ptr<QAction> undo;
    {
        EditorFixture f;
        QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
        undo.reset(TextMessageEditor::createAction(f.editor, EditActionType::Undo, nullptr));
        QVERIFY(undo->isEnabled());
    }
    undo->trigger();
    // The action keeps the enabled state it last had. Losing the editor doesn't switch it off, so
    // triggering it has to cope with the editor being gone.
    QVERIFY(undo->isEnabled());
}

// The editor goes with its window while every action of it lives on: the
// editor still sends events and signals while it is destroyed, which the
// actions no longer look at; afterwards they do nothing.
void TestEditActions::actionsLetGoOfAnEditorAsItIsDestroyed()
{
    // Lives outside the scope of the fixture, so the actions are still connected while the editor
    // is being torn down.
    std::unique_ptr<tst_edit_actions_cpp::Actions> actions;
    {
        EditorFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTest::keyClicks(f.textEditor, QStringLiteral("abc"));
        // The selection matters: clearing it or losing focus during destruction is the kind of
        // change the actions listen for.
        f.textEditor->selectAll();
        actions = std::make_unique<tst_edit_actions_cpp::Actions>(f.editor);
        QVERIFY(actions->at(EditActionType::Copy)->isEnabled());
        // Serves as a marker. If Cut or Copy still reached the editor's selection after the scope
        // ends, "abc" would replace this text.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    }
    for (QAction* action : actions->all)
        action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// Tokens cover the gaps between words too: "ab, cd" splits into "ab" at 0, ", " at 2 and "cd" at
// 4. Position 2 touches the first two and belongs to the earlier one, while 3 lies inside ", ". A
// tokenPosition of -1 marks rows where no token is expected.
void TestEditActions::tokenAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("tokenPosition");
    QTest::newRow("inside a word") << "ab cd" << 1 << "ab" << 0;
    QTest::newRow("word end") << "ab cd" << 2 << "ab" << 0;
    QTest::newRow("touching tokens: the earlier") << "ab, cd" << 2 << "ab" << 0;
    QTest::newRow("start of the next") << "ab, cd" << 3 << ", " << 2;
    QTest::newRow("after the last") << "ab" << 3 << "" << -1;
    QTest::newRow("no tokens") << "" << 0 << "" << -1;
}

void TestEditActions::tokenAt()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, token);
    QFETCH(int, tokenPosition);
    FakeSpellChecker checker;
    const TextMessageEditorSpellChecker::Token found = checker.tokenAt(text, position);
    QCOMPARE(found.isNull, tokenPosition < 0);
    QCOMPARE(found.text, token);
    // A null token reports position 0, so the -1 of those rows is raised to 0 before comparing.
    QCOMPARE(found.position, qMax(tokenPosition, 0));
}

void TestEditActions::menuOverAMisspeltWord()
{
    using namespace tst_edit_actions_cpp;
    EditorFixture f;
    FakeSpellChecker checker;
    f.editor->setSpellChecker(&checker);
    f.editor->setText(QStringLiteral("say helo and wrold"));
    // Position 5 is inside "helo", which spans 4 to 8, a word for which the fake checker has
    // suggestions.
    QMenu* menu = openMenuAt(f, 5);
    QVERIFY(menu);
    const QStringList withSuggestions =
        editEntries + QStringList{"-", "Add word to user dictionary", "hello", "help", "hero"};
    QCOMPARE(entries(menu), withSuggestions);
    QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(QKeySequence::Undo));
    menu->close();
    // The closed menu has to be gone before the next one opens, because openMenuAt takes the first
    // QMenu child it finds and could return the old one.
    QTRY_VERIFY(!f.textEditor->findChild<QMenu*>());

    // Position 14 is inside "wrold", which starts at 13. The checker offers nothing for it, so the
    // entry that adds the word stands alone after the separator.
    menu = openMenuAt(f, 14);
    const QStringList withoutSuggestions = editEntries + QStringList{"-", "Add word to user dictionary"};
    QCOMPARE(entries(menu), withoutSuggestions);
    menu->close();
}

// The link and address rows point at "helo" within a URL and within a mail address, so the same
// letters that are a mistake in plain text must bring no spelling entries there. The last row
// points at a plain "helo" with the checker disabled.
void TestEditActions::menuWithoutSpellingEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("correct word") << "say good" << 5 << true;
    QTest::newRow("link") << "see http://helo.example/teh" << 12 << true;
    QTest::newRow("address") << "mail helo@teh.example" << 6 << true;
    QTest::newRow("checker off") << "say helo" << 5 << false;
}

void TestEditActions::menuWithoutSpellingEntries()
{
    using namespace tst_edit_actions_cpp;
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, enabled);
    EditorFixture f;
    FakeSpellChecker checker;
    checker.enabled = enabled;
    f.editor->setSpellChecker(&checker);
    f.editor->setText(text);
    QMenu* menu = openMenuAt(f, position);
    QVERIFY(menu);
    QCOMPARE(entries(menu), editEntries);
    menu->close();
}

// A suggestion applies just when the same word still stands where the menu was opened. "helio"
// begins at the right place but is another word, and in "say\n helo there" the word has moved from
// 4 to 5, so both texts must stay as they are.
void TestEditActions::suggestionReplacesTheWordInOneStep_data()
{
    // What the editor holds when the suggestion is chosen; empty: the text
    // the menu was opened on.
    QTest::addColumn<QString>("changedTo");
    QTest::addColumn<QString>("afterwards");
    QTest::newRow("word as shown") << ""
                                   << "say\nhelp there";
    // Editing an own message, the server deletes it: the edit ends and the
    // draft comes back while the menu is open.
    QTest::newRow("draft came back") << "Dear customer"
                                     << "Dear customer";
    QTest::newRow("word edited") << "say\nhelio there"
                                 << "say\nhelio there";
    QTest::newRow("word moved") << "say\n helo there"
                                << "say\n helo there";
}

void TestEditActions::suggestionReplacesTheWordInOneStep()
{
    using namespace tst_edit_actions_cpp;
    QFETCH(QString, changedTo);
    QFETCH(QString, afterwards);
    EditorFixture f;
    FakeSpellChecker checker;
    f.editor->setSpellChecker(&checker);
    f.editor->setText(QStringLiteral("say\nhelo there"));
    QMenu* menu = openMenuAt(f, 6);
    QVERIFY(menu);
    // Index 8 + 3 = 11: past the separator, the entry that adds the word and "hello".
    QAction* help = menu->actions().at(editEntries.size() + 3);
    QCOMPARE(help->text(), QStringLiteral("help"));
    // Replaces the text while the menu is still open, so the chosen entry refers to a word that
    // may no longer be there.
    if (!changedTo.isEmpty()) {
        f.editor->setText(changedTo);
    }
    help->trigger();
    QCOMPARE(f.editor->text(), afterwards);
    if (!changedTo.isEmpty()) {
        // Neither setText nor the ignored suggestion may leave anything to undo.
        QVERIFY(!f.editor->isUndoAvailable());
        menu->close();
        return;
    }
    // "help" covers 4 to 8, so the cursor ends up right behind the new word.
    QCOMPARE(f.textEditor->textCursor().position(), 8);
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("say\nhelo there"));
    // A single undo brings the old word back and empties the history, so removing and inserting
    // the word count as one step.
    QVERIFY(!f.editor->isUndoAvailable());
}

// The editor has to drop the underlines in both cases: when the checker signals its changed word
// list and when it says nothing.
void TestEditActions::addWordRemovesTheUnderline_data()
{
    QTest::addColumn<bool>("checkerAnnounces");
    QTest::newRow("checker announces the change") << true;
    QTest::newRow("checker stays silent") << false;
}

void TestEditActions::addWordRemovesTheUnderline()
{
    using namespace tst_edit_actions_cpp;
    QFETCH(bool, checkerAnnounces);
    EditorFixture f;
    FakeSpellChecker checker;
    checker.announcesAddedWords = checkerAnnounces;
    f.editor->setSpellChecker(&checker);
    f.editor->setText(QStringLiteral("helo\nhelo there"));
    // Checks the second "helo", in the other paragraph, because adding the word through the first
    // must clear both.
    QVERIFY(isUnderlined(f.document(), 6));
    QMenu* menu = openMenuAt(f, 1);
    QVERIFY(menu);
    // Forgets the checks made by setText, so that the count below covers just those that follow
    // from adding the word.
    checker.checksByWord.clear();
    menu->actions().at(editEntries.size() + 1)->trigger();
    QVERIFY(!isUnderlined(f.document(), 0));
    QVERIFY(!isUnderlined(f.document(), 6));
    // One pass over the text, whether the checker announced the change or not.
    QCOMPARE(checker.checksByWord.value(QStringLiteral("there")), 1);
    menu->close();
}

// With mmenu set in the view config the editor opens an MMenu, which is found under the window,
// instead of a QMenu under the text editor. Its list has no separators, so the six edit entries
// take 0 to 5, adding the word is 6 and suggestions begin at 7.
void TestEditActions::popupMenuWhenTheHostAsksForIt()
{
    EditorFixture f;
    f.viewConfig.mmenu = true;
    FakeSpellChecker checker;
    f.editor->setSpellChecker(&checker);
    f.editor->setText(QStringLiteral("helo"));
    sendContextMenuEvent(f, 1);
    QPointer<MMenu> menu = f.window->findChild<MMenu*>();
    QVERIFY(menu);
    QVERIFY(!f.textEditor->findChild<QMenu*>());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts.append(action->text());
    }
    QCOMPARE(texts, (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Select All", "Add word to user dictionary", "hello", "help", "hero"}));

    // That menu pops up over the window, outside the editor: when the editor
    // goes while it is open, its spelling entries do nothing and it goes too.
    QPointer<QAction> addWord = menu->actions().at(6);
    QPointer<QAction> suggestion = menu->actions().at(7);
    delete f.editor;
    // The fixture must not go on holding a pointer to the deleted editor.
    f.editor = nullptr;
    if (suggestion)
        suggestion->trigger();
    if (addWord)
        addWord->trigger();
    // The word still counts as wrong, so triggering the entry added nothing to the checker.
    QVERIFY(checker.wrong.contains(QStringLiteral("helo")));
    QTRY_VERIFY(menu.isNull());
}

void TestEditActions::textsInTheDisplayLanguage()
{
    EditorFixture f;
    // Makes a new action on each call, so the text is read in the language set just before.
    const auto cutText = [&] {
        std::unique_ptr<QAction> cut(TextMessageEditor::createAction(f.editor, EditActionType::Cut, nullptr));
        return cut->text();
    };
    Tr::setLanguage(Tr::German);
    QCOMPARE(cutText(), QStringLiteral("Ausschneiden"));
    Tr::setLanguage(Tr::Chinese);
    QCOMPARE(cutText(), QStringLiteral("剪切"));
    // No Romanian texts: English.
    Tr::setLanguage(Tr::Romanian);
    QCOMPARE(cutText(), QStringLiteral("Cut"));
    // The language applies to the whole process, and the other tests compare English entry texts.
    Tr::setLanguage(Tr::English);
}

OC_TEST_MAIN(TestEditActions)
#include "tst_EditActions.moc"
