/*
 * Finds parts and query values of a received upload by a linear search in which the first match
 * wins.
 */
#include "stand_in/ReceivedUpload.h"

const MultipartStreamParser::Part *ReceivedUpload::part(const QByteArray &name) const
{
    for (const auto &candidate : parts) {
        // The pointer leads into parts and is good only while that list is unchanged.
        if (candidate.dispositionParameter("name") == name)
            return &candidate;
    }
    return nullptr;
}

QString ReceivedUpload::queryValue(const QString &key) const
{
    for (const auto &item : queryItems) {
        if (item.first == key)
            return item.second;
    }
    return QString();
}

QByteArray ReceivedUpload::fileRawName() const
{
    const MultipartStreamParser::Part *file = part("ft.file-1");
    return file ? file->dispositionParameter("filename") : QByteArray();
}

qint64 ReceivedUpload::fileSize() const
{
    const MultipartStreamParser::Part *file = part("ft.file-1");
    // An empty file has size 0, so -1 is left to mean that no file part came.
    return file ? file->size : -1;
}

QByteArray ReceivedUpload::fileSha256() const
{
    const MultipartStreamParser::Part *file = part("ft.file-1");
    return file ? file->sha256 : QByteArray();
}
