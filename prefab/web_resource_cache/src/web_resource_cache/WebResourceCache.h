#pragma once

#include <QByteArray>
#include <QObject>
#include <QObjectList>
#include <QUrl>

// The bytes behind URLs, fetched once per URL and kept in memory for the life
// of the cache. Not a shared service: each user makes its own. Only http and
// https URLs are fetched; any other URL counts as a failed download at once.
// The downloads run on a thread of their own with a logging access manager
// of their own, so that no body passes through the GUI thread until it is
// whole. GUI thread only.
class WebResourceCache : public QObject
{
    Q_OBJECT

public:
    static WebResourceCache* create(QObject* parent);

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
