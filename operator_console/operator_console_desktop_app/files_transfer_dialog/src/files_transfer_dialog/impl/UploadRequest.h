#pragma once

#include <QNetworkRequest>
#include <QString>

class QFile;
class QHttpMultiPart;

namespace files_transfer_dialog_impl {

// The wire format of one file upload to a chat room: the request (path keys
// and query on the chat server's upload URL) and its multipart body, which
// reads the file while it is sent.
class UploadRequest
{
public:
    // Where the file lies in the multipart body: the parts before it, the
    // file, then the closing boundary line (trailerSize bytes).
    struct FileInBody
    {
        qint64 fileSize = 0;
        qint64 trailerSize = 0;

        // How many of the file's bytes are among the body's bytes sent; 0
        // while the body's size is unknown.
        qint64 bytesSent(qint64 bodyBytesSent, qint64 bodyBytesTotal) const;
    };

    // The template's URL with "/<modelKey>/<roomKey>" added to its path and
    // the query "ftid", "connectionId", "clientTimestamp".
    static QNetworkRequest make(const QNetworkRequest& requestTemplate, const QString& modelKey,
                                const QString& roomKey, const QString& fileTransferId, const QString& connectionId,
                                qint64 clientTimestampMillis);
    // The file at path opened for sending as it is, or null: only a regular
    // file whose size tells what it holds is sent. A device (/dev/zero), a
    // FIFO, a folder or a kernel file that says 0 bytes but has more
    // (/proc) would not end where the body says it does. Never waits for a
    // writer or for data.
    static QFile* openFile(const QString& path);
    // The two parts "nickname" and "ft.file-1"; the file becomes a child of the body.
    static QHttpMultiPart* makeBody(const QString& nickName, const QString& fileName, QFile* file);
    static FileInBody fileInBody(const QHttpMultiPart* body, qint64 fileSize);
    // The file part's Content-Disposition value.
    static QByteArray fileContentDisposition(const QString& fileName);
    // The name as browsers put it into a form upload: '"', CR and LF
    // percent-escaped, everything else UTF-8 as it is.
    static QByteArray escapedFileName(const QString& fileName);
};

} // namespace files_transfer_dialog_impl
