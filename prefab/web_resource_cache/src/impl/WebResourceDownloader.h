#pragma once

#include "impl/WebResourceLimits.h"

#include <QByteArray>
#include <QObject>
#include <QObjectList>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace web_resource_cache {

// One GET of one URL for the cache, with the objects waiting for it. A
// downloader destroyed before its reply ends aborts the reply.
class WebResourceDownloader : public QObject
{
    Q_OBJECT

public:
    WebResourceDownloader(const QUrl& url, QNetworkAccessManager* networkAccessManager,
                          const WebResourceLimits& limits, QObject* parent);
    ~WebResourceDownloader() override;

    void start();
    void addResourceNeedy(QObject* resourceNeedy);

    const QUrl& resourceUrl() const { return m_resourceUrl; }
    const QByteArray& resourceData() const { return m_resourceData; }
    const QObjectList& resourceNeedies() const { return m_resourceNeedies; }

signals:
    void finished();

private slots:
    void onNetworkReplyFinished();
    void onResourceNeedyDestroyed(QObject* resourceNeedy);

private:
    void checkSize(qint64 size);

    QUrl m_resourceUrl;
    QNetworkAccessManager* m_networkAccessManager;
    WebResourceLimits m_limits;
    QByteArray m_resourceData;
    QObjectList m_resourceNeedies;
    QPointer<QNetworkReply> m_reply;
    bool m_tooLarge = false;
};

} // namespace web_resource_cache
