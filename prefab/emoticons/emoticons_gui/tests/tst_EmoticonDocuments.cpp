/*
 * Tests the emoticon functions on real QTextDocuments: substituting characters and codes, finding,
 * recovering, plain text, undo steps and the drawing handler. Most tests fill a document, call one
 * or more functions and compare the result in the notation of describe(), where an emoticon object
 * shows as its id in brackets. Many then turn the objects back into text and expect exactly what
 * was written. The expected ids, first codes and table size come from the emoticon table, so a
 * change to the table can call for changes here.
 */
#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"
#include "emoticons_gui/EmoticonUtils.h"
#include "MessageCapture.h"
#include "emoticons/EmoticonTestData.h"
#include "emoticons_gui/impl/EmoticonUtilsImpl.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include "OcTest.h"
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <memory>

using emoticon_test_data::characters;
using emoticon_test_data::emoticonById;
using emoticons_impl::EmoticonUtilsImpl;

// Qt Test runs each private slot as a test of its own; a slot ending in _data fills the rows for
// the slot of the same name, which then runs once per row.
class TestEmoticonDocuments : public QObject
{
    Q_OBJECT

private slots:
    void substitutesCharacters_data();
    void substitutesCharacters();
    void emojiSequencesStayText_data();
    void emojiSequencesStayText();
    void everySingleEmoticonBecomesOneObject();
    void substitutesTextCodes_data();
    void substitutesTextCodes();
    void textCodesInLinksOrMixedFormatsStay();
    void charactersInLinksBecomeLinkedObjects();
    void everyCallIsOneUndoStep();
    void emptyDocumentsStayUnchanged();
    void shortSelectionsHaveNoTextCodes();
    void findingChangesNothing();
    void recoveryGivesBackTheStoredText();
    void recoveryWithoutStoredTextRemovesTheObject();
    void plainTextOfObjects();
    void substitutesOneEmoticon();
    void workInsideTheSelectionOnly();
    void registrationPreparesTheLayout();
    void handlersGoWithTheirDocument();

private:
    static QString describe(QTextDocument& document);
    static QTextCursor whole(QTextDocument* document);
};

// The document's text with every emoticon object written as [id] and every
// other object as [object]; paragraphs end in a line feed.
QString TestEmoticonDocuments::describe(QTextDocument& document)
{
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    const QString text = all.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QString description;
    QTextCursor object(&document);
    for (int k = 0; k < text.size(); ++k) {
        if (text.at(k) != QChar::ObjectReplacementCharacter) {
            description += text.at(k);
            continue;
        }
        // The whole document is selected, so index k is also the document position; the format of
        // a character is read from the position behind it.
        object.setPosition(k + 1);
        const Emoticon* emoticon = EmoticonUtilsImpl::emoticonOfFormat(object.charFormat());
        // A question mark stands for an emoticon object whose format yields no emoticon, so such
        // an object is not mistaken for an image.
        description += isEmoticonFormat(object.charFormat())
            ? QStringLiteral("[%1]").arg(emoticon ? emoticon->id() : QStringLiteral("?"))
            : QStringLiteral("[object]");
    }
    return description;
}

QTextCursor TestEmoticonDocuments::whole(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    return cursor;
}

