/*
 * Holds the data of one transfer and derives from it what a row shows. Name and icon are worked
 * out once from the path, while status, byte counts and error text are set later by the pool. The
 * percentage and the status text are computed from these on each call, so they need no refreshing.
 */
#include "files_transfer_dialog/impl/FileTransferInfo.h"

#include "files_transfer_dialog/impl/FilesTransferPhrases.h"

#include "qtaux_core/misc/DataSizeFormatter.h"

#include <QDebug>
#include <QFileIconProvider>
#include <QFileInfo>

namespace files_transfer_dialog_impl {

namespace file_transfer_info_cpp {

    // The provider is built on the first call and then shared, so no icon work happens before the
    // application object exists.
    QIcon iconOfFile(const QString& filePath)
    {
        static QFileIconProvider provider;
        return provider.icon(QFileInfo(filePath));
    }

    QString fileNameOfPath(const QString& filePath)
    {
        // Both separators count, whichever comes last: "C:\docs/a.txt" has them at 2 and 7, so the
        // name starts at 8 and is "a.txt". Without a separator both searches give -1 and the whole
        // path is the name.
        const qsizetype separator = std::max(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\')));
        return filePath.mid(separator + 1);
    }

} // namespace file_transfer_info_cpp

FileTransferInfo::FileTransferInfo(qint64 roomId, const QString& fileTransferId, const QString& filePath)
    : m_roomId(roomId)
    , m_fileTransferId(fileTransferId)
    , m_filePath(filePath)
    , m_fileName(file_transfer_info_cpp::fileNameOfPath(filePath))
    , m_fileIcon(file_transfer_info_cpp::iconOfFile(filePath))
{
}

int FileTransferInfo::progressPercent() const
{
    if (m_bytesSent == 0 || m_bytesToSend == 0)
        return 0;
    // Multiplying first keeps the fraction that integer division would lose: 1536 of 10240 bytes
    // gives 153600 / 10240 = 15. The result is rounded down.
    return int(m_bytesSent * 100 / m_bytesToSend);
}

QString FileTransferInfo::currentStatusString() const
{
    // There is no default case, so compilers can warn when a new status lacks its text; values
    // outside the enum reach the log line below.
    switch (m_fileTransferStatus) {
    case Queued:
        return FilesTransferPhrases::queued();
    case Sending:
        return FilesTransferPhrases::sentOf().arg(DataSizeFormatter::format(m_bytesSent),
                                                  DataSizeFormatter::format(m_bytesToSend));
    case Failed:
        return FilesTransferPhrases::failed().arg(m_errorString);
    case Terminated:
        return FilesTransferPhrases::terminated();
    case Completed:
        return FilesTransferPhrases::completed();
    }
    qCritical() << "Unhandled m_fileTransferStatus:" << int(m_fileTransferStatus);
    return FilesTransferPhrases::unknown();
}

QString FileTransferInfo::toString() const
{
    return QStringLiteral("FileTransferInfo[m_roomId=%1, m_fileTransferId=%2, m_fileTransferStatus=%3, m_filePath=%4, "
                          "m_bytesToSend=%5, m_bytesSent=%6, m_errorString=%7, m_deleteFileAfterUpload=%8]")
        .arg(m_roomId)
        .arg(m_fileTransferId)
        .arg(int(m_fileTransferStatus))
        .arg(m_filePath)
        .arg(m_bytesToSend)
        .arg(m_bytesSent)
        .arg(m_errorString)
        .arg(m_deleteFileAfterUpload ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace files_transfer_dialog_impl
