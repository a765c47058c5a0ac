#pragma once

#include "qtaux_gui/SvgIcon.h"

namespace mstyle_impl {

// The style's compiled-in drawings (resource set "mstyle_impl"): one
// process-wide holder made on first use, from any thread.
class Resources
{
public:
    static const Resources* instance();

    // The check mark of check boxes and checked view items; null when the
    // drawing cannot be read.
    const SvgIcon& checkMark() const { return m_checkMark; }

private:
    Resources();

    SvgIcon m_checkMark;
};

} // namespace mstyle_impl