void TestEmoticonDocuments::substitutesCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("described");
    // Text codes are left alone by the character substitution.
    QTest::newRow("none") << "plain :-) text"
                          << "plain :-) text";
    QTest::newRow("between letters") << characters(U"a\U0001F600b") << "a[grinning-face]b";
    // U+1F600 takes two UTF-16 units and U+2600 one, so this row checks that neighbours of
    // different lengths are both replaced whole.
    QTest::newRow("adjacent, both planes") << characters(U"\U0001F600\u2600\U0001F600")
                                           << "[grinning-face][sun][grinning-face]";
    // More than one emoticon may own a character; the row fixes which of them the substitution
    // picks.
    QTest::newRow("shared character: the index's emoticon") << characters(U"\U0001F3AF") << "[bullseye]";
    // The thumb alone would be an emoticon, but with a modifier behind it the pair means one
    // picture and must not be split.
    QTest::newRow("skin-tone sequence stays text")
        << characters(U"\U0001F44D\U0001F3FD") << characters(U"\U0001F44D\U0001F3FD");
    // Only the heart becomes an object; the selector behind it remains as a character, so the
    // plain text still comes back complete.
    QTest::newRow("presentation selector stays beside its emoji")
        << characters(U"\u2764\uFE0F") << "[red-heart]" + characters(U"\uFE0F");
    // Two regional indicators form one flag and stay together as text.
    QTest::newRow("flags stay") << characters(U"\U0001F1E9\U0001F1EA") << characters(U"\U0001F1E9\U0001F1EA");
    // The line feed becomes a paragraph border, so the second sun is found in a block of its own.
    QTest::newRow("two paragraphs") << characters(U"\u2600\n\u2600") << "[sun]\n[sun]";
}

void TestEmoticonDocuments::substitutesCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, described);
    QTextDocument document;
    document.setPlainText(text);
    substituteSymbolicEmoticons(&document);
    QCOMPARE(describe(document), described);
    // Objects made from characters stand for those characters both ways.
    QCOMPARE(toPlainTextWithSymbolicEmoticons(whole(&document)), text);
    QCOMPARE(toPlainTextWithSymbolicTexts(whole(&document)), text);
}

// Emoji sequences the table does not hold whole, each followed by a single
// emoji that still becomes an object.
void TestEmoticonDocuments::emojiSequencesStayText_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::newRow("light skin tone") << characters(U"\U0001F44B\U0001F3FB");
    QTest::newRow("dark skin tone") << characters(U"\U0001F44D\U0001F3FF");
    // Both ends of the joined sequence are emoticons by themselves, which makes it a tempting
    // place to split.
    QTest::newRow("heart on fire (two table emoji joined)") << characters(U"\u2764\uFE0F\u200D\U0001F525");
    QTest::newRow("mending heart") << characters(U"\u2764\uFE0F\u200D\U0001FA79");
    QTest::newRow("family") << characters(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("rainbow flag") << characters(U"\U0001F3F3\uFE0F\u200D\U0001F308");
    QTest::newRow("technologist with skin tone") << characters(U"\U0001F469\U0001F3FD\u200D\U0001F4BB");
    // Keycaps start with an ordinary ASCII character, so the sequence cannot be recognised by its
    // first character being an emoji.
    QTest::newRow("keycap digit") << characters(U"1\uFE0F\u20E3");
    QTest::newRow("keycap number sign") << characters(U"#\uFE0F\u20E3");
    // The enclosing keycap follows the character directly here, without U+FE0F between them.
    QTest::newRow("keycap without selector") << characters(U"*\u20E3");
    QTest::newRow("flag") << characters(U"\U0001F1E9\U0001F1EA");
    // Four regional indicators in a row are two flags, with no other character to mark the border.
    QTest::newRow("two flags") << characters(U"\U0001F1EF\U0001F1F5\U0001F1FA\U0001F1E6");
    // A flag followed by invisible tag characters and the closing U+E007F; the base must not be
    // taken out alone.
    QTest::newRow("tag sequence")
        << characters(U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F");
}

void TestEmoticonDocuments::emojiSequencesStayText()
{
    QFETCH(QString, sequence);
    // The sequence stands once before a space and once directly before a single emoji, so its end
    // must be found in both settings. The last emoji shows that the substitution did run.
    const QString text = "a" + sequence + " " + sequence + characters(U"\U0001F600");
    QTextDocument document;
    document.setPlainText(text);
    substituteSymbolicEmoticons(&document);
    QCOMPARE(describe(document), "a" + sequence + " " + sequence + "[grinning-face]");
    // Copying gives back exactly what was written.
    QCOMPARE(toPlainTextWithSymbolicEmoticons(whole(&document)), text);

    // Nor is any one emoticon of the sequence taken out of it.
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
        // Only emoticons whose characters occur in the sequence could break it up, so the others
        // are skipped.
        if (sequence.contains(emoticon->codePoints())) {
            substituteEmoticon(&document, emoticon);
        }
    }
    QCOMPARE(describe(document), "a" + sequence + " " + sequence + "[grinning-face]");
}

