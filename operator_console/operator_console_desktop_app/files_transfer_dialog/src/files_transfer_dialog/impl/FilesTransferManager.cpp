/*
 * Starts the uploads of queued files, follows them through their replies and writes status, error
 * text and byte counts into the pool's records. startTransferNextFile is the hub: sending,
 * repeating and each finished reply lead to it, and it calls itself until the limit is reached or
 * it finds nothing more to start. Two hashes keyed by the reply link network signals back to a
 * record; both get their entry when an upload is posted and lose it in onNetworkReplyFinished.
 * Aborting a reply emits finished, so code that aborts must expect the hashes and the pool to have
 * changed when abort returns.
 */
#include "files_transfer_dialog/impl/FilesTransferManager.h"

#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferPhrases.h"
#include "files_transfer_dialog/impl/UploadRequest.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "network_events/Network.h"
#include "view_context/ViewContext.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkReply>

namespace files_transfer_dialog_impl {

FilesTransferManager::FilesTransferManager(ViewContext* viewContext, FilesTransferInfoPool* pool, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_pool(pool)
{
    connect(m_viewContext->model(), &Model::modelEvent, this, &FilesTransferManager::onModelEvent);
}

void FilesTransferManager::sendFilesToRoom(qint64 roomId, const QStringList& filePaths, bool deleteFilesAfterUpload)
{
    m_pool->addFiles(roomId, filePaths, deleteFilesAfterUpload);
    startTransferNextFile();
}

// Starts one upload, then calls itself to fill the other slot. With five queued files and none
// sending, the first two calls each post one and the third sees a sendingCount of 2 and returns.
// The rest wait for onNetworkReplyFinished to call again.
void FilesTransferManager::startTransferNextFile()
{
    if (m_pool->sendingCount() >= MaxParallelUploads)
        return;
    FileTransferInfo* info = m_pool->firstQueuedFileTransferInfo();
    if (info == nullptr)
        return;
    // Kept as a copy, because a status change can take the record out of the pool while the id is
    // still needed.
    const QString id = info->fileTransferId();
    if (!checkFileTransferInfoRoom(id)) {
        qCritical() << "Room not existed";
        return;
    }
    // A refused record must no longer be queued when checkFile returns, or this call would pick
    // the same one again without end.
    if (!m_pool->checkFile(id)) {
        startTransferNextFile();
        return;
    }
    Model* model = m_viewContext->model();
    const Room* room = model->roomPool()->roomByRoomId(info->roomId());
    // Both segments become parts of the URL path, so neither may be empty.
    if (model->fileTransferSegment().isEmpty() || room->fileTransferSegment().isEmpty()) {
        failAndContinue(id, FilesTransferPhrases::inviteVisitorFirst());
        return;
    }
    Network* network = m_viewContext->network();
    const QNetworkRequest requestTemplate = network->fileTransferRequestTemplate();
    if (requestTemplate.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready.";
        failAndContinue(id, FilesTransferPhrases::networkProfileNotReady());
        return;
    }
    QNetworkRequest request =
        UploadRequest::make(requestTemplate, model->fileTransferSegment(), room->fileTransferSegment(), id,
                            network->connectionId(), QDateTime::currentMSecsSinceEpoch());
    request.setTransferTimeout(m_stallTimeoutMillis);
    LoggedNetworkAccessManager::setNetworkRequestId(request);

    QFile* file = UploadRequest::openFile(info->filePath());
    if (file == nullptr) {
        failAndContinue(id, FilesTransferPhrases::cannotOpenFile());
        return;
    }
    QHttpMultiPart* body = UploadRequest::makeBody(model->cannedResponseOwnerName(), info->fileName(), file);
    QNetworkReply* reply = network->networkAccessManager()->post(request, body);
    // Ownership is a chain: the file belongs to the body and the body to the reply. Both must live
    // while Qt reads them for sending, and the reply's deletion frees them and closes the file.
    body->setParent(reply);
    NetworkReplySizeLimit::watch(reply, MaxReplyBytes);
    connect(reply, &QNetworkReply::finished, this, &FilesTransferManager::onNetworkReplyFinished);
    connect(reply, &QNetworkReply::uploadProgress, this, &FilesTransferManager::onNetworkReplySendProgress);
    m_fileTransferIdByReply.insert(reply, id);
    m_fileInBodyByReply.insert(reply, UploadRequest::fileInBody(body, file->size()));
    // Must come before the next call: sendingCount has to include this upload, and the record must
    // not be found as queued again.
    m_pool->updateTransferStatus(id, FileTransferInfo::Sending);
    startTransferNextFile();
}

// The status is set before the abort, since onNetworkReplyFinished keeps a Terminated record as it
// is. In the other order the cancelled upload would be shown as failed.
void FilesTransferManager::terminateTransfer(const QString& fileTransferId)
{
    m_pool->updateTransferStatus(fileTransferId, FileTransferInfo::Terminated);
    abortReplyOf(fileTransferId);
}

// Back to Queued with the old error text cleared; the upload starts now if a slot is free,
// otherwise when a running one finishes.
void FilesTransferManager::repeatTransfer(const QString& fileTransferId)
{
    m_pool->updateTransferStatus(fileTransferId, FileTransferInfo::Queued);
    m_pool->updateErrorString(fileTransferId, QString());
    startTransferNextFile();
}

void FilesTransferManager::removeTransfer(const QString& fileTransferId)
{
    abortReplyOf(fileTransferId);
    m_pool->removeTransferInfo(fileTransferId);
}

void FilesTransferManager::terminateAllTransfers()
{
    // A list taken beforehand, because terminating an upload can start a queued one and change the
    // pool. With A and B sending and C queued, ending A may start C, which the loop then reaches
    // in its turn.
    const QStringList ids = m_pool->fileTransferIds();
    for (const QString& id : ids) {
        const FileTransferInfo* info = m_pool->fileTransferInfo(id);
        if (info != nullptr && info->fileTransferStatus() != FileTransferInfo::Failed)
            terminateTransfer(id);
    }
}

// True if the record exists and its room is still known. This is more than a query: a record
// without its room is marked Failed here.
bool FilesTransferManager::checkFileTransferInfoRoom(const QString& fileTransferId)
{
    const FileTransferInfo* info = m_pool->fileTransferInfo(fileTransferId);
    if (info == nullptr) {
        qCritical() << "FileTransferInfo is null";
        return false;
    }
    if (m_viewContext->model()->roomPool()->containsRoom(info->roomId()))
        return true;
    m_pool->updateTransferStatus(fileTransferId, FileTransferInfo::Failed);
    return false;
}

void FilesTransferManager::onNetworkReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr)
        return;
    // Deleted later, as the reply is still emitting the signal that led here.
    reply->deleteLater();
    const QString id = m_fileTransferIdByReply.take(reply);
    m_fileInBodyByReply.remove(reply);
    const FileTransferInfo* info = m_pool->fileTransferInfo(id);
    // Terminated and Failed were set before the abort and are kept, so the abort's own error does
    // not replace them. A null info means the record has left the pool; then there is just the
    // slot to refill.
    if (reply->error() == QNetworkReply::NoError) {
        if (info != nullptr)
            m_pool->updateTransferStatus(id, FileTransferInfo::Completed);
    } else if (info != nullptr && info->fileTransferStatus() != FileTransferInfo::Terminated
               && info->fileTransferStatus() != FileTransferInfo::Failed) {
        // Qt's own error text quotes the whole URL, keys and connection id included.
        const QString errorText =
            FilesTransferPhrases::fileTransferError() + LoggedNetworkAccessManager::errorDescription(reply);
        markFailed(id, errorText);
    }
    startTransferNextFile();
}

