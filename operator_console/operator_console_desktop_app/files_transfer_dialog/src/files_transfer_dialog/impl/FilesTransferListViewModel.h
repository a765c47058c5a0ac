#pragma once

#include <QAbstractItemModel>
#include <QStringList>

class Model;
class QListView;

namespace files_transfer_dialog_impl {

class FileTransferInfo;
class FilesTransferInfoPool;

// The pool's records as one column of rows, in the pool's order, with every
// text, colour, icon and button image the row painter draws. Rows that come
// and go are announced as inserted and removed, so that the view's
// selection stays on its record.
class FilesTransferListViewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role
    {
        StatusColorRole = Qt::UserRole,
        StatusTextRole,
        ProgressRole,
        RoomTextRole,
        RemoveImageRole,
        TerminateImageRole,
        RepeatImageRole,
    };

    FilesTransferListViewModel(Model* model, FilesTransferInfoPool* pool, QListView* view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Qt's role names and the row's own texts: "statusText", "progress" and "roomText".
    QHash<int, QByteArray> roleNames() const override;

    FileTransferInfo* fileTransferInfo(const QModelIndex& index) const;
    void emitDataChanged(const QModelIndex& index);

private slots:
    void onFileTransferInfoListUpdated();

private:
    QVariant roleData(const FileTransferInfo* info, const QModelIndex& index, int role) const;
    QImage buttonImage(int role) const;
    QImage repeatImage(const QString& fileTransferId) const;

    Model* m_model;
    FilesTransferInfoPool* m_pool;
    QListView* m_view;
    // The pool's ids as the view last heard of them.
    QStringList m_rowIds;
    mutable bool m_inFileTest = false;
};

} // namespace files_transfer_dialog_impl
