#include "LiveUpdateFixture.h"
#include "live_update/impl/LiveUpdateChecksumGetter.h"
#include "live_update/impl/LiveUpdateDownloader.h"
#include "live_update/impl/LiveUpdateInfoGetter.h"
#include "live_update/impl/Util.h"

#include "GrowthRatio.h"
#include "OcTest.h"
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace live_update_impl;

namespace tst_live_update_network {

// Keeps the order of the query and any repeated key, so comparing with a list finds a missing,
// extra or misplaced key alike.
QStringList keysOf(const RecordedRequest& request)
{
    QStringList keys;
    for (const auto& item : request.queryItems())
        keys << item.first;
    return keys;
}

// Gives the first value under the key, decoded: "acme%3Aalice" comes back as "acme:alice". A key
// that is absent gives an empty string, just as one with an empty value does.
QString valueOf(const RecordedRequest& request, const QString& key)
{
    for (const auto& item : request.queryItems()) {
        if (item.first == key)
            return QUrl::fromPercentEncoding(item.second.toUtf8());
    }
    return QString();
}

LiveUpdateInfo offerOf(const LiveUpdateStandIn& update)
{
    LiveUpdateInfo info;
    LiveUpdateInfoGetter::parse(QString::fromUtf8(update.offerText(true, false)), &info);
    return info;
}

// A disk that holds only limit bytes of any file this process writes, for
// as long as it lives: the file-size limit, with its signal ignored, so that
// a write past it fails as on a full disk.
class FullDiskAt
{
public:
    // The signal is ignored before the limit is lowered: by default SIGXFSZ ends the process, and
    // a write in between could raise it. Once it is ignored, a write past the limit just returns
    // an error.
    explicit FullDiskAt(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_before;
        // Only the soft limit changes. A process without privileges could not raise the hard limit
        // again, and the destructor would then fail to restore it.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Goes back in the opposite order: the signal gets its former handling only when the low limit
    // no longer applies.
    ~FullDiskAt()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signalBefore);
    }
    // A copy would restore the limit when it ends, while the first object still counts on it.
    FullDiskAt(const FullDiskAt&) = delete;
    FullDiskAt& operator=(const FullDiskAt&) = delete;

private:
    rlimit m_before{};
    void (*m_signalBefore)(int) = SIG_DFL;
};

} // namespace tst_live_update_network

// The position of the error flag differs between the done signals: it is argument 0 for the
// information and the download, but argument 1 for the checksum, after the number and before the
// message.
class TestLiveUpdateNetwork : public QObject
{
    Q_OBJECT

private slots:
    // Some tests below shorten the time-outs for the whole process; this puts them back before
    // each test and each row.
    void init() { Util::setTimeoutsMillis(30000, 60000); }

    // Sends four requests: the base address with and without a closing slash, each as an automatic
    // and as a manual check. Both addresses must lead to the same path, without a doubled slash.
    void theInformationRequestNamesEverythingInOrder()
    {
        using namespace tst_live_update_network;
        LiveUpdateFixture f;
        QList<int> serials;
        for (const QString& base : {f.update.baseUrl(), f.update.baseUrl() + "/"}) {
            for (bool manual : {false, true}) {
                // Created without a parent and not deleted here: a getter removes itself after
                // done, which failedInformationRequestsReportAnError checks.
                auto* getter = new LiveUpdateInfoGetter(f.config(base), manual, &f.manager, nullptr);
                QSignalSpy done(getter, &LiveUpdateInfoGetter::done);
                getter->request();
                QVERIFY(done.wait(10000));
                QCOMPARE(done.first().at(0).toBool(), false);
                const RecordedRequest request = f.update.infoRequests().last();
                QCOMPARE(request.path(), QByteArray("/operator-console-update/get-update-info"));
                QCOMPARE(keysOf(request), QStringList({"target-platform", "version", "is-manual-check", "accounts", "request-serial-id", "display-language"}));
                QCOMPARE(valueOf(request, "target-platform"), QString("win32"));
                QCOMPARE(valueOf(request, "version"), QString("7.2.6"));
                QCOMPARE(valueOf(request, "is-manual-check"), QString(manual ? "true" : "false"));
                QCOMPARE(valueOf(request, "accounts"), QString("acme:alice,bob;zeta"));
                QCOMPARE(valueOf(request, "display-language"), QString("en"));
                QCOMPARE(request.header("Connection"), QByteArray("close"));
                QCOMPARE(request.header("Pragma"), QByteArray("no-cache"));
                serials << valueOf(request, "request-serial-id").toInt();
            }
        }
        // Each request has a getter of its own, so the serial number must be counted across
        // getters, for example 5, 6, 7, 8. Only the steps are compared, as the first number
        // depends on what was asked before in this process.
        for (int i = 1; i < serials.size(); ++i)
            QCOMPARE(serials.at(i), serials.at(i - 1) + 1);
    }

