/*
 * Reads and undoes emoticon objects in a selection: it lists them, turns them back into their
 * stored text, or writes the selection as plain text. Each job takes the selected text once, looks
 * there for object replacement characters, and asks a FormatWalker for the format behind each one.
 * The walker reads forward only, so the places are visited in ascending order. Recovery first
 * collects the whole list through findEmoticonObjects and edits the document afterwards, since a
 * walker must not see the document change.
 */
#include "emoticons_gui/impl/EmoticonUtilsImpl.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_gui/impl/FormatWalker.h"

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
    // Index k of the selected text is document position start + k: with a selection from 5, an
    // object found at index 2 stands at position 7.
    const int start = cursor.selectionStart();
    const QString text = cursor.selectedText();
    FormatWalker formats(cursor.document());
    for (qsizetype k = text.indexOf(QChar::ObjectReplacementCharacter); k >= 0;
         k = text.indexOf(QChar::ObjectReplacementCharacter, k + 1)) {
        const QTextCharFormat format = formats.formatOfCharacterAt(start + int(k));
        // Images and other inline objects use the same replacement character, so only the format
        // tells an emoticon from them.
        if (!isEmoticonFormat(format)) {
            continue;
        }
        EmoticonSubstitution place;
        place.emoticon = emoticonOfFormat(format);
        place.position = start + int(k);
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
    // Objects of other kinds stay.
    const QList<EmoticonSubstitution> objects = findEmoticonObjects(cursor);
    // The warnings come before the first edit, in document order, one for each object without
    // text.
    for (const EmoticonSubstitution& object : objects) {
        if (object.symbolicText.isEmpty()) {
            qWarning() << "Missing emoticon symbolic text property";
        }
    }
    // From the last object to the first, in one edit block (one undo step).
    QTextCursor replacement(cursor.document());
    replacement.beginEditBlock();
    // An object takes one position but its text may take more: ":-)" in place of an object at 4
    // moves all that follows by 2. Going backwards keeps the positions still to be handled valid.
    for (auto object = objects.crbegin(); object != objects.crend(); ++object) {
        replacement.setPosition(object->position);
        replacement.setPosition(object->position + 1, QTextCursor::KeepAnchor);
        // The text keeps the object's format less its object type; an empty
        // text removes the object.
        replacement.insertText(object->symbolicText);
    }
    replacement.endEditBlock();
}

QString EmoticonUtilsImpl::toPlainTextWithSymbolicEmoticons(const QTextCursor& cursor)
{
    return toPlainText(cursor, ObjectText::CharacterText);
}

QString EmoticonUtilsImpl::toPlainTextWithSymbolicTexts(const QTextCursor& cursor)
{
    return toPlainText(cursor, ObjectText::SymbolicText);
}

// Both public variants end here and differ only in what is written for an emoticon object. The
// format is asked for at object characters alone, so plain stretches cost one comparison or two
// per character.
QString EmoticonUtilsImpl::toPlainText(const QTextCursor& cursor, ObjectText objectText)
{
    if (!cursor.hasSelection()) {
        return QString();
    }
    const int start = cursor.selectionStart();
    const QString text = cursor.selectedText();
    QString plainText;
    plainText.reserve(text.size());
    FormatWalker formats(cursor.document());
    for (int k = 0; k < text.size(); ++k) {
        const QChar character = text.at(k);
        // Paragraph ends become line feeds; line separators and no-break spaces are copied as they
        // are.
        if (character == QChar::ParagraphSeparator) {
            plainText += QLatin1Char('\n');
            continue;
        }
        if (character != QChar::ObjectReplacementCharacter) {
            plainText += character;
            continue;
        }
        const QTextCharFormat format = formats.formatOfCharacterAt(start + k);
        // An object of another kind, such as an image, leaves nothing in the plain text.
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
