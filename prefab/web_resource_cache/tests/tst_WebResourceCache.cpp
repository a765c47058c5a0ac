#include "web_resource_cache/WebResourceCache.h"
#include "web_resource_cache/impl/WebResourceCacheImpl.h"

#include "qtaux_network/ca_certificates/CaCertificateLoader.h"

#include "LoadedMachineWait.h"
#include "MessageCapture.h"
#include "stand_in/StandInHttpServer.h"

#include "OcTest.h"
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_web_resource_cache_cpp {

// A cache on a fresh access manager, with a stand-in server that serves
// "/picture" and holds "/held".
struct Fixture
{
    Fixture()
    {
        server.listenOnLoopback();
        server.setHandler([this](StandInExchange* exchange) {
            // The path picks the answer. "/held" gets none, so its exchange stays open until the
            // client gives up; a path not listed gets 404.
            const QByteArray path = exchange->request().path();
            if (path == "/picture")
                exchange->respond(200, "picture bytes");
            else if (path == "/one" || path == "/two" || path == "/three")
                exchange->respond(200, QByteArray(1000, path.at(1)));
            else if (path == "/empty")
                exchange->respond(200, QByteArray());
            else if (path == "/oversize")
                exchange->respond(200, QByteArray(2048, 'x'));
            else if (path == "/stream") {
                // Each chunk is 1500 bytes, so the first already passes the cap of 1024 that
                // failures() sets.
                exchange->startStream(200);
                exchange->writeChunk(QByteArray(1500, 'x'));
                exchange->writeChunk(QByteArray(1500, 'x'));
                exchange->endStream();
            } else if (path != "/held")
                exchange->respond(404, "not found");
        });
        cache = WebResourceCache::create(nullptr);
        spy = std::make_unique<QSignalSpy>(cache, &WebResourceCache::webResourceLoaded);
    }
    // Runs before the members are destroyed, so the cache goes while the server and the spy still
    // exist. The pointer may be null by then.
    ~Fixture() { delete cache; }

    QUrl url(const char* path) const { return QUrl(server.baseUrl() + QLatin1String(path)); }
    web_resource_cache::WebResourceCacheImpl* impl() const
    {
        return static_cast<web_resource_cache::WebResourceCacheImpl*>(cache);
    }

    StandInHttpServer server;
    WebResourceCache* cache = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace tst_web_resource_cache_cpp

class TestWebResourceCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneRequestPerUrl();
    void slotSeesStoredBytes();
    void failures_data();
    void failures();
    void destroyedNeedyIsDropped();
    void nonWebUrlIsNotRequested_data();
    void nonWebUrlIsNotRequested();
    void stalledTransferFails();
    void destroyedCacheAbortsDownload();
    void cachesShareTheDownloadThread();
    void totalBoundDropsLeastRecentlyUsed();
};

void TestWebResourceCache::initTestCase()
{
    // The first request of the process loads the TLS back end and the CA
    // certificates on whichever thread makes it. Made by the download thread,
    // which gives way to every other thread, that took longer than any wait
    // on a loaded machine; done here, the downloads carry only their own work.
    CaCertificateLoader::ensureLoaded();
}

void TestWebResourceCache::oneRequestPerUrl()
{
    using namespace tst_web_resource_cache_cpp;
    MessageCapture capture;
    Fixture f;
    QObject a;
    QObject b;
    QVERIFY(f.cache->resource(f.url("/picture"), &a).isNull());
    QVERIFY(f.cache->resource(f.url("/picture"), &b).isNull());
    // A URL built anew from text equals the first one and joins its download; the object a,
    // already recorded, is not added twice.
    QVERIFY(f.cache->resource(QUrl(f.url("/picture").toString()), &a).isNull());
    QVERIFY(f.spy->wait(kLoadedMachineWaitMs));
    QCOMPARE(f.spy->size(), 1);
    QCOMPARE(f.server.requests().size(), 1);
    const QList<QVariant> args = f.spy->first();
    QCOMPARE(args.at(0).toUrl(), f.url("/picture"));
    QCOMPARE(args.at(1).toByteArray(), QByteArray("picture bytes"));
    QCOMPARE(args.at(2).value<QObjectList>(), QObjectList({&a, &b}));
    // Through the logging access manager, with a request id.
    QVERIFY(capture.contains(QtDebugMsg, QStringLiteral("reply=")));
    QVERIFY(!capture.contains(QtWarningMsg, QStringLiteral("No networkRequestId")));
    // Stored now: answered at once, without a signal or a request.
    QCOMPARE(f.cache->resource(f.url("/picture"), &b), QByteArray("picture bytes"));
    QTest::qWait(0);
    QCOMPARE(f.spy->size(), 1);
    QCOMPARE(f.server.requests().size(), 1);
}

void TestWebResourceCache::slotSeesStoredBytes()
{
    using namespace tst_web_resource_cache_cpp;
    Fixture f;
    QByteArray seen;
    // Asks again from within the signal. Were the bytes stored only after it, this call would
    // return null and start a second download.
    QObject::connect(f.cache, &WebResourceCache::webResourceLoaded, f.cache,
                     [&](const QUrl& url) { seen = f.cache->resource(url, f.cache); });
    f.cache->resource(f.url("/picture"), f.cache);
    QVERIFY(f.spy->wait(kLoadedMachineWaitMs));
    QCOMPARE(seen, QByteArray("picture bytes"));
    QCOMPARE(f.server.requests().size(), 1);
}

void TestWebResourceCache::failures_data()
{
    QTest::addColumn<QString>("path");
    // Whether the downloader logs a failure. An empty body is a reply without error, so nothing is
    // logged although the bytes are null as well.
    QTest::addColumn<bool>("logged");
    QTest::newRow("404") << "/missing" << true;
    QTest::newRow("empty body") << "/empty" << false;
    QTest::newRow("announced size over the cap") << "/oversize" << true;
    QTest::newRow("received size over the cap") << "/stream" << true;
}

void TestWebResourceCache::failures()
{
    using namespace tst_web_resource_cache_cpp;
    QFETCH(QString, path);
    QFETCH(bool, logged);
    MessageCapture capture;
    Fixture f;
    web_resource_cache::WebResourceLimits limits;
    // Between the sizes used here: the 404 text and the empty body pass, 2048 and 1500 bytes do
    // not.
    limits.m_maximumBytes = 1024;
    f.impl()->setLimits(limits);
    const QUrl url(f.server.baseUrl() + path);
    QObject needy;
    f.cache->resource(url, &needy);
    QVERIFY(f.spy->wait(kLoadedMachineWaitMs));
    QCOMPARE(f.spy->size(), 1);
    // Null, not merely empty: the downloader turns an empty body into a null array before handing
    // it over.
    QVERIFY(f.spy->first().at(1).toByteArray().isNull());
    QCOMPARE(capture.contains(QtDebugMsg, QStringLiteral("Cannot download resource:")), logged);
    // Never tried again.
    QVERIFY(f.cache->resource(url, &needy).isNull());
    QTest::qWait(20);
    QCOMPARE(f.spy->size(), 1);
    QCOMPARE(f.server.requests().size(), 1);
}

void TestWebResourceCache::destroyedNeedyIsDropped()
{
    using namespace tst_web_resource_cache_cpp;
    Fixture f;
    auto* gone = new QObject;
    QObject stays;
    f.cache->resource(f.url("/picture"), gone);
    f.cache->resource(f.url("/picture"), &stays);
    // No event loop has run since the request, so the object is gone before the signal can be
    // delivered; its QPointer then reads null and is skipped.
    delete gone;
    QVERIFY(f.spy->wait(kLoadedMachineWaitMs));
    QCOMPARE(f.spy->first().at(2).value<QObjectList>(), QObjectList({&stays}));

    auto* alone = new QObject;
    // A path not used before, so that a new download starts. Its signal is sent even with nobody
    // left to tell, with an empty list.
    f.cache->resource(f.url("/missing"), alone);
    delete alone;
    QVERIFY(f.spy->wait(kLoadedMachineWaitMs));
    QVERIFY(f.spy->at(1).at(2).value<QObjectList>().isEmpty());
}

void TestWebResourceCache::nonWebUrlIsNotRequested_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("file") << "file:///etc/hostname";
    QTest::newRow("qrc") << "qrc:/text_message_pane/image-preview.svg";
    QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=";
    QTest::newRow("relative") << "/file-transfer/download/a.png";
}

