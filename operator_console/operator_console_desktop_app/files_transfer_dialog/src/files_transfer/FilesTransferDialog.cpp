#include "files_transfer/FilesTransferDialog.h"

#include "files_transfer/impl/FilesTransferDialogImpl.h"

FilesTransferDialog* FilesTransferDialog::create(ViewContext* viewContext)
{
    return new files_transfer_dialog_impl::FilesTransferDialogImpl(viewContext);
}

FilesTransferDialog::FilesTransferDialog()
    : QWidget(nullptr)
{
}
