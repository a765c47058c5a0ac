/*
 * Bounds a reply's body by feeding Qt's signals and the readers' own counts into check(), which
 * keeps the largest size seen and gives the reply up once. Readers that drain the body as it
 * arrives go through read() and skip(), which add to m_takenBytes, so that bytes taken plus bytes
 * still buffered give the true total. The static functions find the limit among the reply's direct
 * children, so no separate registry is kept and the limit is deleted with its reply.
 */
#include "qtaux_network/network/NetworkReplySizeLimit.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"

#include <QDebug>

NetworkReplySizeLimit *NetworkReplySizeLimit::watch(QNetworkReply *reply, qint64 maxBytes)
{
    if (!reply)
        return nullptr;
    if (auto *limit = reply->findChild<NetworkReplySizeLimit *>(QString(), Qt::FindDirectChildrenOnly))
        return limit;
    return new NetworkReplySizeLimit(reply, maxBytes);
}

NetworkReplySizeLimit::NetworkReplySizeLimit(QNetworkReply *reply, qint64 maxBytes)
    : QObject(reply)
    , m_reply(reply)
    , m_maxBytes(maxBytes)
{
    // Each piece that arrives is told by readyRead: what is there, with what
    // readers took through read and skip; downloadProgress, told at most
    // every 100 ms, counts the wire's bytes of a body that is not compressed.
    connect(reply, &QNetworkReply::metaDataChanged, this,
            [this] { check(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { check(m_takenBytes + m_reply->bytesAvailable()); });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { check(qMax(received, total)); });
}

NetworkReplySizeLimit *NetworkReplySizeLimit::of(const QNetworkReply *reply)
{
    return reply ? reply->findChild<NetworkReplySizeLimit *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool NetworkReplySizeLimit::isExceeded(const QNetworkReply *reply)
{
    const NetworkReplySizeLimit *limit = of(reply);
    return limit && limit->isExceeded();
}

QByteArray NetworkReplySizeLimit::read(QNetworkReply *reply, qint64 maxBytes)
{
    QByteArray data = reply->read(maxBytes);
    NetworkReplySizeLimit *limit = of(reply);
    // The piece that crosses the bound is dropped as well: with a bound of 100, 90 bytes taken
    // before and 20 read here, the count is 110 and the reader gets an empty array.
    if (limit && limit->take(data.size()))
        return QByteArray();
    return data;
}

qint64 NetworkReplySizeLimit::skip(QNetworkReply *reply)
{
    // QIODevice::skip returns -1 on failure; the clamp keeps that from lowering m_takenBytes.
    const qint64 skipped = qMax<qint64>(0, reply->skip(reply->bytesAvailable()));
    if (NetworkReplySizeLimit *limit = of(reply))
        limit->take(skipped);
    return skipped;
}

bool NetworkReplySizeLimit::take(qint64 bytes)
{
    m_takenBytes += bytes;
    // The reader goes on with its slot: the reply is not finished under it.
    check(m_takenBytes + m_reply->bytesAvailable(), true);
    return m_exceeded;
}

QNetworkReply::NetworkError NetworkReplySizeLimit::errorOf(const QNetworkReply *reply)
{
    if (isExceeded(reply))
        return TooLargeError;
    return reply ? reply->error() : QNetworkReply::UnknownNetworkError;
}

QString NetworkReplySizeLimit::errorText(const QNetworkReply *reply)
{
    if (!isExceeded(reply))
        return QString();
    return QStringLiteral("The reply is larger than %1 bytes.").arg(of(reply)->maxBytes());
}

void NetworkReplySizeLimit::check(qint64 bytes, bool abortLater)
{
    // The sources overlap and can report less than is known already, such as 0 for a missing
    // length header, so the largest value is kept.
    m_seenBytes = qMax(m_seenBytes, bytes);
    if (m_exceeded || m_seenBytes <= m_maxBytes)
        return;
    // Set before the signal and the abort: slots run by either can ask isExceeded() or read again,
    // and so come back here.
    m_exceeded = true;
    qCritical().noquote() << "Reply too large, more than" << m_maxBytes
                          << "bytes, given up:" << LoggedNetworkAccessManager::toString(m_reply->request());
    emit exceeded();
    const auto abort = [reply = m_reply] {
        if (reply->isRunning())
            reply->abort();
    };
    // The queued call is bound to this object, so it is dropped if the reply and this child are
    // deleted first.
    if (abortLater)
        QMetaObject::invokeMethod(this, abort, Qt::QueuedConnection);
    else
        abort();
}
