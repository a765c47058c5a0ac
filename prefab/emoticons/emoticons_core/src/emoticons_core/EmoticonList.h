#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Emoticon;
class EmoticonCategory;

// The process-wide, read-only catalogue of the built-in emoticons and its
// lookups. Every lookup is a plain scan of one list; a miss gives null. The
// emoticons and categories handed out live until the process ends.
class EmoticonList
{
public:
    virtual ~EmoticonList() = default;

    // The regular-expression pattern of an emoticon image tag of the older
    // message format (an img tag whose source path holds room/smile/).
    virtual const QString& smileImgTagPattern() const = 0;
    // The first emoticon whose character text equals the text.
    virtual const Emoticon* emoticonByCodePoints(const QString& text) const = 0;
    // The emoticon that has the text code (exact, case-sensitive).
    virtual const Emoticon* symbolicEmoticonByText(const QString& code) const = 0;
    // The emoticon whose older-set id is the image name that follows
    // "smile/" in the source up to the next dot.
    virtual const Emoticon* emoticonBySmileImgSrc(const QString& src) const = 0;
    virtual QStringList categoryNames() const = 0;
    virtual const EmoticonCategory* categoryByName(const QString& name) const = 0;
    // The category's emoticons; one shared empty list for an unknown name.
    virtual const QList<const Emoticon*>& emoticonsByCategoryName(const QString& name) const = 0;
    // The emoticons that have text codes, by their place in the older set.
    virtual const QList<const Emoticon*>& symbolicEmoticons() const = 0;
    // All emoticons in table order.
    virtual const QList<const Emoticon*>& emoticons() const = 0;

    // Built at the first call; never null.
    static const EmoticonList* instance();
};
