#include "files_transfer/FilesTransferIcons.h"

#include <QDir>

// Outside every namespace: the macro declares the resource's init function here.
static void initFilesTransferResources()
{
    Q_INIT_RESOURCE(files_transfer_dialog);
}

namespace {

// The resources are registered when the program starts, and again on first use.
const bool kFilesTransferResourcesRegistered = (initFilesTransferResources(), true);

} // namespace

const FilesTransferIcons& FilesTransferIcons::instance()
{
    static const FilesTransferIcons icons;
    return icons;
}

FilesTransferIcons::FilesTransferIcons()
{
    initFilesTransferResources();
    const QString folder = QStringLiteral(":/files_transfer_dialog/");
    m_filesTransferButtonIcon.load(folder + QStringLiteral("files-transfer-button.svg"));
    m_terminateActionIcon.load(folder + QStringLiteral("terminate-action.svg"));
    m_repeatActionIcon.load(folder + QStringLiteral("repeat-action.svg"));
    m_removeActionIcon.load(folder + QStringLiteral("remove-action.svg"));
}
