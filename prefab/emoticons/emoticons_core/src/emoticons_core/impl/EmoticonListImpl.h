#pragma once

#include "emoticons_core/EmoticonList.h"

namespace emoticons_impl {

struct EmoticonRecord;

// The emoticon list built from the built-in table: all emoticons in table
// order (owned), those with text codes in the older set's order, and one
// category per run of rows of one category name (owned). No index beside
// these lists: every lookup scans one of them.
class EmoticonListImpl : public EmoticonList
{
public:
    EmoticonListImpl();
    ~EmoticonListImpl() override;
    EmoticonListImpl(const EmoticonListImpl&) = delete;
    EmoticonListImpl& operator=(const EmoticonListImpl&) = delete;

    const QString& smileImgTagPattern() const override;
    const Emoticon* emoticonByCodePoints(const QString& text) const override;
    const Emoticon* symbolicEmoticonByText(const QString& code) const override;
    const Emoticon* emoticonBySmileImgSrc(const QString& src) const override;
    QStringList categoryNames() const override;
    const EmoticonCategory* categoryByName(const QString& name) const override;
    const QList<const Emoticon*>& emoticonsByCategoryName(const QString& name) const override;
    const QList<const Emoticon*>& symbolicEmoticons() const override { return m_symbolicEmoticons; }
    const QList<const Emoticon*>& emoticons() const override { return m_emoticons; }

private:
    static const Emoticon* createEmoticon(const EmoticonRecord& record);

    QList<const Emoticon*> m_emoticons;
    QList<const Emoticon*> m_symbolicEmoticons;
    QList<EmoticonCategory*> m_categories;
};

} // namespace emoticons_impl
