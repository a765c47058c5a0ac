#pragma once

#include <QStringView>
#include <QtGlobal>

namespace visitor_list_view_impl {

// A text's pairs of neighbouring characters, case-folded, hashed into the 64
// bits of a key: a text can contain a searched text, with or without regard
// to case, only if the searched text's key bits are all among its own. Cell
// texts are matched against it before their characters are read.
class TextSearchKey
{
public:
    static quint64 of(QStringView text);

    static bool mayContain(quint64 textKey, quint64 searchedKey)
    {
        return (textKey & searchedKey) == searchedKey;
    }
};

} // namespace visitor_list_view_impl