// Every emoticon of the table, each written once in one long paragraph of
// a document registered for drawing and laid out, becomes one object of an
// emoticon with its characters (two rows share one character).
void TestEmoticonDocuments::everySingleEmoticonBecomesOneObject()
{
    QString text;
    const QList<const Emoticon*>& emoticons = EmoticonList::instance()->emoticons();
    // Pins the size of the table; adding or removing an emoticon means changing this number.
    QCOMPARE(emoticons.size(), 734);
    for (const Emoticon* emoticon : emoticons) {
        // The space keeps neighbours apart, so that no two of them can be read as one sequence.
        text += emoticon->codePoints() + QLatin1Char(' ');
    }
    QTextDocument document;
    QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
    registerEmoticonTextObject(&document, &device);
    document.setPlainText(text);
    // Asking for the size forces a layout, so the substitution below edits a document that is
    // already laid out.
    QVERIFY(document.size().width() > 0);

    substituteSymbolicEmoticons(&document);
    const QList<EmoticonSubstitution> objects = findEmoticonObjects(whole(&document));
    QCOMPARE(objects.size(), emoticons.size());
    for (qsizetype k = 0; k < objects.size(); ++k) {
        // Each object takes one position and its space another, so the objects stand at 0, 2, 4
        // and so on, however many units the characters took before.
        QCOMPARE(objects.at(k).position, int(2 * k));
        // Characters are compared rather than ids, because for a shared character the object may
        // carry the other emoticon.
        QCOMPARE(objects.at(k).emoticon->codePoints(), emoticons.at(k)->codePoints());
    }
    QCOMPARE(toPlainTextWithSymbolicEmoticons(whole(&document)), text);
    // A single undo has to bring back all the characters at once.
    document.undo();
    QCOMPARE(document.toPlainText(), text);
}

void TestEmoticonDocuments::substitutesTextCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("described");
    // A code needs no space or word border around it.
    QTest::newRow("inside a word") << "a:-)b"
                                   << "a[slightly-smiling-face]b";
    // Case matters: the table has both :d and :D, but of the longer pair only :-D, so :-d stays
    // text.
    QTest::newRow("letter case") << ":d :D :-D :-d"
                                 << "[grinning-face-with-big-eyes] [grinning-face-with-big-eyes] "
                                    "[grinning-face-with-big-eyes] :-d";
    // The code is taken even though it could be an ordinary letter in parentheses.
    QTest::newRow("letter code between words") << "say (a) now"
                                               << "say [smiling-face-with-halo] now";
    // The code :o stands inside this one at index 1, but the match that starts at index 0 comes
    // first and takes all four characters.
    QTest::newRow("longer code first") << "<:o)"
                                       << "[partying-face]";
    // Only :o is a code here, so the closing parenthesis is left behind the object.
    QTest::newRow("shorter code and the rest") << ":o)"
                                               << "[astonished-face])";
    // The second code starts at index 3, right where the first ends; the search must go on from
    // there without skipping anything.
    QTest::newRow("two codes in a row") << ":-):-)"
                                        << "[slightly-smiling-face][slightly-smiling-face]";
    // The paragraphs are matched separately, and the border between them survives.
    QTest::newRow("in two paragraphs") << ";)\n(L)"
                                       << "[winking-face]\n[red-heart]";
    // The counterpart of the character test: the search for codes leaves emoji characters alone.
    QTest::newRow("emoji characters stay") << characters(U"\U0001F600") << characters(U"\U0001F600");
}

