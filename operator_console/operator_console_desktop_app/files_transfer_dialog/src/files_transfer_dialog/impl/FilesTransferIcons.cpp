#include "files_transfer_dialog/impl/FilesTransferIcons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(FilesTransferIcons, files_transfer_dialog)

namespace files_transfer_icons_cpp {

// The resources are registered when the program starts, and again on first use.
const bool kResourcesRegistered = (registerIconResources_files_transfer_dialog(), true);

} // namespace files_transfer_icons_cpp

FilesTransferIcons::FilesTransferIcons()
{
    const QString folder = QStringLiteral(":/files_transfer_dialog/");
    m_filesTransferButtonIcon.load(folder + QStringLiteral("files-transfer-button.svg"));
    m_terminateActionIcon.load(folder + QStringLiteral("terminate-action.svg"));
    m_repeatActionIcon.load(folder + QStringLiteral("repeat-action.svg"));
    m_removeActionIcon.load(folder + QStringLiteral("remove-action.svg"));
}