    // Left as they are, "&" and "=" would split the value into further items and "#" would end the
    // query. A key added a second time is appended and does not replace the first.
    void queryValuesAreEncoded()
    {
        QUrl url("https://127.0.0.1/u");
        Util::addQueryItem("a b", "x&y=z#w", &url);
        Util::addQueryItem("a b", "2", &url);
        QCOMPARE(url.query(QUrl::FullyEncoded), QString("a%20b=x%26y%3Dz%23w&a%20b=2"));
    }

    void theReplyParses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("isCritical");
        const QString sha = QString(64, 'a');
        // Holds the required keys except IsCritical, which the rows add themselves, so that each
        // can vary the end of the reply.
        const QString base = "Version: 8.1\nFilename: setup.run\nDownloadLink: https://h:8443/x\nSize: 10\n"
                             "Checksum: -3967\nIsNotify: false\n";
        QTest::newRow("LF") << base + "IsCritical: false\n"
                            << true << false;
        // Each line feed becomes two CR LF pairs, so an empty line follows each line and is
        // accepted. A line made of blanks is not, as a later row shows. TRUE also shows that case
        // does not matter for the flags, whereas "yes" is refused.
        QTest::newRow("CR LF, blank lines, trailing end")
            << QString(base + "IsCritical: TRUE\n").replace("\n", "\r\n\r\n") << true << true;
        QTest::newRow("yes") << base + "IsCritical: yes\n"
                             << false << false;
        QTest::newRow("missing key") << QString(base).remove("IsNotify: false\n") + "IsCritical: true" << false
                                     << false;
        QTest::newRow("blank line only") << base + "IsCritical: false\n   \n"
                                         << false << false;
        QTest::newRow("line without colon") << base + "IsCritical: false\nnonsense\n"
                                            << false << false;
        // The name in this row is ..\setup.exe. A file name must not lead to another folder, and a
        // backslash separates folders on Windows.
        QTest::newRow("backslash in file name")
            << QString(base).replace("setup.run", "..\\setup.exe") + "IsCritical: false" << false << false;
        QTest::newRow("empty") << QString() << false << false;
        // The digest is given in upper case and must come back in lower case. The next row has 63
        // digits instead of 64, which refuses the whole reply rather than just dropping the
        // digest.
        QTest::newRow("sha256") << base + "IsCritical: false\nSha256: " + sha.toUpper() << true << false;
        QTest::newRow("sha256 malformed") << base + "IsCritical: false\nSha256: " + sha.left(63) << false << false;
        // The later value counts: true followed by false gives an offer that is not critical.
        QTest::newRow("key given twice") << base + "IsCritical: true\nIsCritical: false" << true << false;
    }

    void theReplyParses()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(bool, isCritical);
        LiveUpdateInfo info;
        QCOMPARE(LiveUpdateInfoGetter::parse(text, &info), ok);
        if (!ok) {
            // A refused reply must leave the caller's object at its default values, so that no
            // half-filled offer can be mistaken for a real one.
            QCOMPARE(info, LiveUpdateInfo());
            return;
        }
        QCOMPARE(info.version().toMajorMinorPatchString(), QString("8.1.0"));
        QCOMPARE(info.downloadLink(), QString("https://h:8443/x"));
        QCOMPARE(info.checksum(), qint64(-3967));
        QCOMPARE(info.isCritical(), isCritical);
        // The digest is the one optional value here: without it the reply is still accepted and
        // sha256() is empty.
        QCOMPARE(info.sha256().isEmpty(), !text.contains("Sha256"));
        if (!info.sha256().isEmpty())
            QCOMPARE(info.sha256(), QString(64, 'a'));
    }

    // Distinct keys, at 8 and at 64 KiB: each one is looked for among the
    // keys before it by a map filled one pair at a time.
    void aLongReplyParsesInLinearTime()
    {
        const QString base = "Version: 8.1\nFilename: setup.run\nDownloadLink: https://h:8443/x\nSize: 10\n"
                             "Checksum: -3967\nIsNotify: false\nIsCritical: false\n";
        // Adds whole lines until the text reaches factor * 8 KiB, so it can run over by part of a
        // line. At factor 8 that makes some 4400 different keys.
        const auto reply = [&base](int factor) {
            QString text = base;
            for (int i = 0; text.size() < factor * 8 * 1024; ++i)
                text += QStringLiteral("Key%1: value\n").arg(i);
            return text;
        };
        LiveUpdateInfo info;
        // Made certain first: a parser that refused the long reply at an early line would be fast
        // at any length, and the ratio would say nothing.
        QVERIFY(LiveUpdateInfoGetter::parse(reply(8), &info));
        QCOMPARE(info.filename(), QString("setup.run"));
        const double ratio = growth_ratio::overEightfoldInput([&](int factor) {
            LiveUpdateInfo parsed;
            LiveUpdateInfoGetter::parse(reply(factor), &parsed);
        });
        // Comparing each key with all those before it would take about 64 times as long for eight
        // times the input, well away from linear growth.
        QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
    }

    // The padding is one value within the reply. The first row leaves 1024 bytes for the other
    // lines; in the second the padding alone is as long as the cap, and the other lines carry the
    // reply past it.
    void aReplyBeyondItsCapIsAnError_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("error");
        QTest::newRow("within the cap") << int(LiveUpdateInfoGetter::maxReplyBytes) - 1024 << false;
        QTest::newRow("beyond the cap") << int(LiveUpdateInfoGetter::maxReplyBytes) << true;
        QTest::newRow("far beyond the cap") << 16 * int(LiveUpdateInfoGetter::maxReplyBytes) << true;
    }

    void aReplyBeyondItsCapIsAnError()
    {
        using namespace tst_live_update_network;
        QFETCH(int, padding);
        QFETCH(bool, error);
        LiveUpdateFixture f;
        f.update.setOfferOverrides({{"Padding", QString(padding, 'x')}});
        auto* getter = new LiveUpdateInfoGetter(f.config(), false, &f.manager, nullptr);
        QSignalSpy done(getter, &LiveUpdateInfoGetter::done);
        getter->request();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toBool(), error);
        // The parser passes over the unknown key Padding, so within the cap the whole offer still
        // arrives.
        if (!error)
            QCOMPARE(done.first().at(1).value<LiveUpdateInfo>(), offerOf(f.update));
    }

    // The answers travel through the table as int and are turned back into the enumeration in the
    // test, which spares registering it as a type for test data.
    void failedInformationRequestsReportAnError_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("http error") << int(LiveUpdateStandIn::InfoAnswer::HttpError);
        QTest::newRow("empty body") << int(LiveUpdateStandIn::InfoAnswer::EmptyBody);
        QTest::newRow("unparsable") << int(LiveUpdateStandIn::InfoAnswer::Unparsable);
        QTest::newRow("no answer, timed out") << int(LiveUpdateStandIn::InfoAnswer::NoAnswer);
    }

    void failedInformationRequestsReportAnError()
    {
        QFETCH(int, answer);
        Util::setTimeoutsMillis(300, 300);
        LiveUpdateFixture f;
        f.update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer(answer));
        auto* getter = new LiveUpdateInfoGetter(f.config(), false, &f.manager, nullptr);
        QPointer<LiveUpdateInfoGetter> alive(getter);
        QSignalSpy done(getter, &LiveUpdateInfoGetter::done);
        getter->request();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toBool(), true);
        // The getter goes on a later turn of the event loop, so this waits. One that stayed alive
        // would keep the pointer set and fail here.
        QTRY_VERIFY(alive.isNull());
    }

    void onlyHttpsIsAsked()
    {
        LiveUpdateFixture f;
        QString plain = f.update.baseUrl();
        plain.replace("https://", "http://");
        auto* getter = new LiveUpdateInfoGetter(f.config(plain), false, &f.manager, nullptr);
        QSignalSpy done(getter, &LiveUpdateInfoGetter::done);
        getter->request();
        // wait() counts only signals that arrive while it runs. The done of a request that was
        // never sent must therefore come from the event loop and not from within request(), so
        // callers can rely on one order of events.
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().at(0).toBool(), true);
        QVERIFY(f.server.plainHttpRequests().isEmpty());
        QVERIFY(f.update.infoRequests().isEmpty());
    }

    // Failed rows expect 0 together with the error flag. As 0 can also be a real checksum, the
    // flag has to be looked at before the number.
    void theChecksumIsANumberOrAnError_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("checksum");
        QTest::addColumn<bool>("error");
        QTest::newRow("blanks around") << QByteArray("  -3967 \r\n") << qint64(-3967) << false;
        QTest::newRow("blank body") << QByteArray(" ") << qint64(0) << true;
        QTest::newRow("not a number") << QByteArray("12ab") << qint64(0) << true;
        QTest::newRow("long text within the cap") << QByteArray(200, 'x') << qint64(0) << true;
        QTest::newRow("digits beyond the cap")
            << QByteArray(LiveUpdateChecksumGetter::maxReplyBytes + 1, '1') << qint64(0) << true;
        // Far beyond the cap, so the getter has to report an error instead of collecting or
        // quoting the whole reply.
        QTest::newRow("four mebibytes") << QByteArray(4 * 1024 * 1024, 'x') << qint64(0) << true;
    }

    void theChecksumIsANumberOrAnError()
    {
        using namespace tst_live_update_network;
        QFETCH(QByteArray, body);
        QFETCH(qint64, checksum);
        QFETCH(bool, error);
        LiveUpdateFixture f;
        f.update.setChecksumBody(body);
        auto* getter = new LiveUpdateChecksumGetter(f.config(), 4096, &f.manager, nullptr);
        QSignalSpy done(getter, &LiveUpdateChecksumGetter::done);
        getter->request();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().at(0).toLongLong(), checksum);
        QCOMPARE(done.first().at(1).toBool(), error);
        // The message, for the log and the dialog, quotes no more than the
        // start of a reply.
        const QString message = done.first().at(2).toString();
        QVERIFY2(message.size() <= 128, qPrintable(message.left(200)));
        // The rows made of x check both sides: the 200 characters fit within the cap and are
        // quoted by their start and "...", while the 4 MiB reply exceeds it and must not be quoted
        // in this way.
        if (body.startsWith("xxx"))
            QVERIFY(message.contains(QString(LiveUpdateChecksumGetter::quotedReplyLength, 'x') + "...\"") == (body.size() <= LiveUpdateChecksumGetter::maxReplyBytes));
        // The offset is the 4096 handed to the getter, the number of bytes the checksum is to
        // cover.
        QCOMPARE(valueOf(f.update.checksumRequests().last(), "offset"), QString("4096"));
        QCOMPARE(keysOf(f.update.checksumRequests().last()), QStringList({"target-platform", "offset"}));
    }

    void aDownloadStartsFreshOrResumes_data()
    {
        QTest::addColumn<int>("present");
        QTest::newRow("fresh") << 0;
        QTest::newRow("resumed") << 4096;
    }

    void aDownloadStartsFreshOrResumes()
    {
        using namespace tst_live_update_network;
        QFETCH(int, present);
        LiveUpdateFixture f;
        QByteArray bytes(100000, Qt::Uninitialized);
        // Gives a pattern in which misplaced bytes show: byte 0 is 0, while byte 4096 is 28672 +
        // 315 = 28987, or 59 after the cut to 8 bits. A resumed download that was served from the
        // beginning would put 0 where 59 belongs.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 13);
        f.update.setSetupFile(bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("setup.run");
        // The file holds the true first bytes of the setup file, and its size, 4096, must become
        // the offset asked for. The block closes it before the downloader looks at it.
        if (present) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes.left(present));
        }
        LiveUpdateDownloader downloader(f.config(), offerOf(f.update), path, &f.manager, nullptr);
        QStringList messages;
        QList<int> percents;
        connect(&downloader, &LiveUpdateDownloader::stateChanged, this, [&] {
            messages << downloader.downloadStateMessage();
            percents << downloader.progressPercent();
        });
        QSignalSpy done(&downloader, &LiveUpdateDownloader::done);
        downloader.start();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().at(0).toBool(), false);
        QCOMPARE(valueOf(f.update.downloadRequests().last(), "offset"), QString::number(present));
        // Asked for as it is: its bytes on the wire are the ones counted.
        QCOMPARE(f.update.downloadRequests().last().header("Accept-Encoding"), QByteArray("identity"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QVERIFY(messages.at(0).startsWith("Starting download of \"operator-console-setup.run\"  setup file"));
        QVERIFY(messages.at(1).startsWith("Opening \""));
        // The state changes a third time after the file is opened. A resumed download then names
        // its offset; a fresh one shows its starting message again.
        QCOMPARE(messages.at(2), present ? QString("Start downloading of \"operator-console-setup.run\" from "
                                                   "\"4096\" offset...")
                                         : messages.at(0));
        QVERIFY(messages.contains("Download complete. Verifying checksum..."));
        QVERIFY(percents.contains(100));
        QVERIFY(!downloader.hasError());
    }

    // The second column is how many bytes of the setup file must remain. Bytes sent beyond the
    // announced 10000 are cut off, and a page of an error answer adds none, as a later attempt
    // would resume behind them. The pages without end check that the download gives up by itself.
    void brokenDownloadsKeepOnlyTheSetupFilesBytes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("kept");
        QTest::newRow("dropped after 3000 bytes") << int(LiveUpdateStandIn::DownloadAnswer::DropAfterBytes) << 3000;
        QTest::newRow("more than announced") << int(LiveUpdateStandIn::DownloadAnswer::MoreThanAnnounced) << 10000;
        QTest::newRow("error page") << int(LiveUpdateStandIn::DownloadAnswer::ErrorPage) << 0;
        QTest::newRow("error page without end") << int(LiveUpdateStandIn::DownloadAnswer::EndlessErrorPage) << 0;
        QTest::newRow("compressed error page without end")
            << int(LiveUpdateStandIn::DownloadAnswer::EndlessCompressedErrorPage) << 0;
        QTest::newRow("redirect to http") << int(LiveUpdateStandIn::DownloadAnswer::RedirectToPlainHttp) << 0;
        QTest::newRow("no data, timed out") << int(LiveUpdateStandIn::DownloadAnswer::NoAnswer) << 0;
    }

    void brokenDownloadsKeepOnlyTheSetupFilesBytes()
    {
        using namespace tst_live_update_network;
        QFETCH(int, answer);
        QFETCH(int, kept);
        // Only the silent server is waited out; on a busy machine a short
        // time-out would cut the others before their first bytes.
        const bool silent = answer == int(LiveUpdateStandIn::DownloadAnswer::NoAnswer);
        // The first value is for the information and checksum requests, which this test does not
        // send; the download follows the second.
        Util::setTimeoutsMillis(300, silent ? 300 : 10000);
        LiveUpdateFixture f;
        const QByteArray bytes(10000, 'b');
        f.update.setSetupFile(bytes);
        f.update.setDownloadAnswer(LiveUpdateStandIn::DownloadAnswer(answer), 3000);
        QTemporaryDir dir;
        const QString path = dir.filePath("setup.run");
        LiveUpdateDownloader downloader(f.config(), offerOf(f.update), path, &f.manager, nullptr);
        QSignalSpy done(&downloader, &LiveUpdateDownloader::done);
        downloader.start();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().at(0).toBool(), true);
        QVERIFY(downloader.hasError());
        QFile file(path);
        // The file must open even in the rows that keep 0 bytes, because the downloader creates it
        // before it sends its request.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes.left(kept));
        // Matters for the redirect row: the plain http address must not even be asked.
        QVERIFY(f.server.plainHttpRequests().isEmpty());
    }

    // The disk fills during the download: the write failure is told as such,
    // not as a network error, and the download is abandoned without done.
    void aFullDiskIsToldAsAWriteFailure_data()
    {
        QTest::addColumn<int>("room");
        QTest::newRow("full from the start") << 0;
        QTest::newRow("full after 3000 bytes") << 3000;
    }

    // The setup file's 10000 bytes exceed the room in both rows, so a write is bound to fail. The
    // error is waited for through hasError(), as no done will come.
    void aFullDiskIsToldAsAWriteFailure()
    {
        using namespace tst_live_update_network;
        QFETCH(int, room);
        LiveUpdateFixture f;
        f.update.setSetupFile(QByteArray(10000, 'b'));
        QTemporaryDir dir;
        const QString path = dir.filePath("setup.run");
        LiveUpdateDownloader downloader(f.config(), offerOf(f.update), path, &f.manager, nullptr);
        QStringList messages;
        connect(&downloader, &LiveUpdateDownloader::stateChanged, this,
                [&] { messages << downloader.downloadStateMessage(); });
        QSignalSpy done(&downloader, &LiveUpdateDownloader::done);
        {
            // In force only within this block, since the limit applies to whatever the process
            // writes. Its end lifts the limit before the results are compared.
            FullDiskAt full(room);
            downloader.start();
            QTRY_VERIFY_WITH_TIMEOUT(downloader.hasError(), 10000);
        }
        QCOMPARE(messages.last(), QStringLiteral("Cannot write data into the file \"%1\".").arg(path));
        QVERIFY(!messages.contains(QStringLiteral("Network or other error encountered during download.")));
        QCOMPARE(done.size(), 0);
        // At most the room, not exactly that much: how a write that fits only in part ends is left
        // open.
        QVERIFY(QFileInfo(path).size() <= room);
    }

    // The folders no/such do not exist, and the downloader does not make them. The failure is
    // known when start() returns, and the object then removes itself later without done. Whoever
    // starts a download must therefore look at hasError() too, and not wait for done alone.
    void anUnopenableFileIsReportedWithoutDone()
    {
        using namespace tst_live_update_network;
        LiveUpdateFixture f;
        QTemporaryDir dir;
        // Made with new because it deletes itself after the failure. That happens on a later turn
        // of the event loop, so its state can still be read right after start().
        auto* downloader =
            new LiveUpdateDownloader(f.config(), offerOf(f.update), dir.filePath("no/such/setup.run"), &f.manager, nullptr);
        QPointer<LiveUpdateDownloader> alive(downloader);
        QSignalSpy done(downloader, &LiveUpdateDownloader::done);
        downloader->start();
        QVERIFY(downloader->hasError());
        QVERIFY(downloader->downloadStateMessage().startsWith("Cannot open file"));
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(done.size(), 0);
        QVERIFY(f.update.downloadRequests().isEmpty());
    }
};

OC_TEST_MAIN(TestLiveUpdateNetwork)
#include "tst_LiveUpdateNetwork.moc"
