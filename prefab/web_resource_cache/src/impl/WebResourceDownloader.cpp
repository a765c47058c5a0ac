/*
 * Runs one GET with a time limit and a size cap, and ends in a finished signal whether or not
 * bytes arrived. The owner connects to that signal before start(); size checks then follow the
 * reply's headers and progress, and the finish slot takes the whole body in one read. An oversized
 * reply is aborted, which leads into the same finish slot.
 */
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
        // Disconnected first, because abort() emits finished and the slot must not run on an
        // object being destroyed.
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
    // A reply without the length header gives 0 here and passes; the progress check below then
    // catches its real size.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (m_reply)
            checkSize(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // The total is -1 while unknown, so the larger value is then the bytes received.
        checkSize(qMax(received, total));
    });
}

void WebResourceDownloader::checkSize(qint64 size)
{
    if (m_tooLarge || size <= m_limits.m_maximumBytes || !m_reply)
        return;
    // Set before abort(), whose finished signal runs the slot that reads this flag; it also keeps
    // a later progress signal from aborting twice.
    m_tooLarge = true;
    qDebug() << "Resource too large, download aborted:" << m_resourceUrl.toString() << size;
    m_reply->abort();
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
    // Only the address is compared: the object is already in its QObject destructor when destroyed
    // is emitted.
    m_resourceNeedies.removeAll(resourceNeedy);
}

void WebResourceDownloader::onNetworkReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    Q_ASSERT_X(reply != nullptr, Q_FUNC_INFO, "reply != nullptr");
    if (reply->error() == QNetworkReply::NoError && !m_tooLarge) {
        m_resourceData = reply->readAll();
        // An empty body counts as no resource.
        if (m_resourceData.isEmpty())
            m_resourceData = QByteArray();
    } else {
        qDebug() << "Cannot download resource:" << m_resourceUrl.toString();
    }
    m_reply = nullptr;
    reply->deleteLater();
    emit finished();
}

} // namespace web_resource_cache
