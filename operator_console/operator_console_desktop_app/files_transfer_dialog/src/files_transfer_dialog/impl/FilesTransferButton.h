#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

namespace files_transfer_dialog_impl {

class FilesTransferInfoPool;

// A compact button with the files transfer window's icon and, while files
// are being sent, a progress bar of all running uploads across its bottom.
class FilesTransferButton : public MButton
{
    Q_OBJECT

public:
    FilesTransferButton(FilesTransferInfoPool* pool, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FilesTransferInfoPool* m_pool;
};

} // namespace files_transfer_dialog_impl
