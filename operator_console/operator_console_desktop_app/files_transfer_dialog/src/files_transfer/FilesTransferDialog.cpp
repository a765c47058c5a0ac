/*
 * Returns the concrete window as its abstract type; the null parent makes it top-level, so no
 * parent deletes it.
 */
#include "files_transfer/FilesTransferDialog.h"

#include "files_transfer/impl/FilesTransferDialogImpl.h"

FilesTransferDialog* FilesTransferDialog::create(ViewContext* viewContext, QWidget* paletteSource)
{
    return new files_transfer_dialog_impl::FilesTransferDialogImpl(viewContext, paletteSource);
}

FilesTransferDialog::FilesTransferDialog()
    : QWidget(nullptr)
{
}
