#pragma once

#include <QIcon>
#include <QString>

namespace files_transfer_dialog_impl {

// One file sent to one chat room: where it is, how far its upload got and
// why it failed last. Owned by the window's FilesTransferInfoPool.
class FileTransferInfo
{
public:
    enum FileTransferStatus
    {
        Queued = 0,
        Sending = 1,
        Failed = 2,
        Terminated = 3,
        Completed = 4
    };

    FileTransferInfo(qint64 roomId, const QString& fileTransferId, const QString& filePath);

    qint64 roomId() const { return m_roomId; }
    const QString& fileTransferId() const { return m_fileTransferId; }
    FileTransferStatus fileTransferStatus() const { return m_fileTransferStatus; }
    const QString& filePath() const { return m_filePath; }
    const QString& fileName() const { return m_fileName; }
    qint64 bytesToSend() const { return m_bytesToSend; }
    qint64 bytesSent() const { return m_bytesSent; }
    const QString& errorString() const { return m_errorString; }
    const QIcon& fileIcon() const { return m_fileIcon; }
    bool deleteFileAfterUpload() const { return m_deleteFileAfterUpload; }

    void setFileTransferStatus(FileTransferStatus status) { m_fileTransferStatus = status; }
    void setBytesToSend(qint64 bytes) { m_bytesToSend = bytes; }
    void setBytesSent(qint64 bytes) { m_bytesSent = bytes; }
    void setErrorString(const QString& text) { m_errorString = text; }
    void setDeleteFileAfterUpload(bool on) { m_deleteFileAfterUpload = on; }

    // Sent bytes in percent of the total, 0 while either is unknown.
    int progressPercent() const;
    // "Queued", "Sent 1.50KB of 10.2KB", "Failed: <reason>", ...
    QString currentStatusString() const;
    QString toString() const;

private:
    qint64 m_roomId;
    QString m_fileTransferId;
    FileTransferStatus m_fileTransferStatus = Queued;
    QString m_filePath;
    QString m_fileName;
    qint64 m_bytesToSend = 0;
    qint64 m_bytesSent = 0;
    QString m_errorString;
    QIcon m_fileIcon;
    bool m_deleteFileAfterUpload = false;
};

} // namespace files_transfer_dialog_impl
