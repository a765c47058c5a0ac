/*
 * Turns a changed range of the document into emoticon replacement records and wraps them in an
 * undo command. scan() reads the mode from the view config at each call: emoji mode searches the
 * changed words once, while symbolic mode walks from marker to marker and picks the direction of
 * replacement for each stretch. The expression works on the text of one paragraph, so its offsets
 * are shifted by the block's position to give document positions.
 */
#include "text_message_editor_gui/impl/EmoticonsSubstitutionScanner.h"

#include "emoticons_gui/EmoticonUtils.h"
#include "text_message_editor_gui/TextMessageEditorViewConfig.h"
#include "text_message_editor_gui/impl/WordBoundaries.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>

namespace text_message_editor_gui_impl {

namespace emoticons_substitution_scanner_cpp {

    // Markers may be written in capitals; they act like the lower-case ones.
    bool switchesOn(const QString& marker)
    {
        // The slash is part of the test: "/nosmile" contains "smile" but not "/smile", so it gives
        // false.
        return marker.contains(QLatin1String("/smile"), Qt::CaseInsensitive);
    }

    // False when the text cannot hold a marker.
    bool mayHoldMarker(QStringView text)
    {
        // Both markers contain "smile", so text without it needs no run of the regular expression.
        return text.contains(QLatin1String("smile"), Qt::CaseInsensitive);
    }

    EmoticonSubstitutionRecord toRecord(const EmoticonSubstitution& found, bool toObject)
    {
        EmoticonSubstitutionRecord record;
        record.position = found.position;
        record.text = found.symbolicText;
        record.format = found.format;
        // The direction: true turns the text into an object, false turns an object back into its
        // text.
        record.toObject = toObject;
        return record;
    }

} // namespace emoticons_substitution_scanner_cpp

using emoticons_substitution_scanner_cpp::mayHoldMarker;

const QRegularExpression& EmoticonsSubstitutionScanner::smileSwitchRegularExpression()
{
    // Built once, then shared. A marker needs white space, an embedded object's placeholder
    // character or a paragraph edge on both sides, so "/smiles" is none. The separators belong to
    // the match: in "a /smile b" it runs from 1 to 9, not from 2 to 8.
    static const QRegularExpression expression(
        QStringLiteral("(?:^|\\s|%1)(?:/nosmile|/smile)(?:\\s|%1|$)").arg(QChar(QChar::ObjectReplacementCharacter)),
        QRegularExpression::CaseInsensitiveOption);
    return expression;
}

EmoticonsSubstitutionScanner::EmoticonsSubstitutionScanner(UndoStack* stack)
    : m_stack(stack)
    , m_document(stack->document())
{
}

EmoticonsSubstituteUndoCommand* EmoticonsSubstitutionScanner::scan(int from, int to, UndoCommandBase* parent)
{
    if (m_document->isEmpty()) {
        return nullptr;
    }
    const QList<EmoticonSubstitutionRecord> substitutions = m_stack->viewConfig()->useSymbolicEmoticons()
        ? scanSymbolic(from, to)
        : scanUnicode(from, to);
    // Null spares the caller an empty command under its parent.
    if (substitutions.isEmpty()) {
        return nullptr;
    }
    return new EmoticonsSubstituteUndoCommand(substitutions, m_stack, parent);
}

QList<EmoticonSubstitutionRecord> EmoticonsSubstitutionScanner::scanUnicode(int from, int to) const
{
    using emoticons_substitution_scanner_cpp::toRecord;
    QTextCursor cursor(m_document);
    selectRange(cursor, from, to);
    // Widening the range to word boundaries lets a sequence that the change touched only in part
    // be read as a whole.
    moveToWordBoundaries(cursor, WordStart | WordEnd | ParagraphEdges | ObjectSeparates);
    QList<EmoticonSubstitutionRecord> substitutions;
    for (const EmoticonSubstitution& found : findSymbolicEmoticons(cursor)) {
        substitutions.append(toRecord(found, true));
    }
    return substitutions;
}

// Handles the range as stretches between markers. When ":-) /nosmile :-) /smile :-)" is inserted
// whole into an empty document, the stretches are 0 to 3 with substitution on, 13 to 16 with it
// off and 24 to 27 with it on again.
QList<EmoticonSubstitutionRecord> EmoticonsSubstitutionScanner::scanSymbolic(int from, int to) const
{
    using emoticons_substitution_scanner_cpp::toRecord;
    Marker before;
    // Substitution is on until a marker says otherwise, so finding no earlier marker counts as on.
    bool on = !findMarkerBefore(from, &before) || before.switchesOn;
    // The scan ends at this marker because it sets the state anew for the text behind it, whatever
    // the change did before it.
    const Marker endMarker = findMarkerFrom(to);

    QTextCursor cursor(m_document);
    cursor.setPosition(from);
    moveToWordBoundaries(cursor, WordStart | ParagraphEdges | ObjectSeparates | MoveOnly);
    QList<EmoticonSubstitutionRecord> substitutions;
    for (;;) {
        const Marker next = findMarkerFrom(cursor.position());
        // Selects from the end of the last marker to the start of the next, which keeps the
        // markers themselves out of the search.
        cursor.setPosition(next.start, QTextCursor::KeepAnchor);
        const QList<EmoticonSubstitution> found = on ? findTextCodes(cursor) : findEmoticonObjects(cursor);
        for (const EmoticonSubstitution& place : found) {
            substitutions.append(toRecord(place, on));
        }
        // Tested after the search, so that the stretch in front of the last marker is still
        // included.
        if (next.isDocumentEnd || next.end >= endMarker.end) {
            break;
        }
        cursor.setPosition(next.end);
        on = next.switchesOn;
    }
    return substitutions;
}

// Walks back paragraph by paragraph and takes the last match of the first paragraph that has one.
// In the starting paragraph only matches that begin before the position count. The marker is left
// untouched when the result is false.
bool EmoticonsSubstitutionScanner::findMarkerBefore(int position, Marker* marker) const
{
    const QRegularExpression& expression = smileSwitchRegularExpression();
    QTextBlock block = m_document->findBlock(position);
    // The plain search looks ten characters past this limit: "/nosmile" with both separators is
    // ten long, so one that starts just before the limit reaches nine characters beyond it.
    int limit = position - block.position();
    while (block.isValid()) {
        const QString text = block.text();
        // Most paragraphs hold no marker: a plain search rules them out.
        if (!mayHoldMarker(QStringView(text).left(qMin(qint64(limit) + 10, qint64(text.size()))))) {
            block = block.previous();
            // Earlier paragraphs count in full. The sum in the plain search is done in qint64
            // because INT_MAX + 10 would overflow an int.
            limit = INT_MAX;
            continue;
        }
        bool found = false;
        QRegularExpressionMatchIterator matches = expression.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // Matches come in ascending order, so the first one at or past the limit ends the
            // search, and the one stored last is the nearest.
            if (match.capturedStart() >= limit) {
                break;
            }
            found = true;
            marker->start = block.position() + int(match.capturedStart());
            marker->end = block.position() + int(match.capturedEnd());
            marker->switchesOn = emoticons_substitution_scanner_cpp::switchesOn(match.captured());
        }
        if (found) {
            return true;
        }
        block = block.previous();
        limit = INT_MAX;
    }
    return false;
}

