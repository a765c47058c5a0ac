/*
 * Checks the parts of the network core that shape outgoing requests and remember incoming frames,
 * by comparing their results with literal values. The URL tests build a web server configuration
 * with four endpoints through the helper functions, hand it to RequestTemplates and read back URL,
 * headers and peer name of the resulting requests. The received-id tests fill the fixed-size ring
 * past its capacity and look at which ids it still knows. The last test matches generated
 * connection ids against patterns, since part of each id is random. No request is sent, so the
 * tests need no server.
 */
#include "MessageCapture.h"
#include "ProcessorTime.h"

#include "network_core/impl/ConnectionIdGenerator.h"
#include "network_core/impl/ReceivedDataFrameIds.h"
#include "network_core/impl/RequestTemplates.h"
#include "network_events/NetworkNeeds.h"

#include "OcTest.h"
#include <QRegularExpression>
#include <QTest>

using namespace network_core_impl;

namespace tst_request_templates_cpp {

// Stands in for the application with fixed answers, so that the version and platform parts of a
// connection id are known beforehand.
class FakeNetworkNeeds : public NetworkNeeds
{
public:
    // Public so that a test can change it between two calls; connectionId() does so to see how a
    // hyphen is handled.
    QString platform = QStringLiteral("win32");

    QString accountName() override { return QStringLiteral("acme"); }
    bool hasValidLoginInfo() override { return true; }
    Version applicationVersion() override { return Version(1, 2, 3, 4); }
    QString platformName() override { return platform; }
};

// Takes ssl before the two optional strings, while the NetworkProfileUrlConfig constructor takes
// it last. Calls can thus leave out host header and prefix, but the two argument orders must not
// be mixed up.
NetworkProfileUrlConfig urlConfig(const QString& address, int port, bool ssl, const QString& hostHeader = QString(),
                                  const QString& prefix = QString())
{
    return NetworkProfileUrlConfig(address, port, hostHeader, prefix, ssl);
}

// Distinct addresses per endpoint show which one a template took.
ChatWebConfig chatWeb(const NetworkProfileUrlConfig& httpsCmd)
{
    // The order is plain command, plain stream, TLS command, TLS stream. Host and address are the
    // same throughout, so only port and prefix (hc, hj, sj) tell the endpoints apart in a URL.
    return ChatWebConfig(QStringLiteral("web1"), 1, 1, urlConfig("127.0.0.1", 80, false, "", "/hc"),
                         urlConfig("127.0.0.1", 8080, false, "", "/hj"), httpsCmd,
                         urlConfig("127.0.0.1", 443, true, "", "/sj"));
}

} // namespace tst_request_templates_cpp

// Qt Test runs the private slots as tests and takes the rows of a test from the slot of the same
// name with _data added, so both names must change together.
class tst_RequestTemplates : public QObject
{
    Q_OBJECT

private slots:
    void urls_data();
    void urls();
    void portsAndScheme_data();
    void portsAndScheme();
    void accountNameIsOnePathSegment_data();
    void accountNameIsOnePathSegment();
    void headers();
    void streamHasAPeerNameOfItsOwn_data();
    void streamHasAPeerNameOfItsOwn();
    void nullChatWeb();
    void receivedIdRing();
    void receivedIdZeroIsNotPreset();
    void receivedIdTwiceInTheRing();
    void receivedIdLookupDoesNotScanTheRing();
    void connectionId();
};

void tst_RequestTemplates::urls_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<QString>("stream");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("poll");
    QTest::addColumn<QString>("upload");
    // Only the stream uses the stream endpoint; command, poll and upload share the command
    // endpoint. The upload route has no account or operator segment. Port 80 does not show up in
    // the URL, while 8080 does.
    QTest::newRow("http set") << false << "http://127.0.0.1:8080/hj/jsstream/acme/operator"
                              << "http://127.0.0.1/hc/command/acme/operator"
                              << "http://127.0.0.1/hc/poll/acme/operator"
                              << "http://127.0.0.1/hc/file-transfer/upload";
    QTest::newRow("https set") << true << "https://127.0.0.1/sj/jsstream/acme/operator"
                               << "https://127.0.0.1:8443/sc/command/acme/operator"
                               << "https://127.0.0.1:8443/sc/poll/acme/operator"
                               << "https://127.0.0.1:8443/sc/file-transfer/upload";
}

