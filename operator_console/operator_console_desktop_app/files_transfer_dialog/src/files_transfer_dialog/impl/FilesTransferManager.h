#pragma once

#include "files_transfer_dialog/impl/UploadRequest.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class ModelEvent;
class QNetworkReply;
class ViewContext;

namespace files_transfer_dialog_impl {

class FilesTransferInfoPool;

// Uploads the files of one files transfer window, at most two at a time, one
// multipart POST per file to the chat server of the profile's network, and
// keeps their records in the window's pool up to date. Uploads whose room
// goes away are aborted.
class FilesTransferManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxParallelUploads = 2;
    static constexpr int DefaultStallTimeoutMillis = 60000;
    // The chat server answers an upload with its status alone; a body
    // longer than this fails the upload.
    static constexpr qint64 MaxReplyBytes = 64 * 1024;

    FilesTransferManager(ViewContext* viewContext, FilesTransferInfoPool* pool, QObject* parent);

    void sendFilesToRoom(qint64 roomId, const QStringList& filePaths, bool deleteFilesAfterUpload);
    void startTransferNextFile();
    void terminateTransfer(const QString& fileTransferId);
    void repeatTransfer(const QString& fileTransferId);
    void removeTransfer(const QString& fileTransferId);
    void terminateAllTransfers();
    bool checkFileTransferInfoRoom(const QString& fileTransferId);

    // An upload that moves no byte for this long fails; for tests.
    void setStallTimeoutMillis(int millis) { m_stallTimeoutMillis = millis; }

private slots:
    void onNetworkReplyFinished();
    void onNetworkReplySendProgress(qint64 bytesSent, qint64 bytesTotal);
    void onModelEvent(const ModelEvent& event);

private:
    void markFailed(const QString& fileTransferId, const QString& errorText);
    // Marks the record failed with the text and tries the next queued one.
    void failAndContinue(const QString& fileTransferId, const QString& errorText);
    QNetworkReply* replyOf(const QString& fileTransferId) const;
    void abortReplyOf(const QString& fileTransferId);

    ViewContext* m_viewContext;
    FilesTransferInfoPool* m_pool;
    QHash<QNetworkReply*, QString> m_fileTransferIdByReply;
    // The progress of a reply counts the whole body; the record shows the file's bytes.
    QHash<QNetworkReply*, UploadRequest::FileInBody> m_fileInBodyByReply;
    int m_stallTimeoutMillis = DefaultStallTimeoutMillis;
};

} // namespace files_transfer_dialog_impl