EmoticonsSubstitutionScanner::Marker EmoticonsSubstitutionScanner::findMarkerFrom(int position) const
{
    const QRegularExpression& expression = smileSwitchRegularExpression();
    QTextBlock block = m_document->findBlock(position);
    int offset = position - block.position();
    while (block.isValid()) {
        const QString text = block.text();
        if (!mayHoldMarker(QStringView(text).mid(qMin(offset, int(text.size()))))) {
            block = block.next();
            offset = 0;
            continue;
        }
        // Matching the full text from an offset, not a cut-off copy, keeps the paragraph start
        // where it is: "a/smile" searched from 1 gives no marker, while the copy "/smile" would.
        const QRegularExpressionMatch match = expression.match(text, offset);
        if (match.hasMatch()) {
            Marker marker;
            marker.start = block.position() + int(match.capturedStart());
            marker.end = block.position() + int(match.capturedEnd());
            marker.switchesOn = emoticons_substitution_scanner_cpp::switchesOn(match.captured());
            return marker;
        }
        block = block.next();
        offset = 0;
    }
    Marker end;
    // characterCount() includes the final paragraph separator, so the last cursor position is one
    // less: an empty document has count 1 and ends at 0.
    end.start = end.end = m_document->characterCount() - 1;
    end.isDocumentEnd = true;
    return end;
}

} // namespace text_message_editor_gui_impl