void TestWebResourceCache::nonWebUrlIsNotRequested()
{
    using namespace tst_web_resource_cache_cpp;
    QFETCH(QString, url);
    MessageCapture capture;
    Fixture f;
    QObject needy;
    QVERIFY(f.cache->resource(QUrl(url), &needy).isNull());
    QVERIFY(f.cache->resource(QUrl(url), &needy).isNull());
    QTest::qWait(20);
    QCOMPARE(f.spy->size(), 0);
    QCOMPARE(f.server.requests().size(), 0);
    // A refused URL never reaches a downloader, whose failure message this is.
    QVERIFY(!capture.contains(QtDebugMsg, QStringLiteral("Cannot download resource:")));
}

void TestWebResourceCache::stalledTransferFails()
{
    using namespace tst_web_resource_cache_cpp;
    Fixture f;
    web_resource_cache::WebResourceLimits limits;
    // The default is 30 seconds. "/held" sends nothing, so the transfer is aborted after about 200
    // ms and ends as a failure.
    limits.m_transferTimeoutMs = 200;
    f.impl()->setLimits(limits);
    QObject needy;
    f.cache->resource(f.url("/held"), &needy);
    QVERIFY(f.spy->wait(kLoadedMachineWaitMs));
    QVERIFY(f.spy->first().at(1).toByteArray().isNull());
}

