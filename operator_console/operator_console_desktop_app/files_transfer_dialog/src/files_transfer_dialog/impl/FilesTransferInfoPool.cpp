/*
 * Keeps the transfer records and tells listeners when they change. m_infoById maps ids to the live
 * records and m_fileTransferIds holds the same ids in the order they were added, so both must
 * change together; m_removedInfos holds records that have left but are not deleted yet. Records
 * enter through addFiles, change through the update methods and leave through removeTransferInfo.
 * Completed records leave at once, as do failed ones whose room no longer exists. The pool sends
 * nothing itself: it is told about progress and results.
 */
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"

#include "files_transfer_dialog/impl/FilesTransferPhrases.h"

#include "qtaux_core/misc/DataSizeFormatter.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

namespace files_transfer_dialog_impl {

FilesTransferInfoPool::FilesTransferInfoPool(Model* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    connect(m_model, &Model::modelEvent, this, &FilesTransferInfoPool::onModelEvent);
}

FilesTransferInfoPool::~FilesTransferInfoPool()
{
    // Removed records whose delayed deletion has not come yet go now too.
    const QList<FileTransferInfo*> infos = m_infoById.values() + m_removedInfos;
    // The containers are emptied before the deletions, so no lookup can return a record that is
    // being destroyed; the loop works on its own copy.
    m_infoById.clear();
    m_fileTransferIds.clear();
    m_removedInfos.clear();
    for (FileTransferInfo* info : infos)
        deleteTransferInfo(info);
}

void FilesTransferInfoPool::addFiles(qint64 roomId, const QStringList& filePaths, bool deleteFilesAfterUpload)
{
    for (const QString& filePath : filePaths) {
        // A file already queued or being sent to the same room is skipped, and its record keeps
        // its id and settings. A failed or terminated one gives way to a new record at the end of
        // the list. This also covers a path given twice in one call.
        if (FileTransferInfo* same = findByRoomAndPath(roomId, filePath)) {
            const auto status = same->fileTransferStatus();
            if (status != FileTransferInfo::Failed && status != FileTransferInfo::Terminated)
                continue;
            removeTransferInfo(same->fileTransferId());
        }
        auto* info = new FileTransferInfo(roomId, newFileTransferId(), filePath);
        info->setDeleteFileAfterUpload(deleteFilesAfterUpload);
        m_fileTransferIds.append(info->fileTransferId());
        m_infoById.insert(info->fileTransferId(), info);
        // checkFile finds the record by id, so it must be in the map by now. A missing or
        // oversized file stays listed as Failed with its reason, as long as the room exists.
        checkFile(info->fileTransferId());
    }
    emit fileTransferInfoListUpdated();
}

// Returns true when the file can be sent, and false for an unknown id too. The disk is asked on
// each call, so a file that vanished since it was added is noticed at the next check. A size equal
// to MaxFileSize passes.
bool FilesTransferInfoPool::checkFile(const QString& fileTransferId)
{
    FileTransferInfo* info = fileTransferInfo(fileTransferId);
    if (info == nullptr)
        return false;
    const QFileInfo file(info->filePath());
    QString reason;
    if (!file.exists())
        reason = FilesTransferPhrases::fileNotFound();
    else if (file.size() > MaxFileSize)
        reason = FilesTransferPhrases::fileTooLong().arg(DataSizeFormatter::format(file.size()),
                                                         DataSizeFormatter::format(MaxFileSize));
    if (reason.isEmpty())
        return true;
    updateTransferStatus(fileTransferId, FileTransferInfo::Failed);
    // A record whose room is gone has just left the pool; it needs no reason.
    if (fileTransferInfo(fileTransferId) != nullptr)
        updateErrorString(fileTransferId, reason);
    return false;
}

// Walks the ordered ids, so the queued file added first is sent first. The record is used without
// a null check, which relies on each listed id having its entry in the map.
FileTransferInfo* FilesTransferInfoPool::firstQueuedFileTransferInfo() const
{
    for (const QString& id : m_fileTransferIds) {
        FileTransferInfo* info = m_infoById.value(id);
        if (info->fileTransferStatus() == FileTransferInfo::Queued)
            return info;
    }
    return nullptr;
}

// Counted anew on each call, so there is no counter to keep in step with the status changes.
int FilesTransferInfoPool::sendingCount() const
{
    int count = 0;
    for (const FileTransferInfo* info : m_infoById) {
        if (info->fileTransferStatus() == FileTransferInfo::Sending)
            ++count;
    }
    return count;
}

// Weighs the running uploads by bytes instead of averaging their percentages: 10 of 100 bytes and
// 900 of 900 give 910 * 100 / 1000 = 91, not 55. While no total is known the result is 0.
int FilesTransferInfoPool::sendingProgressPercent() const
{
    qint64 sent = 0;
    qint64 total = 0;
    for (const FileTransferInfo* info : m_infoById) {
        if (info->fileTransferStatus() != FileTransferInfo::Sending)
            continue;
        sent += info->bytesSent();
        total += info->bytesToSend();
    }
    return total == 0 ? 0 : int(sent * 100 / total);
}

void FilesTransferInfoPool::updateBytesSent(const QString& fileTransferId, qint64 bytesSent)
{
    // Zero and negative counts are ignored, so this method cannot set the count back to 0.
    if (bytesSent < 1)
        return;
    FileTransferInfo* info = existingInfo(fileTransferId);
    if (info == nullptr || info->bytesSent() == bytesSent)
        return;
    info->setBytesSent(bytesSent);
    emit fileTransferInfoListUpdated();
}

void FilesTransferInfoPool::updateBytesToSend(const QString& fileTransferId, qint64 bytesToSend)
{
    // A total of zero or less leaves the last known one in place.
    if (bytesToSend < 1)
        return;
    FileTransferInfo* info = existingInfo(fileTransferId);
    if (info == nullptr || info->bytesToSend() == bytesToSend)
        return;
    info->setBytesToSend(bytesToSend);
    emit fileTransferInfoListUpdated();
}

// Unlike the byte counts, an empty text is accepted here, so an earlier reason can be cleared.
void FilesTransferInfoPool::updateErrorString(const QString& fileTransferId, const QString& errorString)
{
    FileTransferInfo* info = existingInfo(fileTransferId);
    if (info == nullptr || info->errorString() == errorString)
        return;
    info->setErrorString(errorString);
    emit fileTransferInfoListUpdated();
}

void FilesTransferInfoPool::updateTransferStatus(const QString& fileTransferId,
                                                 FileTransferInfo::FileTransferStatus status)
{
    FileTransferInfo* info = existingInfo(fileTransferId);
    if (info == nullptr)
        return;
    // Compared before the status is overwritten. The two removal branches return early because
    // removeTransferInfo emits the signal itself; here it is sent only for a real change.
    const bool changed = info->fileTransferStatus() != status;
    info->setFileTransferStatus(status);
    if (status == FileTransferInfo::Completed) {
        removeTransferInfo(fileTransferId);
        return;
    }
    // With its room gone the upload cannot be repeated there, so the record leaves. The room is
    // looked up only for Failed; a Terminated record stays until it is removed.
    if (status == FileTransferInfo::Failed && !roomExists(info->roomId())) {
        removeTransferInfo(fileTransferId);
        return;
    }
    if (changed)
        emit fileTransferInfoListUpdated();
}

// Takes the record off both containers at once but deletes it only after DeleteDelayMillis, so a
// pointer fetched earlier in the same call chain stays usable. An unknown id does nothing and
// sends no signal.
void FilesTransferInfoPool::removeTransferInfo(const QString& fileTransferId)
{
    FileTransferInfo* info = m_infoById.take(fileTransferId);
    if (info == nullptr)
        return;
    m_fileTransferIds.removeOne(fileTransferId);
    m_removedInfos.append(info);
    // With this as context object the timer cannot fire after the pool is destroyed; the
    // destructor deletes the waiting records instead. removeOne makes sure that a record is
    // deleted once.
    QTimer::singleShot(DeleteDelayMillis, this, [this, info] {
        if (m_removedInfos.removeOne(info))
            deleteTransferInfo(info);
    });
    // Sent after both containers have changed, so listeners see them in agreement.
    emit fileTransferInfoListUpdated();
}

void FilesTransferInfoPool::deleteTransferInfo(FileTransferInfo* fileTransferInfo)
{
    if (fileTransferInfo == nullptr)
        return;
    // A file that is already gone is no error. If the removal fails, this is logged and the record
    // is freed all the same.
    if (fileTransferInfo->deleteFileAfterUpload() && QFile::exists(fileTransferInfo->filePath())
        && !QFile::remove(fileTransferInfo->filePath()))
        qCritical() << "Failed to delete file" << fileTransferInfo->filePath();
    delete fileTransferInfo;
}

FileTransferInfo* FilesTransferInfoPool::fileTransferInfo(const QString& fileTransferId) const
{
    return m_infoById.value(fileTransferId);
}

void FilesTransferInfoPool::onModelEvent(const ModelEvent& event)
{
    // The cast below relies on this type check.
    if (event.type() != ModelEventType::RoomDeletedModelEvent)
        return;
    const qint64 roomId = static_cast<const RoomDeletedModelEvent&>(event).roomId();
    // A copy, because removeTransferInfo shortens the member list during the loop. Listeners may
    // remove further records meanwhile, hence the null check.
    const QStringList ids = m_fileTransferIds;
    for (const QString& id : ids) {
        const FileTransferInfo* info = m_infoById.value(id);
        if (info == nullptr || info->roomId() != roomId)
            continue;
        const auto status = info->fileTransferStatus();
        // A Sending record is left alone here; if its upload then fails, updateTransferStatus
        // finds the room missing and removes it.
        if (status == FileTransferInfo::Queued || status == FileTransferInfo::Terminated)
            removeTransferInfo(id);
    }
}

QString FilesTransferInfoPool::newFileTransferId() const
{
    QString id;
    do {
        // Id128 gives 32 hex digits without braces or dashes, of which the first 12 are kept. The
        // shorter id makes a clash less unlikely, so the loop draws again while the map holds the
        // same one.
        id = QUuid::createUuid().toString(QUuid::Id128).left(12);
    } while (m_infoById.contains(id));
    return id;
}

// Paths are compared as text, so two spellings of one file count as different files.
FileTransferInfo* FilesTransferInfoPool::findByRoomAndPath(qint64 roomId, const QString& filePath) const
{
    for (const QString& id : m_fileTransferIds) {
        FileTransferInfo* info = m_infoById.value(id);
        if (info->roomId() == roomId && info->filePath() == filePath)
            return info;
    }
    return nullptr;
}

// For callers that expect the record to exist: a missing one is logged, whereas fileTransferInfo()
// returns null silently. Callers still have to check for null.
FileTransferInfo* FilesTransferInfoPool::existingInfo(const QString& fileTransferId) const
{
    FileTransferInfo* info = m_infoById.value(fileTransferId);
    if (info == nullptr)
        qCritical() << "FileTransferInfo is null.";
    return info;
}

bool FilesTransferInfoPool::roomExists(qint64 roomId) const
{
    return m_model->roomPool()->containsRoom(roomId);
}

} // namespace files_transfer_dialog_impl
