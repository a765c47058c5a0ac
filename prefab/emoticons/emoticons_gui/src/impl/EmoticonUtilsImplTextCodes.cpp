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
    int minimumLength = INT_MAX;
};

const TextCodes& textCodes()
{
    static const TextCodes codes = [] {
        TextCodes built;
        QString pattern;
        for (const Emoticon* emoticon : EmoticonList::instance()->symbolicEmoticons()) {
            for (const QString& code : emoticon->symbolicTexts()) {
                built.minimumLength = qMin(built.minimumLength, int(code.size()));
                pattern += QRegularExpression::escape(code) + QLatin1Char('|');
            }
        }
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
    const int start = match.selectionStart() - block.position();
    const int end = match.selectionEnd() - block.position();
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
    if (std::abs(cursor.position() - cursor.anchor()) < minimumTextCodeLength()) {
        return;
    }
    QTextDocument* document = cursor.document();
    QTextCursor found(document);
    found.setPosition(cursor.selectionStart());
    // The end moves with the text as codes shrink to single objects.
    QTextCursor end(document);
    end.setPosition(cursor.selectionEnd());
    end.beginEditBlock();
    for (;;) {
        found = document->find(pattern, found, QTextDocument::FindCaseSensitively);
        if (found.isNull() || found.selectionEnd() > end.position()) {
            break;
        }
        if (!isSubstitutableMatch(found)) {
            continue;
        }
        const QString code = found.selectedText();
        const Emoticon* emoticon = EmoticonList::instance()->symbolicEmoticonByText(code);
        if (!emoticon) {
            continue;
        }
        // Afterwards the search goes on just behind the new object.
        insertEmoticonObject(found, emoticon, code);
    }
    end.endEditBlock();
}

QList<EmoticonSubstitution> EmoticonUtilsImpl::findTextCodes(const QTextCursor& cursor)
{
    QList<EmoticonSubstitution> places;
    const QRegularExpression& pattern = textCodePattern();
    if (std::abs(cursor.position() - cursor.anchor()) < minimumTextCodeLength()) {
        return places;
    }
    QTextDocument* document = cursor.document();
    QTextCursor found(document);
    found.setPosition(cursor.selectionStart());
    const int end = cursor.selectionEnd();
    for (;;) {
        found = document->find(pattern, found, QTextDocument::FindCaseSensitively);
        if (found.isNull() || found.selectionEnd() > end) {
            break;
        }
        if (!isSubstitutableMatch(found)) {
            continue;
        }
        EmoticonSubstitution place;
        place.position = found.selectionStart();
        place.symbolicText = found.selectedText();
        place.emoticon = EmoticonList::instance()->symbolicEmoticonByText(place.symbolicText);
        if (!place.emoticon) {
            continue;
        }
        place.format = found.charFormat();
        applyEmoticonFormat(place.format, place.emoticon, place.symbolicText);
        places.append(place);
    }
    return places;
}

} // namespace emoticons_impl
