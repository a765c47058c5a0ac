#include "emoticons_core/Emoticon.h"
#include "emoticons_gui/impl/EmoticonImagePath.h"

#include "qtaux_gui/SvgIcon.h"

// Declared with the emoticon, which knows nothing of pictures; made here,
// beside the renderer that draws the same image.
SvgIcon Emoticon::svgIcon() const
{
    return SvgIcon::fromFile(emoticons_impl::emoticonImagePath(this));
}
