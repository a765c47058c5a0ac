#pragma once

// Helpers of the emoticon tests: built-in emoticons by id and texts written
// as code points. Header-only: the test kit itself does not link the
// emoticon components; include it only from tests that do.

#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"

#include <QString>

#include <string_view>

namespace emoticon_test_data {

// The built-in emoticon with the id, or null.
inline const Emoticon* emoticonById(const QString& id)
{
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
        if (emoticon->id() == id) {
            return emoticon;
        }
    }
    return nullptr;
}

// The text of the code points, e.g. characters(U"a\U0001F600").
inline QString characters(std::u32string_view codePoints)
{
    return QString::fromUcs4(codePoints.data(), qsizetype(codePoints.size()));
}

} // namespace emoticon_test_data
