/*
 * Feeds the transfer list from the pool. The model keeps its own copy of the ids, in row order,
 * and looks the records up in the pool by id on each request, so it holds no record pointers that
 * could go stale. When the pool reports a change, the copy is brought in line step by step, so the
 * view hears of the rows removed and added. A request for the repeat image can itself change the
 * pool, and such news is put off until the event loop runs.
 */
#include "files_transfer_dialog/impl/FilesTransferListViewModel.h"

#include "files_transfer_dialog/impl/FilesTransferIcons.h"
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

#include <QApplication>
#include <QColor>
#include <QDebug>
#include <QImage>
#include <QItemSelectionModel>
#include <QListView>
#include <QPalette>
#include <QSet>

namespace files_transfer_dialog_impl {

FilesTransferListViewModel::FilesTransferListViewModel(Model* model, FilesTransferInfoPool* pool, QListView* view)
    : QAbstractItemModel(view)
    , m_model(model)
    , m_pool(pool)
    , m_view(view)
    , m_rowIds(pool->fileTransferIds())
{
    connect(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, this,
            &FilesTransferListViewModel::onFileTransferInfoListUpdated);
}

int FilesTransferListViewModel::rowCount(const QModelIndex&) const
{
    return int(m_rowIds.size());
}

int FilesTransferListViewModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QModelIndex FilesTransferListViewModel::index(int row, int column, const QModelIndex&) const
{
    // No range check here: data() and fileTransferInfo() test the row themselves before using it.
    return createIndex(row, column);
}

QModelIndex FilesTransferListViewModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QVariant FilesTransferListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rowIds.size())
        return QVariant();
    const FileTransferInfo* info = m_pool->fileTransferInfo(m_rowIds.at(index.row()));
    // The id copy can be behind the pool while an update is put off, so a row's record may be
    // gone.
    if (info == nullptr) {
        qCritical() << "FileTransferInfo is null.";
        return QVariant();
    }
    return roleData(info, index, role);
}

QHash<int, QByteArray> FilesTransferListViewModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
    names.insert(StatusTextRole, QByteArrayLiteral("statusText"));
    names.insert(ProgressRole, QByteArrayLiteral("progress"));
    names.insert(RoomTextRole, QByteArrayLiteral("roomText"));
    return names;
}

QVariant FilesTransferListViewModel::roleData(const FileTransferInfo* info, const QModelIndex& index, int role) const
{
    const auto status = info->fileTransferStatus();
    const bool failedOrTerminated = status == FileTransferInfo::Failed || status == FileTransferInfo::Terminated;
    const Room* room = m_model->roomPool()->roomByRoomId(info->roomId());
    switch (role) {
    case Qt::DisplayRole:
        return info->fileName();
    case Qt::DecorationRole:
        return info->fileIcon();
    case Qt::ToolTipRole: {
        // The reason of a failure takes the place of the room and path.
        if (!info->errorString().isEmpty())
            return info->errorString();
        QString text;
        if (room != nullptr)
            text = FilesTransferPhrases::room() + QStringLiteral(": ") + room->displayName() + QStringLiteral("\r\n");
        return text + info->filePath();
    }
    case Qt::BackgroundRole: {
        // A view has no selection model until a model is set on it.
        const QItemSelectionModel* selection = m_view->selectionModel();
        if (selection != nullptr && selection->isSelected(index))
            return QApplication::palette().color(QPalette::Highlight);
        return QColor(Qt::white);
    }
    case StatusColorRole:
        if (status == FileTransferInfo::Failed)
            return QColor(QStringLiteral("#c23b22"));
        return QApplication::palette().color(QPalette::Text);
    case StatusTextRole:
        return info->currentStatusString();
    case ProgressRole:
        return info->progressPercent();
    case RoomTextRole:
        if (room == nullptr)
            return FilesTransferPhrases::invalidRoom();
        return FilesTransferPhrases::room() + QStringLiteral(": ") + room->displayName();
    case RemoveImageRole:
        return failedOrTerminated ? buttonImage(role) : QImage();
    case TerminateImageRole:
        return status == FileTransferInfo::Queued || status == FileTransferInfo::Sending ? buttonImage(role) : QImage();
    case RepeatImageRole:
        if (!failedOrTerminated)
            return QImage();
        // The file test may drop the record; its id is kept for the call.
        return repeatImage(info->fileTransferId());
    default:
        return QVariant();
    }
}

