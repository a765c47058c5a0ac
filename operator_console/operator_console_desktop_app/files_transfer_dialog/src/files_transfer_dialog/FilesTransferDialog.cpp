/*
 * Implements the factory of the abstract window; callers get a parent-less widget and need no
 * header of the implementation.
 */
#include "files_transfer_dialog/FilesTransferDialog.h"

#include "files_transfer_dialog/impl/FilesTransferDialogImpl.h"

FilesTransferDialog* FilesTransferDialog::create(ViewContext* viewContext, QWidget* paletteSource)
{
    return new files_transfer_dialog_impl::FilesTransferDialogImpl(viewContext, paletteSource);
}

FilesTransferDialog::FilesTransferDialog()
    : QWidget(nullptr)
{
}
