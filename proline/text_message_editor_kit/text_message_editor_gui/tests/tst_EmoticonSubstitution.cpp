/*
 * Checks how emoticon codes in the editor turn into inline objects and back, as /nosmile and
 * /smile markers, links and the view config decide. Tests compare two views of the same content:
 * shown() gives the document with each object as "@", while the editor's text() gives the codes.
 * Undo is checked along the way, since a substitution has to belong to the edit that caused it.
 * The last test exercises moveToWordBoundaries on a plain document without an editor.
 */
#include "EditorTestKit.h"

#include "text_message_editor_gui/impl/WordBoundaries.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"
#include "emoticons/EmoticonTestData.h"

#include "OcTest.h"

#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>

using namespace editor_test_kit;
using emoticon_test_data::characters;
using namespace text_message_editor_gui_impl;

class TestEmoticonSubstitution : public QObject
{
    Q_OBJECT

private slots:
    void typedCodeBecomesAnObjectInItsStep();
    void substitutionFollowsTheMarkers_data();
    void substitutionFollowsTheMarkers();
    void typingAMarkerTurnsObjectsBackUntilTheNextMarker();
    void markerOfAnEarlierParagraphHolds();
    void deletingAMarkerBringsObjectsBack();
    void deletionCanJoinACode();
    void codesInLinksStayText();
    void unicodeModeTurnsEmojiIntoObjects();
    void wordBoundaries_data();
    void wordBoundaries();
};

namespace tst_emoticon_substitution_cpp {

// The document with objects written as "@".
QString shown(EditorFixture& f)
{
    QString text = f.document()->toPlainText();
    text.replace(QChar::ObjectReplacementCharacter, QLatin1Char('@'));
    return text;
}

} // namespace tst_emoticon_substitution_cpp

using tst_emoticon_substitution_cpp::shown;

void TestEmoticonSubstitution::typedCodeBecomesAnObjectInItsStep()
{
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("so :"));
    // This key completes the code. Undo must take back the key and the object together and show
    // "so :", without a stop at "so :)".
    QTest::keyClicks(f.textEditor, QStringLiteral(")"));
    QCOMPARE(shown(f), QStringLiteral("so @"));
    f.editor->undo();
    QCOMPARE(shown(f), QStringLiteral("so :"));
    f.editor->redo();
    QCOMPARE(shown(f), QStringLiteral("so @"));
    // The undo stack keeps its own copy of the content. It has to match the document character for
    // character, objects included, or later steps would apply at wrong positions.
    QCOMPARE(f.textEditor->undoStack()->content().text(), f.document()->toPlainText());
}

// A marker counts in any letter case, but just at a paragraph start or after a space, so
// "a/nosmile" changes nothing. Its effect runs on through later paragraphs until the opposite
// marker.
void TestEmoticonSubstitution::substitutionFollowsTheMarkers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("codes inside words") << "ok:) x"
                                        << "ok@ x";
    QTest::newRow("switched off") << "/nosmile :) :-("
                                  << "/nosmile :) :-(";
    QTest::newRow("off then on") << ":) /nosmile :) /smile :)"
                                 << "@ /nosmile :) /smile @";
    QTest::newRow("capitals") << "/NOSMILE :) /Smile :)"
                              << "/NOSMILE :) /Smile @";
    QTest::newRow("marker after a letter is text") << "a/nosmile :)"
                                                   << "a/nosmile @";
    QTest::newRow("marker at a paragraph start") << "x\n/nosmile :)"
                                                 << "x\n/nosmile :)";
    QTest::newRow("marker in an earlier paragraph") << "/nosmile\nsay\nmore :)"
                                                    << "/nosmile\nsay\nmore :)";
    // The second marker's leading space is the first one's trailing space.
    QTest::newRow("markers sharing a space") << "/nosmile /smile :)"
                                             << "/nosmile /smile :)";
}

void TestEmoticonSubstitution::substitutionFollowsTheMarkers()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    EditorFixture f;
    f.editor->setText(text);
    QCOMPARE(shown(f), expected);
    // Whatever became an object, the editor still reports the text exactly as it was set.
    QCOMPARE(f.editor->text(), text);
}

void TestEmoticonSubstitution::typingAMarkerTurnsObjectsBackUntilTheNextMarker()
{
    EditorFixture f;
    f.editor->setText(QStringLiteral(":) :-( /smile :)"));
    QCOMPARE(shown(f), QStringLiteral("@ @ /smile @"));
    moveTo(f, 0);
    // An object after the marker ends it too; the marker keeps that object.
    QTest::keyClicks(f.textEditor, QStringLiteral("/nosmile"));
    QCOMPARE(shown(f), QStringLiteral("/nosmile@ :-( /smile @"));
    // The space separates the marker from the first code. That object now falls under the marker
    // too and turns back into ":)", while the one after /smile stays.
    QTest::keyClicks(f.textEditor, QStringLiteral(" "));
    QCOMPARE(shown(f), QStringLiteral("/nosmile :) :-( /smile @"));
    QCOMPARE(f.editor->text(), QStringLiteral("/nosmile :) :-( /smile :)"));
    f.editor->undo();
    // Undoing the space also restores the object that the space had turned back.
    QCOMPARE(shown(f), QStringLiteral("/nosmile@ :-( /smile @"));
    QCOMPARE(f.textEditor->undoStack()->content().text(), f.document()->toPlainText());
}