void TestEmoticonDocuments::substitutesTextCodes()
{
    QFETCH(QString, text);
    QFETCH(QString, described);
    QTextDocument document;
    document.setPlainText(text);
    // Collected before the edit, so that the number of places announced can be compared with the
    // number of objects made.
    const QList<EmoticonSubstitution> places = findTextCodes(whole(&document));
    substituteTextCodes(&document);
    QCOMPARE(describe(document), described);
    QCOMPARE(findEmoticonObjects(whole(&document)).size(), places.size());
    // Each object stands for exactly the code that was typed.
    QCOMPARE(toPlainTextWithSymbolicTexts(whole(&document)), text);
    // Recovery has to restore the spelling that was typed, such as :d, and not the emoticon's
    // first code.
    recoverSymbolicEmoticons(whole(&document));
    QCOMPARE(document.toPlainText(), text);
}

void TestEmoticonDocuments::textCodesInLinksOrMixedFormatsStay()
{
    QTextDocument document;
    // Three candidates: one inside a link, one whose colon is bold while the rest is not, and one
    // plain. Only the last may be replaced.
    document.setHtml(QStringLiteral("<a href=\"https://example.test/\">:-)</a> <b>:</b>-) x:-)"));
    // Finding applies the same rule as replacing, so it reports one place too.
    QCOMPARE(findTextCodes(whole(&document)).size(), 1);
    substituteTextCodes(&document);
    QCOMPARE(describe(document), QStringLiteral(":-) :-) x[slightly-smiling-face]"));
}

void TestEmoticonDocuments::charactersInLinksBecomeLinkedObjects()
{
    QTextDocument document;
    // Unlike a code, an emoji character within a link is replaced.
    document.setHtml(QStringLiteral("<a href=\"https://example.test/\">go %1</a>")
                         .arg(characters(U"\U0001F600")));
    substituteSymbolicEmoticons(&document);
    const QList<EmoticonSubstitution> objects = findEmoticonObjects(whole(&document));
    QCOMPARE(objects.size(), 1);
    // "go " takes the positions 0 to 2, so the object stands at 3.
    QCOMPARE(objects.first().position, 3);
    // The object keeps the link of the character it replaced, so it can still be clicked.
    QVERIFY(objects.first().format.isAnchor());
    QCOMPARE(objects.first().format.anchorHref(), QStringLiteral("https://example.test/"));
}

void TestEmoticonDocuments::everyCallIsOneUndoStep()
{
    const QString text = characters(U"\U0001F600 :-) \u2600 ;) \U0001F600");
    QTextDocument document;
    document.setPlainText(text);
    // Setting the text leaves nothing to undo; every step counted below therefore comes from the
    // calls under test.
    QVERIFY(!document.isUndoAvailable());

    substituteSymbolicEmoticons(&document);
    substituteTextCodes(&document);
    QCOMPARE(describe(document),
             QStringLiteral("[grinning-face] [slightly-smiling-face] [sun] [winking-face] [grinning-face]"));
    recoverSymbolicEmoticons(whole(&document));
    QCOMPARE(document.toPlainText(), text);

    // Each undo takes back one whole call.
    document.undo();
    // Only the recovery is undone, with all five objects back at once.
    QCOMPARE(describe(document),
             QStringLiteral("[grinning-face] [slightly-smiling-face] [sun] [winking-face] [grinning-face]"));
    document.undo();
    // The second undo takes back both codes, while the objects made from characters remain.
    QCOMPARE(describe(document), QStringLiteral("[grinning-face] :-) [sun] ;) [grinning-face]"));
    document.undo();
    QCOMPARE(document.toPlainText(), text);
    // Three calls made three steps, and the history is used up.
    QVERIFY(!document.isUndoAvailable());
}

