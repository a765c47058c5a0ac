/*
 * Downloads one body on the manager's thread, copying pieces into a single buffer as they arrive,
 * and emits the whole of it at the end. Announced, received and buffered sizes are checked against
 * the cap; passing it aborts the reply, which ends in the same finish slot and yields null bytes.
 */
#include "web_resource_cache/impl/WebResourceDownloader.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace web_resource_cache {

WebResourceDownloader::WebResourceDownloader(const QNetworkRequest& request, const WebResourceLimits& limits)
    : m_request(request)
    , m_limits(limits)
{
}

WebResourceDownloader::~WebResourceDownloader()
{
    if (m_reply) {
        // Disconnected before abort(), which would otherwise run the finish slot during
        // destruction.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void WebResourceDownloader::start(QNetworkAccessManager* networkAccessManager)
{
    m_reply = networkAccessManager->get(m_request);
    connect(m_reply, &QNetworkReply::finished, this, &WebResourceDownloader::onNetworkReplyFinished);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!m_reply)
            return;
        // 0 when the length is not announced: the check passes and nothing is reserved.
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
    // Set first, because abort() can run the finish slot before it returns.
    m_tooLarge = true;
    qDebug() << "Resource too large, download aborted:" << m_request.url().toString() << size;
    m_reply->abort();
}

void WebResourceDownloader::takeReceivedBytes()
{
    // Each piece is copied once, while it is fresh, straight to its place in
    // the body.
    if (!m_reply || m_tooLarge)
        return;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    const qint64 held = m_resourceData.size();
    // This may abort and clear the buffer through the finish slot, so the flag is looked at again
    // before the buffer grows.
    checkSize(held + available);
    if (m_tooLarge)
        return;
    // Grown by the bytes available, then cut to those read: with 1500 held and 1500 available it
    // becomes 3000, and a read that fails with -1 cuts it back to 1500.
    m_resourceData.resize(held + available);
    const qint64 read = m_reply->read(m_resourceData.data() + held, available);
    m_resourceData.resize(held + qMax<qint64>(read, 0));
}

void WebResourceDownloader::onNetworkReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    Q_ASSERT_X(reply != nullptr, Q_FUNC_INFO, "reply != nullptr");
    if (reply->error() == QNetworkReply::NoError && !m_tooLarge) {
        // Takes what is still unread. Below, the buffer is shrunk only when its spare room exceeds
        // a quarter of the body: 1000 bytes in a buffer of 1300 are squeezed, in one of 1200 they
        // are not.
        takeReceivedBytes();
        // An empty body counts as no resource.
        if (m_resourceData.isEmpty())
            m_resourceData = QByteArray();
        else if (m_resourceData.capacity() - m_resourceData.size() > m_resourceData.size() / 4)
            m_resourceData.squeeze();
    } else {
        m_resourceData = QByteArray();
        qDebug() << "Cannot download resource:" << m_request.url().toString();
    }
    m_reply = nullptr;
    reply->deleteLater();
    emit finished(m_request.url(), m_resourceData);
}

} // namespace web_resource_cache