void TestEmoticonSubstitution::markerOfAnEarlierParagraphHolds()
{
    EditorFixture f;
    f.editor->setText(QStringLiteral("/nosmile\nsay\nmore "));
    QTest::keyClick(f.textEditor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(f.textEditor, QStringLiteral(":)"));
    QCOMPARE(shown(f), QStringLiteral("/nosmile\nsay\nmore :)"));
    moveTo(f, 0);
    // Deleting the slash leaves "nosmile", which is no marker. The code two paragraphs further
    // down must become an object, so an edit has to be followed up beyond its own paragraph.
    QTest::keyClick(f.textEditor, Qt::Key_Delete);
    QCOMPARE(shown(f), QStringLiteral("nosmile\nsay\nmore @"));
}

void TestEmoticonSubstitution::deletingAMarkerBringsObjectsBack()
{
    EditorFixture f;
    f.editor->setText(QStringLiteral("/nosmile :) x"));
    QCOMPARE(shown(f), QStringLiteral("/nosmile :) x"));
    // Positions 0 to 8 cover exactly "/nosmile", so the space behind it remains and the result
    // starts with it.
    select(f, 0, 8);
    QTest::keyClick(f.textEditor, Qt::Key_Delete);
    QCOMPARE(shown(f), QStringLiteral(" @ x"));
    f.editor->undo();
    QCOMPARE(shown(f), QStringLiteral("/nosmile :) x"));
}

void TestEmoticonSubstitution::deletionCanJoinACode()
{
    EditorFixture f;
    f.editor->setText(QStringLiteral("a : ) b"));
    QCOMPARE(shown(f), QStringLiteral("a : ) b"));
    // Position 4 is just before ")", so Backspace deletes the space at 3 and joins ":" and ")"
    // into a code.
    moveTo(f, 4);
    QTest::keyClick(f.textEditor, Qt::Key_Backspace);
    QCOMPARE(shown(f), QStringLiteral("a @ b"));
    f.editor->undo();
    QCOMPARE(shown(f), QStringLiteral("a : ) b"));
}

void TestEmoticonSubstitution::codesInLinksStayText()
{
    EditorFixture f;
    f.editor->setText(QStringLiteral("ab"));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("http://example.com/"));
    QTextCursor cursor(f.document());
    cursor.setPosition(1);
    // Inserting through a cursor lets the code carry the anchor format, which marks it as part of
    // a link.
    cursor.insertText(QStringLiteral(":)"), link);
    QCOMPARE(shown(f), QStringLiteral("a:)b"));
}

void TestEmoticonSubstitution::unicodeModeTurnsEmojiIntoObjects()
{
    EditorFixture f;
    // With symbolic off the roles change: emoji characters become objects and the code ":)" stays
    // text.
    f.viewConfig.symbolic = false;
    // Both characters lie outside the basic plane and take two UTF-16 units each, so one object
    // stands for two units of the editor's text.
    const QString emoji = characters(U"\U0001F642\U0001F600");
    f.editor->insertText(QStringLiteral("hi ") + emoji + QStringLiteral(" :)"));
    QCOMPARE(shown(f), QStringLiteral("hi @@ :)"));
    QCOMPARE(f.editor->text(), QStringLiteral("hi ") + emoji + QStringLiteral(" :)"));
    f.editor->undo();
    // The insertion and both substitutions are one step, so a single undo leaves the document
    // empty.
    QCOMPARE(f.document()->toPlainText(), QString());
    f.editor->redo();
    QCOMPARE(shown(f), QStringLiteral("hi @@ :)"));
}

// Each row gives a selection, the flags and the anchor and position expected afterwards. "over two
// words" starts from 2 to 5 in "one two three" and widens to 0 and 7, the start of "one" and the
// end of "two". With an object as separator, 4 in "ab@cd" gives 3 to 5, just "cd".
void TestEmoticonSubstitution::wordBoundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    const int select = WordStart | WordEnd | ParagraphEdges | ObjectSeparates;
    // MoveOnly leaves no selection: from 6 in "one two" both anchor and position go to 4, the
    // start of "two".
    const int moveOnly = WordStart | ParagraphEdges | ObjectSeparates | MoveOnly;
    QTest::newRow("inside a word") << "one two three" << 5 << 5 << select << 4 << 7;
    QTest::newRow("over two words") << "one two three" << 2 << 5 << select << 0 << 7;
    QTest::newRow("paragraph edges") << "one\ntwo" << 5 << 5 << select << 4 << 7;
    QTest::newRow("object separates") << QStringLiteral("ab") + QChar(QChar::ObjectReplacementCharacter) + "cd" << 4
                                      << 4 << select << 3 << 5;
    QTest::newRow("move only") << "one two" << 6 << 6 << moveOnly << 4 << 4;
    QTest::newRow("no flags keep the selection") << "one two" << 1 << 5 << 0 << 1 << 5;
}

void TestEmoticonSubstitution::wordBoundaries()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, flags);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QTextDocument document;
    QTextCursor(&document).insertText(text);
    QTextCursor cursor(&document);
    // Sets the starting selection, so the result depends just on the row's range and flags.
    selectRange(cursor, from, to);
    moveToWordBoundaries(cursor, WordBoundaryFlags(flags));
    QCOMPARE(cursor.anchor(), anchor);
    QCOMPARE(cursor.position(), position);
}

OC_TEST_MAIN(TestEmoticonSubstitution)
#include "tst_EmoticonSubstitution.moc"
