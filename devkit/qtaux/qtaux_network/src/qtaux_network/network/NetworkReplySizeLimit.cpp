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
    // Each piece that arrives is told by readyRead; downloadProgress, told at
    // most every 100 ms, counts what readers took out of the reply already.
    connect(reply, &QNetworkReply::metaDataChanged, this,
            [this] { check(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { check(m_reply->bytesAvailable()); });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { check(qMax(received, total)); });
}

bool NetworkReplySizeLimit::isExceeded(const QNetworkReply *reply)
{
    const auto *limit =
        reply ? reply->findChild<NetworkReplySizeLimit *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return limit && limit->isExceeded();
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
    const auto *limit = reply->findChild<NetworkReplySizeLimit *>(QString(), Qt::FindDirectChildrenOnly);
    return QStringLiteral("The reply is larger than %1 bytes.").arg(limit->maxBytes());
}

void NetworkReplySizeLimit::check(qint64 bytes)
{
    m_seenBytes = qMax(m_seenBytes, bytes);
    if (m_exceeded || m_seenBytes <= m_maxBytes)
        return;
    m_exceeded = true;
    qCritical().noquote() << "Reply too large, more than" << m_maxBytes
                          << "bytes, given up:" << LoggedNetworkAccessManager::toString(m_reply->request());
    emit exceeded();
    if (m_reply->isRunning())
        m_reply->abort();
}