void tst_RequestTemplates::urls()
{
    using namespace tst_request_templates_cpp;
    QFETCH(bool, https);
    QFETCH(QString, stream);
    QFETCH(QString, command);
    QFETCH(QString, poll);
    QFETCH(QString, upload);
    // The last argument picks the endpoint pair: with false this TLS command endpoint is ignored
    // and the plain ones from chatWeb() are used.
    const RequestTemplates templates(chatWeb(urlConfig("127.0.0.1", 8443, true, "", "/sc")), "acme", https);
    QCOMPARE(templates.jsStreamRequestTemplate().url().toString(), stream);
    QCOMPARE(templates.commandRequestTemplate().url().toString(), command);
    QCOMPARE(templates.pollRequestTemplate().url().toString(), poll);
    QCOMPARE(templates.fileTransferRequestTemplate().url().toString(), upload);
}

void tst_RequestTemplates::portsAndScheme_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("ssl");
    QTest::addColumn<QString>("url");
    // A port is written only if it is not the default of the scheme: 443 vanishes behind https,
    // 8443 stays. The last row shows that this follows the scheme and not the number, as 443 stays
    // behind http.
    QTest::newRow("https default port") << 443 << true << "https://127.0.0.1/command/acme/operator";
    QTest::newRow("https other port") << 8443 << true << "https://127.0.0.1:8443/command/acme/operator";
    QTest::newRow("http default port") << 80 << false << "http://127.0.0.1/command/acme/operator";
    QTest::newRow("http other port") << 8080 << false << "http://127.0.0.1:8080/command/acme/operator";
    // The endpoint's own flag decides the scheme, not the URL set it was chosen from.
    QTest::newRow("https set endpoint without TLS") << 443 << false << "http://127.0.0.1:443/command/acme/operator";
}

void tst_RequestTemplates::portsAndScheme()
{
    using namespace tst_request_templates_cpp;
    QFETCH(int, port);
    QFETCH(bool, ssl);
    QFETCH(QString, url);
    // With true the endpoint under test is the one in use, even in the rows where its own ssl flag
    // is false.
    const RequestTemplates templates(chatWeb(urlConfig("127.0.0.1", port, ssl)), "acme", true);
    QCOMPARE(templates.commandRequestTemplate().url().toString(), url);
}

void tst_RequestTemplates::accountNameIsOnePathSegment_data()
{
    QTest::addColumn<QString>("accountName");
    QTest::addColumn<QString>("segment");
    QTest::newRow("question mark") << "a?b"
                                   << "a%3Fb";
    QTest::newRow("hash") << "a#b"
                          << "a%23b";
    // Encoding the slashes keeps the two dots inside one segment; with plain slashes, path
    // normalisation could turn the route into one for another account.
    QTest::newRow("path walk") << "a/../admin"
                               << "a%2F..%2Fadmin";
    // The percent sign is encoded itself, giving %25 followed by 2F. Left alone, the name would
    // decode to a/b on the server and no longer be the name that was given.
    QTest::newRow("percent escape") << "a%2Fb"
                                    << "a%252Fb";
    QTest::newRow("blank") << "acme co"
                           << "acme%20co";
}

// Whatever the account name holds, it stays one segment of each route: no
// query, no fragment, no other path.
void tst_RequestTemplates::accountNameIsOnePathSegment()
{
    using namespace tst_request_templates_cpp;
    QFETCH(QString, accountName);
    QFETCH(QString, segment);
    const RequestTemplates templates(chatWeb(urlConfig("127.0.0.1", 443, true)), accountName, true);
    const QList<QPair<QString, QUrl>> routes{{"jsstream", templates.jsStreamRequestTemplate().url()},
                                             {"command", templates.commandRequestTemplate().url()},
                                             {"poll", templates.pollRequestTemplate().url()}};
    for (const auto& route : routes) {
        const QUrl& url = route.second;
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
        // The encoded form is compared because toString() decodes some escapes for display, such
        // as %20 to a blank, and would hide the difference. Only the stream has a prefix here,
        // since the command endpoint was built without one.
        QCOMPARE(QString::fromLatin1(url.toEncoded()),
                 "https://127.0.0.1" + QString(route.first == "jsstream" ? "/sj" : "") + "/" + route.first + "/"
                     + segment + "/operator");
    }
}

