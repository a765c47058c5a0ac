#pragma once

#include <QString>
#include <QTextFormat>

// An emoticon inside a rich-text document is one object replacement
// character (U+FFFC) whose character format has the object type below and
// carries the emoticon (the address of its record in the process-wide
// emoticon list) and the text it stands for (a text code or the emoticon's
// character text).
inline constexpr int EmoticonObjectType = QTextFormat::UserObject + 1;
inline constexpr int EmoticonProperty = QTextFormat::UserProperty + 1;
inline constexpr int SymbolicTextProperty = QTextFormat::UserProperty + 2;

// True when the format's object type is the emoticon object type.
bool isEmoticonFormat(const QTextFormat& format);
// The text an emoticon object stands for; empty when the format has none.
QString symbolicTextOfFormat(const QTextFormat& format);
