/*
 * Binds the abstract EmoticonList to one function-local static EmoticonListImpl.
 */
#include "EmoticonList.h"

#include "impl/EmoticonListImpl.h"

const EmoticonList* EmoticonList::instance()
{
    static const emoticons_impl::EmoticonListImpl list;
    return &list;
}
