#pragma once

#include <QtGlobal>

#include <span>

namespace emoticons_impl {

// One row of the built-in emoticon table: constant data compiled into the
// program. Texts are ASCII; codePoints holds exactly one code point.
struct EmoticonRecord
{
    const char32_t* codePoints;
    const char* categoryName;
    const char* id;
    const char* svgFileName;
    // Text codes from the first slot on; empty slots are null.
    const char* symbolicTexts[8];
    const char* legacyName;
    const char* legacyId;
    qint32 legacyIndex;
    // Set exactly in the rows that carry the older emoticon set's data.
    bool legacyFlag;
};

// The table's rows, in table order.
std::span<const EmoticonRecord> emoticonRecords();

} // namespace emoticons_impl