void TestEmoticonDocuments::emptyDocumentsStayUnchanged()
{
    QTextDocument document;
    substituteSymbolicEmoticons(&document);
    substituteTextCodes(&document);
    substituteEmoticon(&document, emoticonById(QStringLiteral("sun")));
    // Selecting an empty document selects nothing, so this also covers a call without a selection.
    recoverSymbolicEmoticons(whole(&document));
    QVERIFY(document.isEmpty());
    // A call that finds nothing must not leave an empty step in the undo history.
    QVERIFY(!document.isUndoAvailable());
    QCOMPARE(toPlainTextWithSymbolicEmoticons(whole(&document)), QString());
    QVERIFY(findSymbolicEmoticons(whole(&document)).isEmpty());
}

void TestEmoticonDocuments::shortSelectionsHaveNoTextCodes()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral(":) :)"));
    QTextCursor oneCharacter(&document);
    // The selection covers only the colon, which is shorter than any code.
    oneCharacter.setPosition(1, QTextCursor::KeepAnchor);
    QVERIFY(findTextCodes(oneCharacter).isEmpty());
    substituteTextCodes(oneCharacter);
    QTextCursor noSelection(&document);
    // Position and anchor are both 3: the cursor stands right before a code but selects nothing of
    // it.
    noSelection.setPosition(3);
    substituteTextCodes(noSelection);
    QCOMPARE(document.toPlainText(), QStringLiteral(":) :)"));
    // Returning early means no edit was recorded either.
    QVERIFY(!document.isUndoAvailable());
}

void TestEmoticonDocuments::findingChangesNothing()
{
    QTextDocument document;
    // The emoji takes positions 1 and 2, the space 3, and (A) 4 to 6.
    document.setPlainText(characters(U"x\U0001F600 (A)"));
    QTextCursor cursor(&document);
    // Ends at 5, inside (A), but well behind the emoji, which alone is looked for first.
    cursor.setPosition(5, QTextCursor::KeepAnchor);

    const QList<EmoticonSubstitution> characterPlaces = findSymbolicEmoticons(cursor);
    QCOMPARE(characterPlaces.size(), 1);
    QCOMPARE(characterPlaces.first().emoticon->id(), QStringLiteral("grinning-face"));
    QCOMPARE(characterPlaces.first().position, 1);
    QCOMPARE(characterPlaces.first().symbolicText, characters(U"\U0001F600"));
    // The place already carries a finished object format, though nothing has been inserted.
    QVERIFY(isEmoticonFormat(characterPlaces.first().format));

    // Moves the end to 7, just behind the closing parenthesis; a code that ends exactly at the
    // selection's end counts.
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    const QList<EmoticonSubstitution> codePlaces = findTextCodes(cursor);
    QCOMPARE(codePlaces.size(), 1);
    QCOMPARE(codePlaces.first().emoticon->id(), QStringLiteral("smiling-face-with-halo"));
    QCOMPARE(codePlaces.first().position, 4);
    QCOMPARE(codePlaces.first().symbolicText, QStringLiteral("(A)"));
    // The format stores the code as typed and not the emoticon's first code.
    QCOMPARE(symbolicTextOfFormat(codePlaces.first().format), QStringLiteral("(A)"));

    QCOMPARE(document.toPlainText(), characters(U"x\U0001F600 (A)"));
    QVERIFY(!document.isUndoAvailable());
    // The cursor handed in keeps its selection.
    QCOMPARE(cursor.anchor(), 0);
    QCOMPARE(cursor.position(), 7);
}

void TestEmoticonDocuments::recoveryGivesBackTheStoredText()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("a b"));
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    // No text is given, so the object stands for the emoticon's first code, which the checks below
    // expect to be ":-)".
    insertEmoticonObject(cursor, emoticonById(QStringLiteral("slightly-smiling-face")));
    QCOMPARE(describe(document), QStringLiteral("a[slightly-smiling-face] b"));
    QCOMPARE(findEmoticonObjects(whole(&document)).first().symbolicText, QStringLiteral(":-)"));
    recoverSymbolicEmoticons(whole(&document));
    QCOMPARE(document.toPlainText(), QStringLiteral("a:-) b"));
    // The text keeps the object's character properties but is no object.
    cursor.setPosition(4);
    // The recovered text covers positions 1 to 3, so a cursor at 4 reports the format of its last
    // character.
    QVERIFY(!isEmoticonFormat(cursor.charFormat()));
}

