#include "visitor_list_view/impl/TextSearchKey.h"

#include <QChar>

namespace visitor_list_view_impl {

namespace text_search_key_cpp {

    // Case-insensitive matching compares characters by their case folding, and
    // pairs of surrogates as a whole: every surrogate stands for one value here,
    // so that both ways of matching keep the pairs' bits.
    char16_t folded(char16_t unit)
    {
        if (unit < 0x80)
            return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
        if (QChar::isSurrogate(unit))
            return 0xD800;
        return char16_t(QChar::toCaseFolded(char32_t(unit)));
    }

} // namespace text_search_key_cpp

quint64 TextSearchKey::of(QStringView text)
{
    using namespace text_search_key_cpp;
    quint64 key = 0;
    if (text.size() < 2)
        return key;
    quint64 previous = folded(text.front().unicode());
    for (qsizetype i = 1; i < text.size(); ++i) {
        const quint64 current = folded(text[i].unicode());
        key |= quint64(1) << (((previous << 16 | current) * 0x9E3779B97F4A7C15ULL) >> 58);
        previous = current;
    }
    return key;
}

} // namespace visitor_list_view_impl
