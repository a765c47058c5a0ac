#include "MStyle.h"

#include "impl/MStyleImpl.h"
#include "prime/Assertion.h"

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
