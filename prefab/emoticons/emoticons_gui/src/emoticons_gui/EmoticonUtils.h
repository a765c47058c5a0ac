#pragma once

#include "emoticons_gui/EmoticonObjectFormat.h"
#include "emoticons_gui/EmoticonSubstitution.h"

#include <QList>
#include <QString>

class Emoticon;
class QPaintDevice;
class QTextCursor;
class QTextDocument;

// Emoticons in rich-text documents: emoji characters and text codes such as
// ":-)" become emoticon objects, drawn with the emoticon's picture, and turn
// back into text. The functions keep no state per document and never move
// the cursor they are given; every call that changes a document is one undo
// step. A document form works on the whole document, a cursor form on the
// cursor's selection. GUI thread only.

// Prepares a document to lay out and draw emoticon objects for the paint
// device; call once before its emoticon objects are laid out or painted.
void registerEmoticonTextObject(QTextDocument* document, QPaintDevice* paintDevice);

// Replaces the emoticon characters by emoticon objects.
void substituteSymbolicEmoticons(QTextDocument* document);
void substituteSymbolicEmoticons(const QTextCursor& cursor);

// Replaces every occurrence of one emoticon's character text by its object.
void substituteEmoticon(QTextDocument* document, const Emoticon* emoticon);
void substituteEmoticon(const QTextCursor& cursor, const Emoticon* emoticon);

// Inserts one emoticon object at the cursor, replacing its selection; the
// object stands for the emoticon's first text code (or for nothing).
void insertEmoticonObject(const QTextCursor& cursor, const Emoticon* emoticon);

// Replaces the text codes by emoticon objects: only a code whose characters
// share one format and that is not part of a link.
void substituteTextCodes(QTextDocument* document);
void substituteTextCodes(const QTextCursor& cursor);

// Replaces the emoticon objects of the selection by the texts they stand for.
void recoverSymbolicEmoticons(const QTextCursor& cursor);

// Plain text of the selection, line feeds between paragraphs, each emoticon
// object written as its character text or as the text it stands for; other
// objects leave nothing.
QString toPlainTextWithSymbolicEmoticons(const QTextCursor& cursor);
QString toPlainTextWithSymbolicTexts(const QTextCursor& cursor);

// The places the substitutions above would change, in document order, for a
// caller that makes the changes itself.
QList<EmoticonSubstitution> findSymbolicEmoticons(const QTextCursor& cursor);
QList<EmoticonSubstitution> findTextCodes(const QTextCursor& cursor);
QList<EmoticonSubstitution> findEmoticonObjects(const QTextCursor& cursor);
