/*
 * Works on the emoticon objects of a selection: lists them, puts their stored text back, or writes
 * the selection as plain text. Listing and plain text both scan the selected text for object
 * replacement characters and move a helper cursor to each one to read its format. Recovery instead
 * lets forEachMatch search the document for that character and edits each match through the cursor
 * it is handed.
 */
#include "impl/EmoticonUtilsImpl.h"

#include "Emoticon.h"

#include <QDebug>
#include <QTextCursor>
#include <QTextDocument>

namespace emoticons_impl {

QList<EmoticonSubstitution> EmoticonUtilsImpl::findEmoticonObjects(const QTextCursor& cursor)
{
    QList<EmoticonSubstitution> objects;
    if (!cursor.hasSelection()) {
        return objects;
    }
    const int start = cursor.selectionStart();
    const QString text = cursor.selectedText();
    // A separate cursor does the reading, so the caller's cursor and its selection stay as they
    // were.
    QTextCursor object(cursor.document());
    for (int k = text.indexOf(QChar::ObjectReplacementCharacter); k >= 0;
         k = text.indexOf(QChar::ObjectReplacementCharacter, k + 1)) {
        // The format of the character before the position: the object's.
        object.setPosition(start + k + 1);
        const QTextCharFormat format = object.charFormat();
        // Images share the replacement character with emoticons; the format alone separates them.
        if (!isEmoticonFormat(format)) {
            continue;
        }
        EmoticonSubstitution place;
        place.emoticon = emoticonOfFormat(format);
        // The selected text begins at the selection's start, so index k lies at start + k. For a
        // selection from 5 and an object at index 2 that gives 7, and the cursor above is set to 8
        // to read its format.
        place.position = start + k;
        place.symbolicText = symbolicTextOfFormat(format);
        place.format = format;
        objects.append(place);
    }
    return objects;
}

void EmoticonUtilsImpl::recoverSymbolicEmoticons(const QTextCursor& cursor)
{
    if (!cursor.hasSelection()) {
        return;
    }
    QTextDocument* document = cursor.document();
    // The search needs a string, so the single character is wrapped in one.
    const QString objectCharacter(QChar::ObjectReplacementCharacter);
    forEachMatch(
        cursor, Edits::OneUndoStep, [&](const QTextCursor& from) { return document->find(objectCharacter, from); },
        [](QTextCursor& match) {
            // Objects of other kinds stay.
            const QTextCharFormat format = match.charFormat();
            // Leaving without an edit keeps the object as it is in the document.
            if (!isEmoticonFormat(format)) {
                return;
            }
            const QString text = symbolicTextOfFormat(format);
            if (text.isEmpty()) {
                // The warning does not stop the recovery: the empty text is inserted all the same
                // and replaces the selected object.
                qWarning() << "Missing emoticon symbolic text property";
            }
            // The text keeps the object's format less its object type; an
            // empty text removes the object.
            match.insertText(text);
        });
}

QString EmoticonUtilsImpl::toPlainTextWithSymbolicEmoticons(const QTextCursor& cursor)
{
    return toPlainText(cursor, ObjectText::CharacterText);
}

QString EmoticonUtilsImpl::toPlainTextWithSymbolicTexts(const QTextCursor& cursor)
{
    return toPlainText(cursor, ObjectText::SymbolicText);
}

// Serves both public variants; the mode matters only for emoticon objects. Ordinary characters are
// copied one by one, line separators and no-break spaces included.
QString EmoticonUtilsImpl::toPlainText(const QTextCursor& cursor, ObjectText objectText)
{
    if (!cursor.hasSelection()) {
        return QString();
    }
    const int start = cursor.selectionStart();
    const QString text = cursor.selectedText();
    QString plainText;
    plainText.reserve(text.size());
    QTextCursor object(cursor.document());
    for (int k = 0; k < text.size(); ++k) {
        const QChar character = text.at(k);
        // selectedText() marks paragraph ends with a separator character rather than a line feed,
        // so it is translated here.
        if (character == QChar::ParagraphSeparator) {
            plainText += QLatin1Char('\n');
            continue;
        }
        if (character != QChar::ObjectReplacementCharacter) {
            plainText += character;
            continue;
        }
        // A cursor reports the format of the character before it, hence one past the object.
        object.setPosition(start + k + 1);
        const QTextCharFormat format = object.charFormat();
        // Objects of other kinds are left out of the plain text without a placeholder.
        if (!isEmoticonFormat(format)) {
            continue;
        }
        const Emoticon* emoticon = emoticonOfFormat(format);
        // An emoticon object without its emoticon is written as its text.
        plainText += objectText == ObjectText::CharacterText && emoticon ? emoticon->codePoints()
                                                                          : symbolicTextOfFormat(format);
    }
    return plainText;
}

} // namespace emoticons_impl
