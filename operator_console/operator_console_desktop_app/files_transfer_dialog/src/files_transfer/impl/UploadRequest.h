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
    // The template's URL with "/<modelKey>/<roomKey>" added to its path and
    // the query "ftid", "connectionId", "clientTimestamp".
    static QNetworkRequest make(const QNetworkRequest& requestTemplate, const QString& modelKey,
                                const QString& roomKey, const QString& fileTransferId, const QString& connectionId,
                                qint64 clientTimestampMillis);
    // The two parts "nickname" and "ft.file-1"; the file becomes a child of the body.
    static QHttpMultiPart* makeBody(const QString& nickName, const QString& fileName, QFile* file);
    // The file part's Content-Disposition value.
    static QByteArray fileContentDisposition(const QString& fileName);
    // The name as browsers put it into a form upload: '"', CR and LF
    // percent-escaped, everything else UTF-8 as it is.
    static QByteArray escapedFileName(const QString& fileName);
};

} // namespace files_transfer_dialog_impl