void TestWebResourceCache::destroyedCacheAbortsDownload()
{
    using namespace tst_web_resource_cache_cpp;
    Fixture f;
    QObject needy;
    f.cache->resource(f.url("/held"), &needy);
    // Waits until the server has the request, so that the deletion below meets a transfer in
    // progress.
    QTRY_COMPARE_WITH_TIMEOUT(f.server.heldExchanges().size(), 1, kLoadedMachineWaitMs);
    delete f.cache;
    // The fixture's destructor deletes this pointer too.
    f.cache = nullptr;
    // The fixture leaves "/held" unanswered, so an emptied list is taken as the sign that the
    // client dropped the connection.
    QTRY_VERIFY_WITH_TIMEOUT(f.server.heldExchanges().isEmpty(), kLoadedMachineWaitMs);
    QCOMPARE(f.spy->size(), 0);
}

void TestWebResourceCache::cachesShareTheDownloadThread()
{
    using namespace tst_web_resource_cache_cpp;
    // One cache going mid-download aborts its own download only; the thread
    // stops with the last cache and starts again with the next.
    Fixture f;
    auto* other = WebResourceCache::create(nullptr);
    QSignalSpy otherSpy(other, &WebResourceCache::webResourceLoaded);
    QObject needy;
    other->resource(f.url("/held"), &needy);
    QTRY_COMPARE_WITH_TIMEOUT(f.server.heldExchanges().size(), 1, kLoadedMachineWaitMs);
    // A cache takes its share of the thread with its first download. Asked for before the other
    // cache goes, this one keeps the thread alive through the deletion.
    f.cache->resource(f.url("/picture"), &needy);
    delete other;
    QTRY_VERIFY_WITH_TIMEOUT(f.server.heldExchanges().isEmpty(), kLoadedMachineWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.spy->size(), 1, kLoadedMachineWaitMs);
    QCOMPARE(f.spy->first().at(1).toByteArray(), QByteArray("picture bytes"));
    QCOMPARE(otherSpy.size(), 0);

    // The last share goes here and the thread is stopped. The new cache starts empty, so
    // "/picture" has to be downloaded again, on a new thread.
    delete f.cache;
    f.cache = WebResourceCache::create(nullptr);
    // The fixture's spy was bound to the deleted cache and hears nothing from the new one.
    QSignalSpy again(f.cache, &WebResourceCache::webResourceLoaded);
    f.cache->resource(f.url("/picture"), &needy);
    QVERIFY(again.wait(kLoadedMachineWaitMs));
    QCOMPARE(again.first().at(1).toByteArray(), QByteArray("picture bytes"));
}

void TestWebResourceCache::totalBoundDropsLeastRecentlyUsed()
{
    using namespace tst_web_resource_cache_cpp;
    Fixture f;
    web_resource_cache::WebResourceLimits limits;
    // Room for two bodies of 1000 bytes but not for three.
    limits.m_maximumTotalBytes = 2500;
    f.impl()->setLimits(limits);
    QObject needy;
    const auto load = [&](const char* path) {
        const qsizetype loaded = f.spy->size();
        QVERIFY(f.cache->resource(f.url(path), &needy).isNull());
        QTRY_COMPARE_WITH_TIMEOUT(f.spy->size(), loaded + 1, kLoadedMachineWaitMs);
    };
    load("/one");
    load("/two");
    // "/one" used again: "/two" is now the least recently used.
    QCOMPARE(f.cache->resource(f.url("/one"), &needy).size(), 1000);
    // The order of use is now "/two", "/one". Storing 1000 more gives 3000, over 2500, so "/two"
    // at the front goes and 2000 bytes remain.
    load("/three");
    QCOMPARE(f.cache->resource(f.url("/one"), &needy), QByteArray(1000, 'o'));
    QCOMPARE(f.cache->resource(f.url("/three"), &needy), QByteArray(1000, 't'));
    // One request for each path loaded: the repeated lookups of "/one" and "/three" came from
    // memory.
    QCOMPARE(f.server.requests().size(), 3);
    // Dropped, so asked for again.
    QVERIFY(f.cache->resource(f.url("/two"), &needy).isNull());
    QTRY_COMPARE_WITH_TIMEOUT(f.server.requests().size(), 4, kLoadedMachineWaitMs);
}

OC_TEST_GUILESS_MAIN(TestWebResourceCache)
#include "tst_WebResourceCache.moc"
