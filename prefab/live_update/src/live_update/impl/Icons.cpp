#include "live_update/impl/Icons.h"

#include <QtGlobal>

static void initLiveUpdateResources()
{
    Q_INIT_RESOURCE(live_update);
}

namespace live_update_impl {

Icons& Icons::instance()
{
    static Icons icons;
    return icons;
}

Icons::Icons()
{
    initLiveUpdateResources();
    const QString prefix = QStringLiteral(":/live_update_impl/");
    m_liveUpdateDialogIcon.load(prefix + QStringLiteral("live-update-dialog-icon.png"));
    m_updateIsReadyToInstallDialogIcon.load(prefix + QStringLiteral("update-is-ready-to-install-dialog-icon.png"));
}

} // namespace live_update_impl
