/*
 * Finds typed emoticon codes such as ":-)" in a document and has them replaced by emoticon
 * objects. One regular expression built from all codes searches each paragraph; a match counts
 * only if a single format run outside links holds it. Finding and replacing are separate steps:
 * findTextCodes collects every place while the document is unchanged, and replaceByObjects then
 * edits them all.
 */
#include "emoticons_gui/impl/EmoticonUtilsImpl.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"

#include <QRegularExpression>
#include <QRegularExpressionMatchIterator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace emoticons_impl {

namespace emoticon_utils_impl_text_codes_cpp {

    struct TextCodes
    {
        QRegularExpression pattern;
        // Stays at INT_MAX when there are no codes. The length checks below then turn every
        // selection away, so the empty pattern, which would match anywhere, is not searched with.
        int minimumLength = INT_MAX;
    };

    // Built at the first call and kept for the life of the program; later calls share the same
    // pattern and length.
    const TextCodes& textCodes()
    {
        static const TextCodes codes = [] {
            TextCodes built;
            QString pattern;
            for (const Emoticon* emoticon : EmoticonList::instance()->symbolicEmoticons()) {
                for (const QString& code : emoticon->symbolicTexts()) {
                    built.minimumLength = qMin(built.minimumLength, int(code.size()));
                    // Codes hold characters such as parentheses that mean something in a pattern,
                    // hence the escaping. Where two codes match from the same place, the one added
                    // earlier wins.
                    pattern += QRegularExpression::escape(code) + QLatin1Char('|');
                }
            }
            // Drops the bar after the last code. Left in, it would add an empty alternative that
            // matches at every position.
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
    if (block.position() + block.length() < match.selectionEnd()) {
        return false;
    }
    // A single question starts from the first run; only a walk over several matches carries the
    // index on.
    qsizetype run = 0;
    return liesInOneRunOutsideLinks(block.textFormats(), match.selectionStart() - block.position(),
                                    match.selectionEnd() - block.position(), run);
}

// On success the index is left at the run that holds the place, so the caller can read its format.
// With runs 0 to 5 and 5 to 9, the place 3 to 6 fails as it crosses the border at 5, while 5 to 8
// skips the first run and lies in the second.
bool EmoticonUtilsImpl::liesInOneRunOutsideLinks(const QList<QTextLayout::FormatRange>& runs, int start, int end,
                                                 qsizetype& run)
{
    while (run < runs.size() && runs.at(run).start + runs.at(run).length <= start) {
        ++run;
    }
    if (run == runs.size()) {
        return false;
    }
    const QTextLayout::FormatRange& range = runs.at(run);
    return range.start <= start && end <= range.start + range.length && !range.format.isAnchor();
}

void EmoticonUtilsImpl::substituteTextCodes(QTextDocument* document)
{
    substituteTextCodes(wholeDocument(document));
}

void EmoticonUtilsImpl::substituteTextCodes(const QTextCursor& cursor)
{
    // The distance is taken without sign because the cursor's position may lie before its anchor.
    if (std::abs(cursor.position() - cursor.anchor()) < minimumTextCodeLength()) {
        return;
    }
    replaceByObjects(cursor.document(), findTextCodes(cursor));
}

// Paragraph by paragraph, one search over each paragraph's text: a match
// that stands within one format run outside links is a place, and takes
// that run's format.
QList<EmoticonSubstitution> EmoticonUtilsImpl::findTextCodes(const QTextCursor& cursor)
{
    QList<EmoticonSubstitution> places;
    const QRegularExpression& pattern = textCodePattern();
    if (std::abs(cursor.position() - cursor.anchor()) < minimumTextCodeLength()) {
        return places;
    }
    const QTextDocument* document = cursor.document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        // As the document's own search reads a paragraph.
        QString text = block.text();
        // One character replaces one, so offsets in the searched text still fit the document.
        text.replace(QChar::Nbsp, QLatin1Char(' '));
        const QList<QTextLayout::FormatRange> runs = block.textFormats();
        qsizetype run = 0;
        // Only the first paragraph can start inside the selection. With a start of 12, a paragraph
        // at 10 is searched from offset 2, and one at 30 from 0.
        QRegularExpressionMatchIterator matches = pattern.globalMatch(text, std::max(0, start - block.position()));
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const int position = block.position() + int(match.capturedStart());
            const int length = int(match.capturedLength());
            // Matches come in ascending order without overlap, so once one reaches past the
            // selection's end, no later one can fit. A match ending exactly at the end still
            // counts.
            if (position + length > end) {
                return places;
            }
            if (!liesInOneRunOutsideLinks(runs, int(match.capturedStart()), int(match.capturedEnd()), run)) {
                continue;
            }
            EmoticonSubstitution place;
            place.position = position;
            place.symbolicText = match.captured();
            place.emoticon = EmoticonList::instance()->symbolicEmoticonByText(place.symbolicText);
            if (place.emoticon) {
                // The run's own properties, such as bold, are the base; the call below turns that
                // copy into an emoticon object format.
                place.format = runs.at(run).format;
                applyEmoticonFormat(place.format, place.emoticon, place.symbolicText);
                places.append(place);
            }
        }
    }
    return places;
}

} // namespace emoticons_impl
