/*
 * Builds what one upload sends and works out how far the file itself has got. A caller opens the
 * file, makes the request and the body, posts them, and keeps the FileInBody to turn progress over
 * the whole body into progress over the file. The body reads from the open file during sending, so
 * the size found at opening has to be true.
 */
#include "files_transfer_dialog/impl/UploadRequest.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QUrlQuery>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files_transfer_dialog_impl {

namespace upload_request_cpp {

    // Whether the open file is a regular one that holds what its size says:
    // an empty one must really be empty, for kernel files say 0 bytes
    // whatever they hold (and some of them hold back until there is more).
    bool hasKnownSize(int fd)
    {
        struct stat facts;
        if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode))
            return false;
        if (facts.st_size > 0)
            return true;
        char byte;
        // A read of 0 means end of file. An error gives -1 and counts as not empty, so the file is
        // refused.
        const bool empty = ::read(fd, &byte, 1) == 0;
        return empty && ::lseek(fd, 0, SEEK_SET) == 0;
    }

} // namespace upload_request_cpp

QFile* UploadRequest::openFile(const QString& path)
{
    using namespace upload_request_cpp;
    // Opened without waiting: the open of a FIFO waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    const int flags = ::fcntl(fd, F_GETFL);
    // O_NONBLOCK is cleared after the probing read, which must not wait, and before Qt reads the
    // file in the ordinary way.
    if (!hasKnownSize(fd) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    auto* file = new QFile(path);
    // AutoCloseHandle passes the descriptor to the QFile once open succeeds; until then it must be
    // closed here.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        delete file;
        ::close(fd);
        return nullptr;
    }
    return file;
}

QNetworkRequest UploadRequest::make(const QNetworkRequest& requestTemplate, const QString& modelKey,
                                    const QString& roomKey, const QString& fileTransferId,
                                    const QString& connectionId, qint64 clientTimestampMillis)
{
    QNetworkRequest request = requestTemplate;
    QUrl url = request.url();
    // The path is joined in decoded form and encoded as a whole by QUrl, so a space in a key goes
    // out as %20.
    url.setPath(url.path(QUrl::FullyDecoded) + QLatin1Char('/') + modelKey + QLatin1Char('/') + roomKey,
                QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ftid"), fileTransferId);
    query.addQueryItem(QStringLiteral("connectionId"), connectionId);
    query.addQueryItem(QStringLiteral("clientTimestamp"), QString::number(clientTimestampMillis));
    url.setQuery(query);
    request.setUrl(url);
    return request;
}

QHttpMultiPart* UploadRequest::makeBody(const QString& nickName, const QString& fileName, QFile* file)
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);

    QHttpPart nickNamePart;
    nickNamePart.setRawHeader("Content-Disposition", "form-data; name=\"nickname\"");
    nickNamePart.setBody(nickName.toUtf8());
    body->append(nickNamePart);

    QHttpPart filePart;
    filePart.setRawHeader("Content-Type", "application/octet-stream");
    filePart.setRawHeader("Content-Disposition", fileContentDisposition(fileName));
    filePart.setBodyDevice(file);
    // The part merely points to its device, so the body takes ownership to keep the file alive as
    // long as itself.
    file->setParent(body);
    body->append(filePart);
    return body;
}

// A boundary of 30 characters gives a trailer of 38 bytes.
UploadRequest::FileInBody UploadRequest::fileInBody(const QHttpMultiPart* body, qint64 fileSize)
{
    // CRLF "--" boundary "--" CRLF, after the last part's content.
    return FileInBody{fileSize, body->boundary().size() + 8};
}

// For a file of 1000 bytes, a trailer of 38 and a body of 1300, 262 bytes come before the file:
// 200 sent give 0, 762 give 500, and 1300 give 1038, cut to 1000.
qint64 UploadRequest::FileInBody::bytesSent(qint64 bodyBytesSent, qint64 bodyBytesTotal) const
{
    if (bodyBytesTotal < fileSize + trailerSize)
        return 0;
    const qint64 before = bodyBytesTotal - fileSize - trailerSize;
    return qBound(qint64(0), bodyBytesSent - before, fileSize);
}

QByteArray UploadRequest::fileContentDisposition(const QString& fileName)
{
    return "form-data; name=\"ft.file-1\"; filename=\"" + escapedFileName(fileName) + "\";";
}

// Unescaped, a quote would end the name early and a line break would end the header line.
QByteArray UploadRequest::escapedFileName(const QString& fileName)
{
    QByteArray escaped = fileName.toUtf8();
    escaped.replace('"', "%22");
    escaped.replace('\r', "%0D");
    escaped.replace('\n', "%0A");
    return escaped;
}

} // namespace files_transfer_dialog_impl