void TestEmoticonDocuments::recoveryWithoutStoredTextRemovesTheObject()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("ab"));
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    // This emoticon has no text code, so there is no default to fall back on and the stored text
    // is empty.
    insertEmoticonObject(cursor, emoticonById(QStringLiteral("grinning-face")));
    const QList<EmoticonSubstitution> objects = findEmoticonObjects(whole(&document));
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects.first().symbolicText, QString());
    QCOMPARE(toPlainTextWithSymbolicTexts(whole(&document)), QStringLiteral("ab"));
    // The characters come from the emoticon itself, so they are there even without a stored text.
    QCOMPARE(toPlainTextWithSymbolicEmoticons(whole(&document)), characters(U"a\U0001F600b"));
    // Set up just before the recovery, so that only the recovery's warning is compared below.
    MessageCapture capture;
    recoverSymbolicEmoticons(whole(&document));
    QCOMPARE(capture.texts(), QStringList({"Missing emoticon symbolic text property"}));
    QCOMPARE(capture.messages().first().type, QtWarningMsg);
    // With an empty text in its place the object disappears and the letters close up.
    QCOMPARE(document.toPlainText(), QStringLiteral("ab"));
}

void TestEmoticonDocuments::plainTextOfObjects()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("a"));
    QTextImageFormat image;
    image.setName(QStringLiteral("picture.png"));
    // An image is stored as the same replacement character as an emoticon, but with another
    // format.
    cursor.insertImage(image);
    cursor.insertBlock();
    // Neither of these two characters may be turned into a line feed or an ordinary space in the
    // plain text.
    cursor.insertText(QString(QChar::LineSeparator) + QChar(QChar::Nbsp));
    insertEmoticonObject(cursor, emoticonById(QStringLiteral("winking-face")));
    QCOMPARE(describe(document), QStringLiteral("a[object]\n") + QChar(QChar::LineSeparator) + QChar(QChar::Nbsp) + "[winking-face]");
    // The image leaves no trace in the plain text, so the line feed follows the letter directly.
    const QString expectedStart = QStringLiteral("a\n") + QChar(QChar::LineSeparator) + QChar(QChar::Nbsp);
    QCOMPARE(toPlainTextWithSymbolicTexts(whole(&document)), expectedStart + ";-)");
    QCOMPARE(toPlainTextWithSymbolicEmoticons(whole(&document)), expectedStart + characters(U"\U0001F609"));
    // A fresh cursor selects nothing and gives an empty text.
    QCOMPARE(toPlainTextWithSymbolicEmoticons(QTextCursor(&document)), QString());
    // Other objects stay in place when the emoticons are recovered.
    recoverSymbolicEmoticons(whole(&document));
    QCOMPARE(describe(document), QStringLiteral("a[object]\n") + QChar(QChar::LineSeparator) + QChar(QChar::Nbsp) + ";-)");
}

void TestEmoticonDocuments::substitutesOneEmoticon()
{
    QTextDocument document;
    document.setPlainText(characters(U"\u2600 \U0001F600 \u2600"));
    substituteEmoticon(&document, emoticonById(QStringLiteral("sun")));
    // Both suns are replaced, while the other emoji stays a character although it is an emoticon
    // as well.
    QCOMPARE(describe(document), characters(U"[sun] \U0001F600 [sun]"));
    QCOMPARE(toPlainTextWithSymbolicTexts(whole(&document)), characters(U"\u2600 \U0001F600 \u2600"));
    // One undo restores both places.
    document.undo();
    QCOMPARE(describe(document), characters(U"\u2600 \U0001F600 \u2600"));
    QVERIFY(!document.isUndoAvailable());
}

