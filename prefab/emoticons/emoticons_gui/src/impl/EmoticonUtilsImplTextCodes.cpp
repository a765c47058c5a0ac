/*
 * Finds typed emoticon codes in a document and either replaces them by emoticon objects or lists
 * where they stand. Both jobs share one pattern built from all codes, one length check and one
 * test of each match, and both walk the document through forEachMatch. Replacing edits at each
 * match as the walk goes; listing changes nothing and prepares the format the object would have.
 */
#include "impl/EmoticonUtilsImpl.h"

#include "Emoticon.h"
#include "EmoticonList.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>
#include <cstdlib>

namespace emoticons_impl {

namespace emoticon_utils_impl_text_codes_cpp {

struct TextCodes
{
    QRegularExpression pattern;
    // Without any codes this stays at INT_MAX, so the length checks send every selection back
    // before the empty pattern is used.
    int minimumLength = INT_MAX;
};

// The table is built once, at the first call, and shared by the pattern and length accessors.
const TextCodes& textCodes()
{
    static const TextCodes codes = [] {
        TextCodes built;
        QString pattern;
        for (const Emoticon* emoticon : EmoticonList::instance()->symbolicEmoticons()) {
            for (const QString& code : emoticon->symbolicTexts()) {
                built.minimumLength = qMin(built.minimumLength, int(code.size()));
                // Escaping makes parentheses and the like stand for themselves. At one and the
                // same place the alternative added first is preferred.
                pattern += QRegularExpression::escape(code) + QLatin1Char('|');
            }
        }
        // Without this the pattern would end in an empty alternative, which matches everywhere.
        pattern.chop(1);
        built.pattern.setPattern(pattern);
        return built;
    }();
    return codes;
}

} // namespace emoticon_utils_impl_text_codes_cpp

const QRegularExpression& EmoticonUtilsImpl::textCodePattern()
{
    return emoticon_utils_impl_text_codes_cpp::textCodes().pattern;
}

int EmoticonUtilsImpl::minimumTextCodeLength()
{
    return emoticon_utils_impl_text_codes_cpp::textCodes().minimumLength;
}

bool EmoticonUtilsImpl::isSubstitutableMatch(const QTextCursor& match)
{
    const QTextBlock block = match.document()->findBlock(match.selectionStart());
    // The block's length includes its paragraph separator; a match that ends beyond it runs into
    // the next paragraph.
    if (block.position() + block.length() < match.selectionEnd()) {
        return false;
    }
    const int start = match.selectionStart() - block.position();
    const int end = match.selectionEnd() - block.position();
    // The runs' offsets count from the start of the block, so the match is compared in block
    // offsets. A match at 3 to 6 fits neither of the runs 0 to 5 and 5 to 9 and is refused.
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        if (range.start <= start && end <= range.start + range.length && !range.format.isAnchor()) {
            return true;
        }
    }
    return false;
}

void EmoticonUtilsImpl::substituteTextCodes(QTextDocument* document)
{
    substituteTextCodes(wholeDocument(document));
}

void EmoticonUtilsImpl::substituteTextCodes(const QTextCursor& cursor)
{
    const QRegularExpression& pattern = textCodePattern();
    // The unsigned distance covers cursors whose position lies before the anchor, and no selection
    // at all, which gives 0.
    if (std::abs(cursor.position() - cursor.anchor()) < minimumTextCodeLength()) {
        return;
    }
    QTextDocument* document = cursor.document();
    // The search minds letter case, so a spelling that differs from a code only in case stays
    // text.
    forEachMatch(
        cursor, Edits::OneUndoStep,
        [&](const QTextCursor& from) { return document->find(pattern, from, QTextDocument::FindCaseSensitively); },
        [](QTextCursor& match) {
            if (!isSubstitutableMatch(match)) {
                return;
            }
            // Copied before the insertion replaces the selected text; the object keeps exactly
            // this code as its symbolic text.
            const QString code = match.selectedText();
            const Emoticon* emoticon = EmoticonList::instance()->symbolicEmoticonByText(code);
            if (emoticon) {
                // Afterwards the match lies just behind the new object, where
                // the search goes on.
                insertEmoticonObject(match, emoticon, code);
            }
        });
}

QList<EmoticonSubstitution> EmoticonUtilsImpl::findTextCodes(const QTextCursor& cursor)
{
    QList<EmoticonSubstitution> places;
    const QRegularExpression& pattern = textCodePattern();
    if (std::abs(cursor.position() - cursor.anchor()) < minimumTextCodeLength()) {
        return places;
    }
    QTextDocument* document = cursor.document();
    forEachMatch(
        cursor, Edits::None,
        [&](const QTextCursor& from) { return document->find(pattern, from, QTextDocument::FindCaseSensitively); },
        [&](QTextCursor& match) {
            // The same test as when replacing, so both jobs pass over links and codes of mixed
            // formats.
            if (!isSubstitutableMatch(match)) {
                return;
            }
            EmoticonSubstitution place;
            place.position = match.selectionStart();
            place.symbolicText = match.selectedText();
            place.emoticon = EmoticonList::instance()->symbolicEmoticonByText(place.symbolicText);
            if (place.emoticon) {
                // The match lies within one run, so the format of its last character holds for the
                // whole code.
                place.format = match.charFormat();
                applyEmoticonFormat(place.format, place.emoticon, place.symbolicText);
                places.append(place);
            }
        });
    return places;
}

} // namespace emoticons_impl
