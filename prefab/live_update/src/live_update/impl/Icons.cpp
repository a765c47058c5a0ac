/*
 * Loads the two dialog pictures from the Qt resources built into the program, under one common
 * prefix, so no picture files are needed on disk.
 */
#include "live_update/impl/Icons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(live_update_impl::Icons, live_update)

namespace live_update_impl {

Icons::Icons()
{
    const QString prefix = QStringLiteral(":/live_update_impl/");
    m_liveUpdateDialogIcon.load(prefix + QStringLiteral("live-update-dialog-icon.png"));
    m_updateIsReadyToInstallDialogIcon.load(prefix + QStringLiteral("update-is-ready-to-install-dialog-icon.png"));
}

} // namespace live_update_impl
