#include "qtaux_mstyle/impl/Resources.h"

#include <QString>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void qtaux_mstyle_registerResources()
{
    // Registering a set that is already registered changes nothing.
    Q_INIT_RESOURCE(qtaux_mstyle);
}

namespace mstyle_impl {

const Resources* Resources::instance()
{
    static const Resources resources;
    return &resources;
}

Resources::Resources()
{
    qtaux_mstyle_registerResources();
    m_checkMark.load(QStringLiteral(":/mstyle_impl/") + QStringLiteral("check-mark.svg"));
}

} // namespace mstyle_impl
