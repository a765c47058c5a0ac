/*
 * Supplies the single EmoticonListImpl behind the abstract interface, created thread-safely.
 */
#include "emoticons_core/EmoticonList.h"

#include "emoticons_core/impl/EmoticonListImpl.h"

const EmoticonList* EmoticonList::instance()
{
    static const emoticons_impl::EmoticonListImpl list;
    return &list;
}
