#pragma once

#include "ImageResource.h"

namespace live_update_impl {

// The two pictures of the live-update dialogs, loaded on first use.
class Icons
{
public:
    static Icons& instance();

    ImageResource m_liveUpdateDialogIcon;
    ImageResource m_updateIsReadyToInstallDialogIcon;

private:
    Icons();
};

} // namespace live_update_impl