void tst_RequestTemplates::headers()
{
    using namespace tst_request_templates_cpp;
    const RequestTemplates withHost(chatWeb(urlConfig("127.0.0.1", 443, true, "chat.example.test")), "acme", true);
    const QNetworkRequest request = withHost.commandRequestTemplate();
    // The whole list is compared, so an added, missing or reordered header fails the test, not
    // just a wrong value.
    QCOMPARE(request.rawHeaderList(),
             (QList<QByteArray>{"Connection", "Pragma", "Cache-Control", "Host"}));
    QCOMPARE(request.rawHeader("Connection"), QByteArray("close"));
    QCOMPARE(request.rawHeader("Pragma"), QByteArray("no-cache"));
    QCOMPARE(request.rawHeader("Cache-Control"), QByteArray("no-cache"));
    QCOMPARE(request.rawHeader("Host"), QByteArray("chat.example.test"));

    // With no host header configured none is set on the request, which leaves it to Qt to derive
    // one from the URL.
    const RequestTemplates withoutHost(chatWeb(urlConfig("127.0.0.1", 443, true)), "acme", true);
    QVERIFY(!withoutHost.commandRequestTemplate().hasRawHeader("Host"));
}

void tst_RequestTemplates::streamHasAPeerNameOfItsOwn_data()
{
    using namespace tst_request_templates_cpp;
    QTest::addColumn<NetworkProfileUrlConfig>("endpoint");
    QTest::addColumn<QString>("commandPeerName");
    QTest::addColumn<QString>("streamPeerName");
    // An address has no letters whose case could change, but the stream name still differs from
    // the command's, which is left empty.
    QTest::newRow("address") << urlConfig("127.0.0.1", 443, true) << ""
                             << "127.0.0.1";
    // Host names compare without regard to case, so the upper-case form matches the same
    // certificate and yet is a different string for telling connections apart.
    QTest::newRow("host name") << urlConfig("chat.example.test", 8443, true) << ""
                               << "CHAT.EXAMPLE.TEST";
    // A configured host header takes the place of the address as peer name, without its port:
    // chat.example.test:8443 becomes chat.example.test.
    QTest::newRow("host header") << urlConfig("127.0.0.1", 443, true, "chat.example.test:8443")
                                 << "chat.example.test"
                                 << "CHAT.EXAMPLE.TEST";
    QTest::newRow("without TLS") << urlConfig("chat.example.test", 80, false) << ""
                                 << "";
}

// The stream gets a connection of its own (Qt tells connections to one server
// apart by the peer name), checked against the same name as the commands'.
void tst_RequestTemplates::streamHasAPeerNameOfItsOwn()
{
    QFETCH(NetworkProfileUrlConfig, endpoint);
    QFETCH(QString, commandPeerName);
    QFETCH(QString, streamPeerName);
    // One endpoint fills all four places, so stream and command requests can differ only in what
    // the templates add for the stream.
    const ChatWebConfig web(QStringLiteral("web1"), 1, 1, endpoint, endpoint, endpoint, endpoint);
    const RequestTemplates templates(web, "acme", endpoint.isSslSecured());
    const QNetworkRequest command = templates.commandRequestTemplate();
    const QNetworkRequest stream = templates.jsStreamRequestTemplate();
    QCOMPARE(command.peerVerifyName(), commandPeerName);
    QCOMPARE(stream.peerVerifyName(), streamPeerName);
    QCOMPARE(stream.url().host(), command.url().host());
    QCOMPARE(stream.rawHeader("Host"), command.rawHeader("Host"));
}

void tst_RequestTemplates::nullChatWeb()
{
    // Must exist before the templates are built, so that messages from the constructor are counted
    // as well as those from the calls.
    MessageCapture log;
    const RequestTemplates templates(ChatWebConfig(), "acme", true);
    QVERIFY(templates.jsStreamRequestTemplate().url().isEmpty());
    QVERIFY(templates.pollRequestTemplate().url().isEmpty());
    QVERIFY(templates.pollRequestTemplate().rawHeaderList().isEmpty());
    QCOMPARE(log.count(QtCriticalMsg), 3);
    QVERIFY(log.texts().contains(QStringLiteral("m_chatWebConfig.isEmpty()")));
    QVERIFY(log.texts().contains(QStringLiteral("chatWebConfig.isEmpty()")));
}

// Ids 1 to capacity fill the ring exactly, so the first is still known. One more id pushes out the
// oldest, 1, and nothing else: 2 stays.
void tst_RequestTemplates::receivedIdRing()
{
    ReceivedDataFrameIds ids;
    for (qint64 id = 1; id <= ReceivedDataFrameIds::capacity; ++id)
        ids.add(id);
    QVERIFY(ids.contains(1));
    QVERIFY(ids.contains(ReceivedDataFrameIds::capacity));
    ids.add(ReceivedDataFrameIds::capacity + 1);
    QVERIFY(!ids.contains(1));
    QVERIFY(ids.contains(2));
    QVERIFY(ids.contains(ReceivedDataFrameIds::capacity + 1));
    ids.clear();
    QVERIFY(!ids.contains(2));
}