QImage FilesTransferListViewModel::repeatImage(const QString& fileTransferId) const
{
    // The file test may change the pool while the view paints: its news is
    // taken in after the paint.
    m_inFileTest = true;
    // checkFile marks the record Failed when the file is missing or too big, so painting a
    // terminated row can turn it into a failed one. An unknown id gives false and so no button.
    const bool passed = m_pool->checkFile(fileTransferId);
    m_inFileTest = false;
    return passed ? buttonImage(RepeatImageRole) : QImage();
}

QImage FilesTransferListViewModel::buttonImage(int role) const
{
    const FilesTransferIcons& icons = FilesTransferIcons::instance();
    const SvgIcon& icon = role == RemoveImageRole ? icons.removeActionIcon()
        : role == TerminateImageRole              ? icons.terminateActionIcon()
                                                  : icons.repeatActionIcon();
    return icon.toImage(QSizeF(16, 16), DpiInfo(m_view), Qt::IgnoreAspectRatio);
}

FileTransferInfo* FilesTransferListViewModel::fileTransferInfo(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rowIds.size())
        return nullptr;
    return m_pool->fileTransferInfo(m_rowIds.at(index.row()));
}

void FilesTransferListViewModel::emitDataChanged(const QModelIndex& index)
{
    emit dataChanged(index, index);
}

void FilesTransferListViewModel::onFileTransferInfoListUpdated()
{
    // The flag is up while checkFile runs in repeatImage. The queued call comes when the flag is
    // down again and compares the lists afresh, so nothing of the change is lost.
    if (m_inFileTest) {
        QMetaObject::invokeMethod(this, &FilesTransferListViewModel::onFileTransferInfoListUpdated, Qt::QueuedConnection);
        return;
    }
    const QStringList& poolIds = m_pool->fileTransferIds();
    // The rows are the same and only their contents may differ. The repaint runs the file test
    // again for failed and terminated rows, so the pool must stay silent when nothing changed, or
    // the two would keep each other going.
    if (m_rowIds == poolIds) {
        m_rowIds = poolIds;
        if (!m_rowIds.isEmpty())
            emit dataChanged(index(0, 0), index(int(m_rowIds.size()) - 1, 0));
        return;
    }
    // The pool keeps the order of adding: rows leave from anywhere, new ones
    // come at the end.
    const QSet<QString> present(poolIds.cbegin(), poolIds.cend());
    // Going from the end keeps the numbers of the rows still to be checked valid. With rows A, B,
    // C, D and a pool of A, C, E, row 3 leaves, then row 1, and A, C remain.
    for (int row = int(m_rowIds.size()) - 1; row >= 0; --row) {
        if (present.contains(m_rowIds.at(row)))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_rowIds.removeAt(row);
        endRemoveRows();
    }
    if (poolIds.size() > m_rowIds.size()) {
        // Taking over the whole list here is right only if the remaining rows are the start of the
        // pool's list. In the example E comes in as row 2.
        beginInsertRows(QModelIndex(), int(m_rowIds.size()), int(poolIds.size()) - 1);
        m_rowIds = poolIds;
        endInsertRows();
    }
    // Fallback for the same ids in another order: a reset makes the view start over, and the
    // selection is lost.
    if (m_rowIds != poolIds) {
        beginResetModel();
        m_rowIds = poolIds;
        endResetModel();
    }
    m_rowIds = poolIds;
    // Rows that stayed may have changed as well.
    if (!m_rowIds.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rowIds.size()) - 1, 0));
}

} // namespace files_transfer_dialog_impl
