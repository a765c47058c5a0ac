/*
 * Takes the target, form body and headers of a recorded request apart anew on each call, without
 * changing the record.
 */
#include "stand_in/RecordedRequest.h"

QByteArray RecordedRequest::path() const
{
    const int question = target.indexOf('?');
    return question < 0 ? target : target.left(question);
}

QList<QPair<QString, QString>> RecordedRequest::queryItems() const
{
    const int question = target.indexOf('?');
    if (question < 0)
        return {};
    // Values stay encoded: "a%20b" comes back as such, and the caller decodes it.
    return QUrlQuery(QString::fromUtf8(target.mid(question + 1))).queryItems(QUrl::FullyEncoded);
}

QList<QPair<QString, QString>> RecordedRequest::formItems() const
{
    QList<QPair<QString, QString>> items;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first '=' separates: "a=b=c" gives "a" and "b=c", and a bare "a" gets an empty
        // value.
        const int equals = pair.indexOf('=');
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // Decoding comes after the splitting, so an encoded "%26" or "%3D" within a value can't
        // split it.
        auto decode = [](const QByteArray &text) { return QString::fromUtf8(QByteArray::fromPercentEncoding(text)); };
        items.append({decode(key), decode(value)});
    }
    return items;
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}
