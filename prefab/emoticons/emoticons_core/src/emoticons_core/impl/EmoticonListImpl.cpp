/*
 * Turns the constant emoticon table into objects once, in the constructor, and answers lookups by
 * scanning the resulting lists. One pass over the rows creates the emoticons, opens categories and
 * collects the emoticons with older data, which are then sorted by their older index. The lists
 * share the same Emoticon objects, and after construction nothing changes them, so returned
 * pointers and list references stay valid as long as the list lives.
 */
#include "emoticons_core/impl/EmoticonListImpl.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_core/impl/EmoticonCategoryImpl.h"
#include "emoticons_core/impl/EmoticonCategoryTitles.h"
#include "emoticons_core/impl/EmoticonImageBundle.h"
#include "emoticons_core/impl/EmoticonRecord.h"

#include <QRegularExpression>

#include <algorithm>

namespace emoticons_impl {

namespace emoticon_list_impl_cpp {

    // Every lookup: the first entry of the list that matches, or null.
    template <typename T, typename Predicate>
    T* firstOf(const QList<T*>& list, Predicate matches)
    {
        // List order decides between duplicates: U+1F3AF stands in two rows, and the lookup gives
        // "direct-hit", the earlier one, not "bullseye".
        const auto found = std::find_if(list.cbegin(), list.cend(), matches);
        return found != list.cend() ? *found : nullptr;
    }

} // namespace emoticon_list_impl_cpp

EmoticonListImpl::EmoticonListImpl()
{
    initEmoticonImageBundle();
    const QMap<QString, QString> titles = emoticonCategoryTitles();
    EmoticonCategoryImpl* currentCategory = nullptr;
    for (const EmoticonRecord& record : emoticonRecords()) {
        const Emoticon* emoticon = createEmoticon(record);
        m_emoticons.append(emoticon);
        // A new category starts wherever the category name changes; the
        // table keeps each category in one run of rows.
        if (!currentCategory || currentCategory->name() != emoticon->categoryName()) {
            // Only the current category is compared, so a name that came back after another one
            // would open a second category, which categoryByName() would never reach.
            currentCategory = new EmoticonCategoryImpl(emoticon->categoryName(), titles.value(emoticon->categoryName()));
            m_categories.append(currentCategory);
        }
        currentCategory->addEmoticon(emoticon);
        if (emoticon->legacyFlag()) {
            m_symbolicEmoticons.append(emoticon);
        }
    }
    // Rows come in table order, which is not the older order, hence the sort. std::sort keeps no
    // order among equal indexes, so the indexes have to be distinct.
    std::sort(m_symbolicEmoticons.begin(), m_symbolicEmoticons.end(),
              [](const Emoticon* a, const Emoticon* b) { return a->legacyIndex() < b->legacyIndex(); });
}

EmoticonListImpl::~EmoticonListImpl()
{
    // The symbolic list repeats pointers from m_emoticons, so deleting through it too would free
    // those objects twice.
    qDeleteAll(m_emoticons);
    qDeleteAll(m_categories);
}

const Emoticon* EmoticonListImpl::createEmoticon(const EmoticonRecord& record)
{
    EmoticonLegacyData legacyData;
    if (record.legacyFlag) {
        QStringList symbolicTexts;
        for (const char* text : record.symbolicTexts) {
            // Codes fill the slots from the front, so the first null ends them; a row with all
            // eight slots filled ends with the array.
            if (!text) {
                break;
            }
            symbolicTexts.append(QString::fromUtf8(text));
        }
        legacyData = EmoticonLegacyData(symbolicTexts, QString::fromUtf8(record.legacyName),
                                        QString::fromUtf8(record.legacyId), record.legacyIndex);
    }
    return new Emoticon(QString::fromUcs4(record.codePoints), QString::fromUtf8(record.categoryName),
                        QString::fromUtf8(record.id), QString::fromUtf8(record.svgFileName), legacyData);
}

const QString& EmoticonListImpl::smileImgTagPattern() const
{
    // Static because the caller gets a reference that must outlive the call.
    static const QString pattern = QStringLiteral(R"(<img src=\"([^\"]+\/room\/smile\/[^>]+)>)");
    return pattern;
}

const Emoticon* EmoticonListImpl::emoticonByCodePoints(const QString& text) const
{
    return emoticon_list_impl_cpp::firstOf(m_emoticons,
                                           [&](const Emoticon* emoticon) { return emoticon->codePoints() == text; });
}

const Emoticon* EmoticonListImpl::symbolicEmoticonByText(const QString& code) const
{
    return emoticon_list_impl_cpp::firstOf(
        m_symbolicEmoticons, [&](const Emoticon* emoticon) { return emoticon->symbolicTexts().contains(code); });
}

const Emoticon* EmoticonListImpl::emoticonBySmileImgSrc(const QString& src) const
{
    static const QRegularExpression imageName(QStringLiteral(R"(smile\/([^\.]+))"));
    // A name that runs to the end of the source is only a partial match and
    // names nothing: a complete name needs the dot of its file extension.
    const QRegularExpressionMatch match = imageName.match(src, 0, QRegularExpression::PartialPreferFirstMatch);
    if (!match.hasMatch()) {
        return nullptr;
    }
    const QString name = match.captured(1);
    // Emoticons outside the older set have a null legacyId, which compares equal to an empty name,
    // so an empty name must not reach the search.
    if (name.isEmpty()) {
        return nullptr;
    }
    return emoticon_list_impl_cpp::firstOf(m_emoticons,
                                           [&](const Emoticon* emoticon) { return emoticon->legacyId() == name; });
}

QStringList EmoticonListImpl::categoryNames() const
{
    QStringList names;
    names.reserve(m_categories.size());
    for (const EmoticonCategory* category : m_categories) {
        names.append(category->name());
    }
    return names;
}

const EmoticonCategory* EmoticonListImpl::categoryByName(const QString& name) const
{
    return emoticon_list_impl_cpp::firstOf(
        m_categories, [&](const EmoticonCategory* category) { return category->name() == name; });
}

const QList<const Emoticon*>& EmoticonListImpl::emoticonsByCategoryName(const QString& name) const
{
    // An unknown name still needs a list to refer to; this one lives on after the call and is
    // shared by all unknown names.
    static const QList<const Emoticon*> noEmoticons;
    const EmoticonCategory* category = categoryByName(name);
    return category ? category->emoticons() : noEmoticons;
}

} // namespace emoticons_impl
