#include "network_core/impl/TextSlice.h"

namespace network_core_impl {

QString sliceOf(QString text, qsizetype start, qsizetype length)
{
    // Cut the end first, so that a shared text copies only what it keeps.
    text.truncate(start + length);
    // Removing from the front of a text of its own moves where it begins.
    text.remove(0, start);
    return text;
}

} // namespace network_core_impl