// Zero is what an untouched slot would plausibly hold, so an unused slot must not count as a
// received id 0. Only add(0) makes it known, and clear() makes it unknown again.
void tst_RequestTemplates::receivedIdZeroIsNotPreset()
{
    ReceivedDataFrameIds ids;
    QVERIFY(!ids.contains(0));
    ids.add(5);
    QVERIFY(!ids.contains(0));
    ids.add(0);
    QVERIFY(ids.contains(0));
    ids.clear();
    QVERIFY(!ids.contains(0));
}

void tst_RequestTemplates::receivedIdTwiceInTheRing()
{
    // A frame the server sends again after its id left the ring is taken
    // again and is then in the ring twice; it is known until both go.
    ReceivedDataFrameIds ids;
    ids.add(7);
    // With the first 7 in slot 0, these capacity - 2 ids take the slots up to the last but one,
    // and the second 7 fills the last. They start at 100 so that none of them is 7, 1 or 2.
    for (qint64 id = 100; id < 100 + ReceivedDataFrameIds::capacity - 2; ++id)
        ids.add(id);
    ids.add(7);
    QVERIFY(ids.contains(7));
    ids.add(1); // overwrites the first 7
    QVERIFY(ids.contains(7));
    for (int i = 0; i < ReceivedDataFrameIds::capacity - 2; ++i)
        ids.add(2); // overwrites everything but the second 7 and the 1
    QVERIFY(ids.contains(7));
    QVERIFY(ids.contains(1));
    // The write position has come round to the last slot. The 1 in slot 0 is now the oldest entry
    // and stays known.
    ids.add(2); // overwrites the second 7
    QVERIFY(!ids.contains(7));
    QVERIFY(ids.contains(1));
}

void tst_RequestTemplates::receivedIdLookupDoesNotScanTheRing()
{
    // Every received frame is looked up: a full ring used to be searched
    // slot by slot (seconds for this many look-ups), an index answers at
    // once. Counted in processor time, so that a busy machine's other
    // programs do not count.
    ReceivedDataFrameIds ids;
    // Spacing the ids by 1000 makes nearly all look-ups below miss, which is the costliest case
    // for a search that goes slot by slot.
    for (qint64 id = 1; id <= ReceivedDataFrameIds::capacity; ++id)
        ids.add(id * 1000);
    const qint64 started = threadProcessorNanoseconds();
    int found = 0;
    for (qint64 id = 0; id < 4000000; ++id)
        found += ids.contains(id) ? 1 : 0;
    const qint64 usedMs = (threadProcessorNanoseconds() - started) / 1'000'000;
    // The hits are 1000, 2000 and so on up to 3999000. Zero was not added and 4000000 is past the
    // loop's end; the number holds only while the capacity is at least 3999.
    QCOMPARE(found, 3999);
    QVERIFY2(usedMs < 2000, qPrintable(QString::number(usedMs) + " ms"));
}

void tst_RequestTemplates::connectionId()
{
    using namespace tst_request_templates_cpp;
    FakeNetworkNeeds needs;
    const QRegularExpression pattern(QStringLiteral("^1\\.2\\.3_main_([A-Z]{8})_WIN32$"));
    const QString first = ConnectionIdGenerator::generateConnectionId(&needs, "main");
    const QString second = ConnectionIdGenerator::generateConnectionId(&needs, "main");
    QVERIFY2(pattern.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(pattern.match(second).hasMatch(), qPrintable(second));
    QVERIFY(pattern.match(first).captured(1) != pattern.match(second).captured(1));

    needs.platform = QStringLiteral("win-x64");
    QVERIFY(ConnectionIdGenerator::generateConnectionId(&needs, "main").endsWith(QStringLiteral("_WIN_X64")));

    MessageCapture log;
    // An empty instance id is reported but still yields a usable id: eight random letters take its
    // place, so the pattern has two such groups.
    const QString withoutInstance = ConnectionIdGenerator::generateConnectionId(&needs, QString());
    QVERIFY(QRegularExpression(QStringLiteral("^1\\.2\\.3_[A-Z]{8}_[A-Z]{8}_WIN_X64$")).match(withoutInstance).hasMatch());
    QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("BUG: Empty networkInstanceId")));

    const QString letters = ConnectionIdGenerator::generateRandomLetters(40);
    QCOMPARE(letters.size(), 40);
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]+$")).match(letters).hasMatch());
}

// The moc include after this line is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
OC_TEST_GUILESS_MAIN(tst_RequestTemplates)
#include "tst_RequestTemplates.moc"
