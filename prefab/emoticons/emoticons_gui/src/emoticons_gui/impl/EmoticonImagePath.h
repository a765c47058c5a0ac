#pragma once

#include "emoticons_core/Emoticon.h"

#include <QString>

namespace emoticons_impl {

// Where the emoticon's image lies among the compiled-in images, such as
// ":/svg_emoticons_impl/01-smiles/grinning-face.svg".
inline QString emoticonImagePath(const Emoticon* emoticon)
{
    return QStringLiteral(":/svg_emoticons_impl/") + emoticon->svgFileName();
}

} // namespace emoticons_impl
