#pragma once

#include <QByteArray>
#include <QObject>
#include <QObjectList>
#include <QUrl>

class QNetworkAccessManager;

// The bytes behind URLs, fetched once per URL through a network access
// manager and kept in memory for the life of the cache. Not a shared
// service: each user makes its own. Only http and https URLs are fetched;
// any other URL counts as a failed download at once. GUI thread only.
class WebResourceCache : public QObject
{
    Q_OBJECT

public:
    // The manager is not owned and must outlive the cache.
    static WebResourceCache* create(QNetworkAccessManager* networkAccessManager, QObject* parent);

    // The stored bytes of a URL whose download has ended (null after a
    // failure); otherwise null, with a download of the URL running and the
    // needy object recorded as interested in its end.
    virtual QByteArray resource(const QUrl& url, QObject* needy) = 0;

signals:
    // Once per download, after the bytes are stored; the needy objects
    // recorded and still alive, in order of registration.
    void webResourceLoaded(QUrl resourceUrl, QByteArray resourceData, QObjectList resourceNeedies);

protected:
    explicit WebResourceCache(QObject* parent);
};
