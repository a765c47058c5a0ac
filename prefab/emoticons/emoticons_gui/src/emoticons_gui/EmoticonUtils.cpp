/*
 * Forwards the public free functions to the static methods of EmoticonUtilsImpl, so callers need
 * not depend on that class. A document first gets its handler from registerEmoticonTextObject; the
 * substitute functions then turn text into objects, the recover and plain-text functions go back
 * to text, and the find functions list places without editing. Nothing is checked or kept here, so
 * document and emoticon pointers must not be null.
 */
#include "emoticons_gui/EmoticonUtils.h"

#include "emoticons_gui/impl/EmoticonUtilsImpl.h"

using emoticons_impl::EmoticonUtilsImpl;

bool isEmoticonFormat(const QTextFormat& format)
{
    return EmoticonUtilsImpl::isEmoticonFormat(format);
}

QString symbolicTextOfFormat(const QTextFormat& format)
{
    return EmoticonUtilsImpl::symbolicTextOfFormat(format);
}

// Calling this again for the same document sets the new paint device and replaces the earlier
// handler.
void registerEmoticonTextObject(QTextDocument* document, QPaintDevice* paintDevice)
{
    EmoticonUtilsImpl::registerEmoticonTextObject(document, paintDevice);
}

void substituteSymbolicEmoticons(QTextDocument* document)
{
    EmoticonUtilsImpl::substituteSymbolicEmoticons(document);
}

void substituteSymbolicEmoticons(const QTextCursor& cursor)
{
    EmoticonUtilsImpl::substituteSymbolicEmoticons(cursor);
}

void substituteEmoticon(QTextDocument* document, const Emoticon* emoticon)
{
    EmoticonUtilsImpl::substituteEmoticon(document, emoticon);
}

void substituteEmoticon(const QTextCursor& cursor, const Emoticon* emoticon)
{
    EmoticonUtilsImpl::substituteEmoticon(cursor, emoticon);
}

// No text is passed on, so the object takes the emoticon's first text code, if it has one.
void insertEmoticonObject(const QTextCursor& cursor, const Emoticon* emoticon)
{
    EmoticonUtilsImpl::insertEmoticonObject(cursor, emoticon);
}

void substituteTextCodes(QTextDocument* document)
{
    EmoticonUtilsImpl::substituteTextCodes(document);
}

void substituteTextCodes(const QTextCursor& cursor)
{
    EmoticonUtilsImpl::substituteTextCodes(cursor);
}

void recoverSymbolicEmoticons(const QTextCursor& cursor)
{
    EmoticonUtilsImpl::recoverSymbolicEmoticons(cursor);
}

QString toPlainTextWithSymbolicEmoticons(const QTextCursor& cursor)
{
    return EmoticonUtilsImpl::toPlainTextWithSymbolicEmoticons(cursor);
}

QString toPlainTextWithSymbolicTexts(const QTextCursor& cursor)
{
    return EmoticonUtilsImpl::toPlainTextWithSymbolicTexts(cursor);
}

QList<EmoticonSubstitution> findSymbolicEmoticons(const QTextCursor& cursor)
{
    return EmoticonUtilsImpl::findSymbolicEmoticons(cursor);
}

QList<EmoticonSubstitution> findTextCodes(const QTextCursor& cursor)
{
    return EmoticonUtilsImpl::findTextCodes(cursor);
}

QList<EmoticonSubstitution> findEmoticonObjects(const QTextCursor& cursor)
{
    return EmoticonUtilsImpl::findEmoticonObjects(cursor);
}
