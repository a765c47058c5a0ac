#pragma once

#include "emoticons_core/EmoticonCategory.h"

namespace emoticons_impl {

// A category as the emoticon list builds it: a name, a title fixed when the
// list was built (possibly empty) and the category's emoticons, which it
// does not own.
class EmoticonCategoryImpl : public EmoticonCategory
{
public:
    EmoticonCategoryImpl(const QString& name, const QString& title);

    const QString& name() const override { return m_name; }
    const QString& displayName() const override;
    const QList<const Emoticon*>& emoticons() const override { return m_emoticons; }

    void addEmoticon(const Emoticon* emoticon);

private:
    const QString m_name;
    const QString m_title;
    QList<const Emoticon*> m_emoticons;
};

} // namespace emoticons_impl
