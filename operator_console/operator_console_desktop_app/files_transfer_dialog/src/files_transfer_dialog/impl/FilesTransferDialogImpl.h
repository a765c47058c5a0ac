#pragma once

#include "files_transfer_dialog/FilesTransferDialog.h"

class ViewContext;

namespace files_transfer_dialog_impl {

class Actions;
class FileTransferInfo;
class FilesTransferInfoPool;
class FilesTransferListView;
class FilesTransferManager;

// The files transfer window of one main window: the pool of records, the
// upload manager, the transfer list and the actions. Hidden until files are
// sent; hides itself when its last record leaves.
class FilesTransferDialogImpl : public FilesTransferDialog
{
    Q_OBJECT

public:
    explicit FilesTransferDialogImpl(ViewContext* viewContext, QWidget* paletteSource = nullptr);

    void sendFilesToRoom(qint64 roomId, const QStringList& fileList, bool deleteFilesAfterUpload) override;
    QWidget* createFilesTransferButton(QWidget* parent) override;

    FileTransferInfo* selectedFileTransferInfo() const;
    FilesTransferInfoPool* fileTransferInfoPool() const { return m_pool; }
    FilesTransferManager* manager() const { return m_manager; }
    FilesTransferListView* listView() const { return m_listView; }
    Actions* actions() const { return m_actions; }

private slots:
    void onFileTransferInfoListUpdated();

private:
    ViewContext* m_viewContext;
    FilesTransferInfoPool* m_pool = nullptr;
    FilesTransferManager* m_manager = nullptr;
    FilesTransferListView* m_listView = nullptr;
    Actions* m_actions = nullptr;
};

} // namespace files_transfer_dialog_impl
