#pragma once

#include "files_transfer_dialog/impl/FileTransferInfo.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class Model;
class ModelEvent;

namespace files_transfer_dialog_impl {

// The upload records of one files transfer window, in the order they were
// added. The manager writes into it; the window, its list and its buttons read
// it and follow fileTransferInfoListUpdated, which is emitted only when
// something really changed. Records of a deleted room that are not under way
// leave on their own; a discarded record flagged for it deletes its file.
class FilesTransferInfoPool : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 MaxFileSize = 104857600;

    FilesTransferInfoPool(Model* model, QObject* parent);
    ~FilesTransferInfoPool() override;

    void addFiles(qint64 roomId, const QStringList& filePaths, bool deleteFilesAfterUpload);
    // False (and the record marked Failed with the reason) when the file is
    // missing or too big; false for an unknown id.
    bool checkFile(const QString& fileTransferId);
    FileTransferInfo* firstQueuedFileTransferInfo() const;
    int sendingCount() const;
    int sendingProgressPercent() const;

    void updateBytesSent(const QString& fileTransferId, qint64 bytesSent);
    void updateBytesToSend(const QString& fileTransferId, qint64 bytesToSend);
    void updateErrorString(const QString& fileTransferId, const QString& errorString);
    void updateTransferStatus(const QString& fileTransferId, FileTransferInfo::FileTransferStatus status);
    // Takes the record out at once and deletes it a moment later, so that
    // whoever still holds it may finish with it (or with the pool, when the
    // pool goes first).
    void removeTransferInfo(const QString& fileTransferId);
    void deleteTransferInfo(FileTransferInfo* fileTransferInfo);

    // In the order the records were added.
    const QStringList& fileTransferIds() const { return m_fileTransferIds; }
    FileTransferInfo* fileTransferInfo(const QString& fileTransferId) const;

    // How long a removed record stays valid before it is deleted.
    static constexpr int DeleteDelayMillis = 50;

signals:
    void fileTransferInfoListUpdated();

public slots:
    void onModelEvent(const ModelEvent& event);

private:
    // 12 lowercase hex digits of a random UUID, not yet used in the pool.
    QString newFileTransferId() const;
    FileTransferInfo* findByRoomAndPath(qint64 roomId, const QString& filePath) const;
    FileTransferInfo* existingInfo(const QString& fileTransferId) const;
    bool roomExists(qint64 roomId) const;

    Model* m_model;
    QStringList m_fileTransferIds;
    QHash<QString, FileTransferInfo*> m_infoById;
    // Taken out of the pool, waiting for their delayed deletion.
    QList<FileTransferInfo*> m_removedInfos;
};

} // namespace files_transfer_dialog_impl