void TestEmoticonDocuments::workInsideTheSelectionOnly()
{
    QTextDocument document;
    // The codes stand at 0, 5 and 10, the suns at 3 and 8; each sun is one character long.
    document.setPlainText(characters(U":) \u2600 :) \u2600 :)"));
    QTextCursor middle(&document);
    middle.setPosition(3);
    // The selection from 3 to 10 takes in both suns and the middle code, and ends right before the
    // last code.
    middle.setPosition(10, QTextCursor::KeepAnchor);
    substituteSymbolicEmoticons(middle);
    QCOMPARE(describe(document), characters(U":) [sun] :) [sun] :)"));
    middle.setPosition(3);
    // Sets the range afresh, now 3 to 9. The edits so far put one character in place of one, so
    // the middle code still starts at 5.
    middle.setPosition(9, QTextCursor::KeepAnchor);
    substituteTextCodes(middle);
    QCOMPARE(describe(document), QStringLiteral(":) [sun] [slightly-smiling-face] [sun] :)"));
    // The given cursor is not moved: its ends only follow the edits.
    QCOMPARE(middle.anchor(), 3);
    // The code's two characters became one object, which moves the end from 9 to 8.
    QCOMPARE(middle.position(), 8);
    // The range from 3 to 8 now holds three objects, at 3, 5 and 7, and all of them are turned
    // back.
    recoverSymbolicEmoticons(middle);
    QCOMPARE(describe(document), characters(U":) \u2600 :) \u2600 :)"));
}

void TestEmoticonDocuments::registrationPreparesTheLayout()
{
    QTextDocument document;
    QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
    registerEmoticonTextObject(&document, &device);
    QCOMPARE(document.documentLayout()->paintDevice(), &device);
    // QTextObjectInterface is not a QObject, so a dynamic cast is needed to reach the object that
    // implements it.
    QObject* handler = dynamic_cast<QObject*>(document.documentLayout()->handlerForObject(EmoticonObjectType));
    QVERIFY(handler);
    // Being a child of the document, the handler is deleted along with it.
    QCOMPARE(handler->parent(), &document);
    // This cast succeeds only if the class declares the interface to Qt's meta-object system.
    QVERIFY(qobject_cast<QTextObjectInterface*>(handler));
}

// A message's document lives as long as its message; the handlers made for
// it must not outlive it, nor pile up when it is registered again.
void TestEmoticonDocuments::handlersGoWithTheirDocument()
{
    QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
    QList<QPointer<QObject>> handlers;
    // A QPointer turns null when its object is deleted, so the test can tell afterwards whether a
    // handler is gone.
    const auto handlerOf = [](QTextDocument* document) {
        return QPointer<QObject>(
            dynamic_cast<QObject*>(document->documentLayout()->handlerForObject(EmoticonObjectType)));
    };
    for (int i = 0; i < 20; ++i) {
        auto document = std::make_unique<QTextDocument>();
        registerEmoticonTextObject(document.get(), &device);
        const QPointer<QObject> first = handlerOf(document.get());
        registerEmoticonTextObject(document.get(), &device);
        // The second registration has to delete the earlier handler at once, not only when the
        // document goes.
        QVERIFY(first.isNull());
        handlers.append(handlerOf(document.get()));
        QVERIFY(!handlers.last().isNull());
        document->setPlainText(characters(U"\u2600 :)"));
        substituteSymbolicEmoticons(document.get());
        // Forces a layout with objects in the text, so the handler is in use before its document
        // is destroyed at the end of the round.
        QVERIFY(document->size().width() > 0);
    }
    // All documents are gone by now, and none of the handlers remembered may be left.
    for (const QPointer<QObject>& handler : handlers)
        QVERIFY(handler.isNull());
}

// The class with Q_OBJECT is declared in a source file, so the code moc generates for it is
// included right below.
OC_TEST_GUI_MAIN(TestEmoticonDocuments)
#include "tst_EmoticonDocuments.moc"