void FilesTransferManager::onNetworkReplySendProgress(qint64 bytesSent, qint64 bytesTotal)
{
    // A total of 0 tells nothing about progress and would set the record's sent bytes back to 0.
    if (bytesTotal == 0)
        return;
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    const QString id = m_fileTransferIdByReply.value(reply);
    if (!checkFileTransferInfoRoom(id)) {
        if (reply != nullptr)
            reply->abort();
        return;
    }
    const UploadRequest::FileInBody file = m_fileInBodyByReply.value(reply);
    m_pool->updateBytesSent(id, file.bytesSent(bytesSent, bytesTotal));
    m_pool->updateBytesToSend(id, file.fileSize);
}

void FilesTransferManager::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::RoomDeletedModelEvent)
        return;
    const qint64 roomId = static_cast<const RoomDeletedModelEvent&>(event).roomId();
    // Works on a copy of the keys, because each abort can remove entries from the hash and add a
    // new upload to it. The contains check skips replies that finished during an earlier round.
    const QList<QNetworkReply*> replies = m_fileTransferIdByReply.keys();
    for (QNetworkReply* reply : replies) {
        if (!m_fileTransferIdByReply.contains(reply))
            continue;
        const FileTransferInfo* info = m_pool->fileTransferInfo(m_fileTransferIdByReply.value(reply));
        if (info != nullptr && info->roomId() == roomId)
            reply->abort();
    }
}

void FilesTransferManager::markFailed(const QString& fileTransferId, const QString& errorText)
{
    m_pool->updateTransferStatus(fileTransferId, FileTransferInfo::Failed);
    // A record whose room is gone has left the pool with that.
    if (m_pool->fileTransferInfo(fileTransferId) != nullptr)
        m_pool->updateErrorString(fileTransferId, errorText);
}

void FilesTransferManager::failAndContinue(const QString& fileTransferId, const QString& errorText)
{
    markFailed(fileTransferId, errorText);
    startTransferNextFile();
}

// Searches by value, as the hash is keyed by reply. Null for a record with no running upload, and
// then abortReplyOf does nothing.
QNetworkReply* FilesTransferManager::replyOf(const QString& fileTransferId) const
{
    for (auto it = m_fileTransferIdByReply.cbegin(); it != m_fileTransferIdByReply.cend(); ++it) {
        if (it.value() == fileTransferId)
            return it.key();
    }
    return nullptr;
}

void FilesTransferManager::abortReplyOf(const QString& fileTransferId)
{
    if (QNetworkReply* reply = replyOf(fileTransferId))
        reply->abort();
}

} // namespace files_transfer_dialog_impl
