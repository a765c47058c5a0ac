#pragma once

#include "emoticons_gui/EmoticonSubstitution.h"

#include <QList>
#include <QString>
#include <QTextLayout>

class Emoticon;
class QPaintDevice;
class QRegularExpression;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QTextFormat;

namespace emoticons_impl {

// The emoticon functions for rich-text documents and the emoticon object
// format; the module's public functions forward to these.
class EmoticonUtilsImpl
{
public:
    // The emoticon object format.
    static bool isEmoticonFormat(const QTextFormat& format);
    static QString symbolicTextOfFormat(const QTextFormat& format);
    // The emoticon an object stands for; null when the format carries none.
    static const Emoticon* emoticonOfFormat(const QTextFormat& format);
    // Turns the format into an emoticon object format in place; an empty
    // symbolic text stands for the emoticon's first text code. The emoticon
    // must not be null.
    static void applyEmoticonFormat(QTextCharFormat& format, const Emoticon* emoticon, QString symbolicText);

    static void registerEmoticonTextObject(QTextDocument* document, QPaintDevice* paintDevice);

    static void substituteSymbolicEmoticons(QTextDocument* document);
    static void substituteSymbolicEmoticons(const QTextCursor& cursor);
    static void substituteEmoticon(QTextDocument* document, const Emoticon* emoticon);
    static void substituteEmoticon(const QTextCursor& cursor, const Emoticon* emoticon);
    static void insertEmoticonObject(const QTextCursor& cursor, const Emoticon* emoticon,
                                     const QString& symbolicText = QString());
    static void substituteTextCodes(QTextDocument* document);
    static void substituteTextCodes(const QTextCursor& cursor);
    static void recoverSymbolicEmoticons(const QTextCursor& cursor);

    static QString toPlainTextWithSymbolicEmoticons(const QTextCursor& cursor);
    static QString toPlainTextWithSymbolicTexts(const QTextCursor& cursor);

    static QList<EmoticonSubstitution> findSymbolicEmoticons(const QTextCursor& cursor);
    static QList<EmoticonSubstitution> findTextCodes(const QTextCursor& cursor);
    static QList<EmoticonSubstitution> findEmoticonObjects(const QTextCursor& cursor);

    // The alternation of every text code, in the order of the emoticons that
    // have codes; built once.
    static const QRegularExpression& textCodePattern();
    // The length of the shortest text code.
    static int minimumTextCodeLength();
    // True when the found text code lies in one paragraph, within one run of
    // one character format that is not a link.
    static bool isSubstitutableMatch(const QTextCursor& match);

private:
    enum class ObjectText
    {
        CharacterText,
        SymbolicText
    };

    // Whether [start, end) of a paragraph lies within one of its format runs
    // (in paragraph order) and that run is not a link. Runs before the one
    // at `run` are skipped for good, so a walk over ascending places of one
    // paragraph passes each run once.
    static bool liesInOneRunOutsideLinks(const QList<QTextLayout::FormatRange>& runs, int start, int end,
                                         qsizetype& run);
    // Replaces the text of each place (from its position, as long as its
    // symbolic text) by an object of its emoticon standing for that text,
    // from the last place to the first, all in one edit block.
    static void replaceByObjects(QTextDocument* document, const QList<EmoticonSubstitution>& places);
    static QString toPlainText(const QTextCursor& cursor, ObjectText objectText);
    static QTextCursor wholeDocument(QTextDocument* document);
};

} // namespace emoticons_impl
