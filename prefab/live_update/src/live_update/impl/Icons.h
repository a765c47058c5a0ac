#pragma once

#include "qtaux_gui/ImageResource.h"

namespace live_update_impl {

// The two pictures of the live-update dialogs, loaded on first use.
class Icons
{
public:
    static const Icons& instance();

    // Mutable: each keeps the image it made for the last DPI asked for.
    mutable ImageResource m_liveUpdateDialogIcon;
    mutable ImageResource m_updateIsReadyToInstallDialogIcon;

private:
    Icons();
};

} // namespace live_update_impl
