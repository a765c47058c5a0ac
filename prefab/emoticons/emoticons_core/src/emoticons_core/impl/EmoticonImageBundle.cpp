#include "emoticons_core/impl/EmoticonImageBundle.h"

#include <QtGlobal>

// Resource registration has to be named outside any namespace.
void initEmoticonImageBundle()
{
    Q_INIT_RESOURCE(svg_emoticons_impl);
}
