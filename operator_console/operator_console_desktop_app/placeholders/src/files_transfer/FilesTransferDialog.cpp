/*
 * Makes a parentless window and brings it to the front whenever files are sent.
 */
#include "files_transfer/FilesTransferDialog.h"

#include "widget_util/WidgetUtil.h"

FilesTransferDialog* FilesTransferDialog::create(ViewContext*)
{
    return new FilesTransferDialog();
}

FilesTransferDialog::FilesTransferDialog()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("FilesTransferDialogPlaceholder"));
}

// All arguments are ignored, so the files stay in place even when deletion after upload is asked
// for.
void FilesTransferDialog::sendFilesToRoom(qint64, const QStringList&, bool)
{
    WidgetUtil::showAndActivate(this);
}
