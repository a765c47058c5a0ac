#pragma once

#include "web_resource_cache/impl/WebResourceLimits.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace web_resource_cache {

// One GET of one URL for the cache, run on the download thread: the body is
// gathered there and handed over whole when the reply ends. A downloader
// destroyed before its reply ends aborts the reply.
class WebResourceDownloader : public QObject
{
    Q_OBJECT

public:
    WebResourceDownloader(const QNetworkRequest& request, const WebResourceLimits& limits);
    ~WebResourceDownloader() override;

    // On the thread of the manager.
    void start(QNetworkAccessManager* networkAccessManager);

signals:
    // Once; the bytes are null when the download failed or the body is empty.
    void finished(QUrl resourceUrl, QByteArray resourceData);

private slots:
    void onNetworkReplyFinished();

private:
    void checkSize(qint64 size);
    void takeReceivedBytes();

    QNetworkRequest m_request;
    WebResourceLimits m_limits;
    QByteArray m_resourceData;
    QPointer<QNetworkReply> m_reply;
    bool m_tooLarge = false;
};

} // namespace web_resource_cache
