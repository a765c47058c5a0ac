/*
 * Holds one category's data and falls back to the category name as display name when the title,
 * for example an unlisted one, is empty.
 */
#include "emoticons_core/impl/EmoticonCategoryImpl.h"

namespace emoticons_impl {

EmoticonCategoryImpl::EmoticonCategoryImpl(const QString& name, const QString& title)
    : m_name(name)
    , m_title(title)
{
}

const QString& EmoticonCategoryImpl::displayName() const
{
    return m_title.isEmpty() ? m_name : m_title;
}

void EmoticonCategoryImpl::addEmoticon(const Emoticon* emoticon)
{
    m_emoticons.append(emoticon);
}

} // namespace emoticons_impl
