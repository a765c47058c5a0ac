#include "qtaux_mstyle/MStyle.h"

#include "qtaux_mstyle/impl/MStyleImpl.h"
#include "qtaux_core/prime/Assertion.h"

QStyle* MStyle::create(QStyle* baseStyle)
{
    return new mstyle_impl::MStyleImpl(baseStyle);
}

MStyle::MStyle(QStyle* baseStyle)
    : QProxyStyle(baseStyle)
{
    // A null base style makes QProxyStyle pick a default one instead.
    OC_ASSERT(this->baseStyle() == baseStyle);
}
