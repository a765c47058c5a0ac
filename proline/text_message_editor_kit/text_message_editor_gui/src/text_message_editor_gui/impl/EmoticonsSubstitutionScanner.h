#pragma once

#include "text_message_editor_gui/impl/undo_stack/EmoticonsSubstituteUndoCommand.h"

class QRegularExpression;
class QTextDocument;

namespace text_message_editor_gui_impl {

class UndoCommandBase;
class UndoStack;

// Finds, for one change of the editor's document, the emoticon replacements
// it brings. With text codes (symbolic mode), codes become objects, except
// between a "/nosmile" marker and the next "/smile" marker, where objects turn
// back into their codes; the scan reaches from the start of the changed word
// to the first marker after the change. With emoji characters, the emoji
// sequences of the changed words become objects.
class EmoticonsSubstitutionScanner
{
public:
    explicit EmoticonsSubstitutionScanner(UndoStack* stack);

    // A new command, already a child of parent, or null when nothing changes.
    EmoticonsSubstituteUndoCommand* scan(int from, int to, UndoCommandBase* parent);

    // The markers that switch substitution off and on, with the separators
    // around them.
    static const QRegularExpression& smileSwitchRegularExpression();

private:
    struct Marker
    {
        int start = 0;
        int end = 0;
        bool switchesOn = true;
        // The document end standing in for a marker.
        bool isDocumentEnd = false;
    };

    QList<EmoticonSubstitutionRecord> scanSymbolic(int from, int to) const;
    QList<EmoticonSubstitutionRecord> scanUnicode(int from, int to) const;
    // The nearest marker that starts before the position; null when none.
    bool findMarkerBefore(int position, Marker* marker) const;
    // The first marker that starts at or after the position, else the
    // document end.
    Marker findMarkerFrom(int position) const;

    UndoStack* m_stack;
    QTextDocument* m_document;
};

} // namespace text_message_editor_gui_impl
