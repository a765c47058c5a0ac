#include "impl/WebResourceDownloader.h"

#include "network/LoggedNetworkAccessManager.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace web_resource_cache {

WebResourceDownloader::WebResourceDownloader(const QUrl& url, QNetworkAccessManager* networkAccessManager,
                                             const WebResourceLimits& limits, QObject* parent)
    : QObject(parent)
    , m_resourceUrl(url)
    , m_networkAccessManager(networkAccessManager)
    , m_limits(limits)
{
}

WebResourceDownloader::~WebResourceDownloader()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void WebResourceDownloader::start()
{
    QNetworkRequest request(m_resourceUrl);
    request.setTransferTimeout(m_limits.m_transferTimeoutMs);
    // The program's logging manager follows its requests by an id.
    if (qobject_cast<LoggedNetworkAccessManager*>(m_networkAccessManager))
        LoggedNetworkAccessManager::setNetworkRequestId(request);
    m_reply = m_networkAccessManager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &WebResourceDownloader::onNetworkReplyFinished);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!m_reply)
            return;
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        checkSize(announced);
        if (!m_tooLarge && announced > m_resourceData.capacity())
            m_resourceData.reserve(announced);
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &WebResourceDownloader::takeReceivedBytes);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        checkSize(qMax(received, total));
    });
}

void WebResourceDownloader::checkSize(qint64 size)
{
    if (m_tooLarge || size <= m_limits.m_maximumBytes || !m_reply)
        return;
    m_tooLarge = true;
    qDebug() << "Resource too large, download aborted:" << m_resourceUrl.toString() << size;
    m_reply->abort();
}

void WebResourceDownloader::takeReceivedBytes()
{
    // Each piece is copied once, while it is fresh, straight to its place in
    // the body: one large copy of the whole body when the reply ends would
    // hold up the GUI thread.
    if (!m_reply || m_tooLarge)
        return;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    const qint64 held = m_resourceData.size();
    checkSize(held + available);
    if (m_tooLarge)
        return;
    m_resourceData.resize(held + available);
    const qint64 read = m_reply->read(m_resourceData.data() + held, available);
    m_resourceData.resize(held + qMax<qint64>(read, 0));
}

void WebResourceDownloader::addResourceNeedy(QObject* resourceNeedy)
{
    if (m_resourceNeedies.contains(resourceNeedy)) {
        qCritical() << "Duplicated resourceNeedy";
        return;
    }
    m_resourceNeedies.append(resourceNeedy);
    connect(resourceNeedy, &QObject::destroyed, this, &WebResourceDownloader::onResourceNeedyDestroyed);
}

void WebResourceDownloader::onResourceNeedyDestroyed(QObject* resourceNeedy)
{
    m_resourceNeedies.removeAll(resourceNeedy);
}

void WebResourceDownloader::onNetworkReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    Q_ASSERT_X(reply != nullptr, Q_FUNC_INFO, "reply != nullptr");
    if (reply->error() == QNetworkReply::NoError && !m_tooLarge) {
        takeReceivedBytes();
        // An empty body counts as no resource.
        if (m_resourceData.isEmpty())
            m_resourceData = QByteArray();
        else if (m_resourceData.capacity() - m_resourceData.size() > m_resourceData.size() / 4)
            m_resourceData.squeeze();
    } else {
        m_resourceData = QByteArray();
        qDebug() << "Cannot download resource:" << m_resourceUrl.toString();
    }
    m_reply = nullptr;
    reply->deleteLater();
    emit finished();
}

} // namespace web_resource_cache
