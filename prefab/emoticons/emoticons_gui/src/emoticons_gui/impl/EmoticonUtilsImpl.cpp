/*
 * Finds emoticon characters in a document and swaps them for emoticon objects. The work has two
 * passes: the selected text is scanned into a list of places while the document stays untouched,
 * then replaceByObjects edits the document from that list. Each object is inserted by
 * insertEmoticonObject, with a format that applyEmoticonFormat fills in; emoticonOfFormat reads
 * the emoticon's address back from such a format. Document forms select everything and call the
 * cursor forms.
 */
#include "emoticons_gui/impl/EmoticonUtilsImpl.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_gui/EmoticonObjectFormat.h"
#include "emoticons_core/EmoticonSequenceIndex.h"
#include "emoticons_gui/impl/EmojiSequences.h"
#include "emoticons_gui/impl/EmoticonTextObject.h"
#include "emoticons_gui/impl/FormatWalker.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

namespace emoticons_impl {

bool EmoticonUtilsImpl::isEmoticonFormat(const QTextFormat& format)
{
    return format.objectType() == EmoticonObjectType;
}

QString EmoticonUtilsImpl::symbolicTextOfFormat(const QTextFormat& format)
{
    // A format without the property yields an invalid variant, which converts to an empty string.
    return format.property(SymbolicTextProperty).toString();
}

const Emoticon* EmoticonUtilsImpl::emoticonOfFormat(const QTextFormat& format)
{
    const QVariant address = format.property(EmoticonProperty);
    if (!address.isValid()) {
        return nullptr;
    }
    // The records live as long as the process, so the address stays valid.
    return reinterpret_cast<const Emoticon*>(static_cast<quintptr>(address.toLongLong()));
}

void EmoticonUtilsImpl::applyEmoticonFormat(QTextCharFormat& format, const Emoticon* emoticon, QString symbolicText)
{
    // With no text given, the emoticon's first text code is used; an emoticon without codes leaves
    // the text empty.
    if (symbolicText.isEmpty() && !emoticon->symbolicTexts().isEmpty()) {
        symbolicText = emoticon->symbolicTexts().first();
    }
    format.setObjectType(EmoticonObjectType);
    // Stored as an integer because a format property is a QVariant; emoticonOfFormat must undo
    // exactly these casts.
    format.setProperty(EmoticonProperty, QVariant::fromValue(static_cast<qlonglong>(reinterpret_cast<quintptr>(emoticon))));
    format.setProperty(SymbolicTextProperty, symbolicText);
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
}

void EmoticonUtilsImpl::registerEmoticonTextObject(QTextDocument* document, QPaintDevice* paintDevice)
{
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    layout->setPaintDevice(paintDevice);
    // A document registered again keeps only its newest handler.
    auto* previous = dynamic_cast<EmoticonTextObject*>(layout->handlerForObject(EmoticonObjectType));
    // The new handler is registered before the old one is deleted, so the layout has one for this
    // type throughout.
    layout->registerHandler(EmoticonObjectType, createEmoticonTextObject(document));
    // Only a handler that this document owns may be deleted here.
    if (previous != nullptr && previous->parent() == document)
        delete previous;
}

QTextCursor EmoticonUtilsImpl::wholeDocument(QTextDocument* document)
{
    QTextCursor cursor(document);
    // In an empty document this selects nothing, and the substitutions then return without a
    // change.
    cursor.select(QTextCursor::Document);
    return cursor;
}

void EmoticonUtilsImpl::insertEmoticonObject(const QTextCursor& cursor, const Emoticon* emoticon,
                                             const QString& symbolicText)
{
    QTextCursor insertion(cursor);
    // Starts from the format at the cursor, so the object keeps the font and colour of its
    // surroundings. In replaceByObjects the cursor stands at the end of the selected text, so this
    // is the format of its last character.
    QTextCharFormat format = insertion.charFormat();
    applyEmoticonFormat(format, emoticon, symbolicText);
    // insertText removes the selection first, so the same call serves both plain insertion and
    // replacement.
    insertion.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QList<EmoticonSubstitution> EmoticonUtilsImpl::findSymbolicEmoticons(const QTextCursor& cursor)
{
    QList<EmoticonSubstitution> places;
    if (!cursor.hasSelection()) {
        return places;
    }
    const int start = cursor.selectionStart();
    // selectedText gives one QChar per document position, with paragraph breaks as U+2029, so
    // start + i is a document position.
    const QString text = cursor.selectedText();
    const EmoticonSequenceIndex& index = EmoticonSequenceIndex::instance();
    FormatWalker formats(cursor.document());
    for (int i = 0; i < text.size();) {
        const EmoticonMatch match = index.find(text, i);
        if (!match.emoticon) {
            ++i;
            continue;
        }
        // If the index knows only the first emoji of a joined pair, the joiner after it keeps it
        // as text, and the joiner before the second keeps that one too.
        if (standsAlone(text, i, match.length)) {
            EmoticonSubstitution place;
            place.emoticon = match.emoticon;
            place.position = start + i;
            place.symbolicText = match.emoticon->codePoints();
            // The format a cursor selecting the characters reports: the last one's.
            place.format = formats.formatOfCharacterAt(start + i + match.length - 1);
            // Completes the format so that a caller making the change itself can insert the object
            // with it directly.
            applyEmoticonFormat(place.format, place.emoticon, place.symbolicText);
            places.append(place);
        }
        // Skips the whole match even when it was rejected, so the scan does not restart in the
        // middle of it.
        i += match.length;
    }
    return places;
}

void EmoticonUtilsImpl::substituteSymbolicEmoticons(QTextDocument* document)
{
    substituteSymbolicEmoticons(wholeDocument(document));
}

void EmoticonUtilsImpl::substituteSymbolicEmoticons(const QTextCursor& cursor)
{
    const QList<EmoticonSubstitution> places = findSymbolicEmoticons(cursor);
    if (!places.isEmpty()) {
        replaceByObjects(cursor.document(), places);
    }
}

void EmoticonUtilsImpl::substituteEmoticon(QTextDocument* document, const Emoticon* emoticon)
{
    substituteEmoticon(wholeDocument(document), emoticon);
}

void EmoticonUtilsImpl::substituteEmoticon(const QTextCursor& cursor, const Emoticon* emoticon)
{
    const QString& sequence = emoticon->codePoints();
    // An empty sequence would match at the same index again and again, and the loop below would
    // not end.
    if (!cursor.hasSelection() || sequence.isEmpty()) {
        return;
    }
    const int start = cursor.selectionStart();
    const QString text = cursor.selectedText();
    QList<EmoticonSubstitution> places;
    // The search resumes behind each match, so places do not overlap and come in ascending order,
    // as replaceByObjects needs.
    for (qsizetype i = text.indexOf(sequence, 0, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(sequence, i + sequence.size(), Qt::CaseInsensitive)) {
        if (standsAlone(text, i, sequence.size())) {
            EmoticonSubstitution place;
            place.emoticon = emoticon;
            place.position = start + int(i);
            // The place's format is left unset, since replaceByObjects builds it from the
            // document.
            place.symbolicText = sequence;
            places.append(place);
        }
    }
    replaceByObjects(cursor.document(), places);
}

void EmoticonUtilsImpl::replaceByObjects(QTextDocument* document, const QList<EmoticonSubstitution>& places)
{
    // From the last place to the first, so the positions not yet done stay
    // valid; inside the edit block no cursor looks at the layout, and the
    // whole call is one undo step.
    QTextCursor replacement(document);
    replacement.beginEditBlock();
    // With two-unit texts at 0 and 5, replacing the first one first would shrink it to a single
    // character and move the other to 4, leaving its stored position wrong.
    for (auto place = places.crbegin(); place != places.crend(); ++place) {
        replacement.setPosition(place->position);
        // The length of symbolicText sets how many positions are replaced, so it must equal the
        // length of the text in the document.
        replacement.setPosition(place->position + int(place->symbolicText.size()), QTextCursor::KeepAnchor);
        insertEmoticonObject(replacement, place->emoticon, place->symbolicText);
    }
    replacement.endEditBlock();
}

} // namespace emoticons_impl
