#include "network_webapi/AccessRestrictionsWebApi.h"
#include "network_webapi/CannedResponsesWebApi.h"
#include "network_webapi/WebApiResponseJob.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "stand_in/TlsStandIn.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using Items = QList<QPair<QString, QString>>;

class tst_WebApi : public QObject
{
    Q_OBJECT
private:
    // Runs one job to its end and returns the request the stand-in received.
    RecordedRequest run(WebApiResponseJob *job)
    {
        // The job reports its end from the event loop, which first turns in wait(), so a spy made
        // here does not miss the signal.
        QSignalSpy spy(job, &WebApiResponseJob::finished);
        // A job that does not end within ten seconds yields an empty request, and the caller's
        // comparisons then fail instead of the test hanging.
        if (!spy.wait(10000))
            return {};
        // The first recorded request is taken, so a test that uses the result should start just
        // one.
        return m_server->requests().value(0);
    }

    static QStringList keys(const Items &items)
    {
        QStringList result;
        for (const auto &item : items)
            result << item.first;
        return result;
    }

    // The first item with the key wins. A missing key gives a null string, which compares equal to
    // an empty one, so it takes a check of keys() to tell the two apart.
    static QString value(const Items &items, const QString &key)
    {
        for (const auto &item : items) {
            if (item.first == key)
                return item.second;
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        m_server = startWebApiStandIn(this);
        // When initTestCase() fails, Qt Test skips the test functions, so none of them runs with a
        // null server.
        QVERIFY(m_server);
    }

    // Qt Test calls this before each test function and each data row, so a handler or a default
    // response set by one row does not reach the next.
    void init()
    {
        m_server->setHandler(nullptr);
        resetWebApiStandIn(m_server);
    }

    void addCannedResponseSendsTheForm()
    {
        // The blank in the company login, the capitals in the operator login and the umlauts in
        // the password show the path encoding, the lower-casing and the UTF-8 step of the hash.
        CannedResponsesWebApi api("Acme Co", "John.Doe", "pässwörd");
        WebApiResponseJob *job = api.addCannedResponse("Hi & bye", "Hello 100% + \"quoted\"\nline");
        const RecordedRequest request = run(job);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path(),
                 QByteArray("/api/account/v1/companies/Acme%20Co/operators/john.doe/operator-canned-responses"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        const Items items = request.formItems();
        // The order counts here: post() puts the three login items first and appends the caller's
        // items as they were given.
        QCOMPARE(keys(items), (QStringList{"companyLogin", "operatorLogin", "operatorPasswordMd5Hash", "params", "human-readable-json", "method"}));
        QCOMPARE(value(items, "companyLogin"), QString("Acme Co"));
        QCOMPARE(value(items, "operatorLogin"), QString("john.doe"));
        QCOMPARE(value(items, "operatorPasswordMd5Hash"),
                 QString::fromLatin1(QCryptographicHash::hash(QString("pässwörd").toUtf8(), QCryptographicHash::Md5)
                                         .toHex()));
        QCOMPARE(value(items, "human-readable-json"), QString("false"));
        QCOMPARE(value(items, "method"), QString("post"));
        // The text is parsed again instead of compared literally, so the quotes and the line break
        // have to survive both the JSON and the form encoding.
        const QString params = value(items, "params");
        QVERIFY(params.contains('\n')); // indented, one member per line
        const QJsonObject object = QJsonDocument::fromJson(params.toUtf8()).object();
        QCOMPARE(object.value("cannedResponseTitle").toString(), QString("Hi & bye"));
        QCOMPARE(object.value("cannedResponseText").toString(), QString("Hello 100% + \"quoted\"\nline"));
        // Blanks travel as %20, plus signs as %2B.
        QVERIFY(request.body.contains("Acme%20Co"));
        QVERIFY(!request.body.contains('+'));
        QVERIFY(!request.body.contains(' '));
        QVERIFY(job->isFinished());
        QCOMPARE(job->error(), QNetworkReply::NoError);
        QVERIFY(job->errorString().isEmpty());
    }

    // A form decoder reads a bare "+" as a blank, a plain percent decoder as
    // a plus sign; an escape in the text is text. Every value must read as
    // it was typed to both.
    void formValuesReadAsTypedByEitherDecoder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plus signs") << "C++ tips";
        // Sent as "%2541", this reads "%41" after one decoding. Left unescaped it would arrive as
        // "A".
        QTest::newRow("escape of a letter") << "%41";
        QTest::newRow("escape of a percent sign") << "%25";
        QTest::newRow("all together") << "1+1 = 2 & %41%25+";
    }

    void formValuesReadAsTypedByEitherDecoder()
    {
        QFETCH(QString, text);
        // The text serves as company login and as response text, so it is tried both as a plain
        // form value and inside the JSON of "params".
        CannedResponsesWebApi api(text, "op", "pw");
        const RecordedRequest request = run(api.addCannedResponse("title", text));
        // The raw body is decoded by hand, once as a plain percent decoder would do it and once as
        // a form decoder would.
        for (const bool plusIsBlank : {false, true}) {
            Items items;
            // Splitting before decoding works because "&" and "=" inside a value travel as "%26"
            // and "%3D"; those left in the body are separators.
            for (const QByteArray &pair : request.body.split('&')) {
                QByteArray field = pair;
                // This has to come before the percent decoding. Afterwards a plus sign decoded
                // from "%2B" would be turned into a blank as well.
                if (plusIsBlank)
                    field.replace('+', ' ');
                const qsizetype equals = field.indexOf('=');
                items.append({QUrl::fromPercentEncoding(field.first(equals)), QUrl::fromPercentEncoding(field.sliced(equals + 1))});
            }
            QCOMPARE(value(items, "companyLogin"), text);
            const QJsonObject params = QJsonDocument::fromJson(value(items, "params").toUtf8()).object();
            QCOMPARE(params.value("cannedResponseText").toString(), text);
        }
    }

    // Each row names an operation, then the encoded path, the form keys in order and the compact
    // JSON expected in "params". An empty JSON text marks an operation that sends no such item.
    void operations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("params");
        const QStringList auth{"companyLogin", "operatorLogin", "operatorPasswordMd5Hash"};
        // The id hash "a/b?c#d" has to arrive as one path segment. Unescaped, the slash would
        // start another segment, the "?" a query and the "#" a fragment. The JSON members stand in
        // key order, so the text comes before the title.
        QTest::newRow("update canned response")
            << "update" << QByteArray("/api/account/v1/companies/acme/operators/op/operator-canned-responses/a%2Fb%3Fc%23d")
            << auth + QStringList{"companyCannedResponseIdHash", "method", "params"}
            << "{\"cannedResponseText\":\"T\",\"cannedResponseTitle\":\"t\"}";
        QTest::newRow("delete canned response")
            << "delete" << QByteArray("/api/account/v1/companies/acme/operators/op/operator-canned-responses/a%2Fb%3Fc%23d")
            << auth + QStringList{"companyCannedResponseIdHash", "method"} << "";
        QTest::newRow("add blocked address")
            << "block" << QByteArray("/api/account/v1/companies/acme/operators/op/access-restrictions/messenger/ip-addresses")
            << auth + QStringList{"params", "human-readable-json", "method"}
            << "{\"description\":\"spam\",\"ipAddress\":\"10.1.2.3\"}";
        QTest::newRow("delete blocked address")
            << "unblock" << QByteArray("/api/account/v1/companies/acme/operators/op/access-restrictions/messenger/ip-addresses")
            << auth + QStringList{"params", "method"} << "{\"ipAddress\":\"10.1.2.3\"}";
    }

    void operations()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, path);
        QFETCH(QStringList, keys);
        QFETCH(QString, params);
        // The login is given in capitals while the rows expect "op" in the path.
        CannedResponsesWebApi canned("acme", "OP", "pw");
        AccessRestrictionsWebApi restrictions("acme", "OP", "pw");
        WebApiResponseJob *job = nullptr;
        QString method;
        if (operation == "update") {
            job = canned.updateCannedResponse("a/b?c#d", "t", "T");
            method = "put";
        } else if (operation == "delete") {
            job = canned.deleteCannedResponse("a/b?c#d");
            method = "delete";
        } else if (operation == "block") {
            job = restrictions.addIpAddress("10.1.2.3", "spam");
            method = "post";
        } else {
            job = restrictions.deleteIpAddress("10.1.2.3");
            method = "delete";
        }
        const RecordedRequest request = run(job);
        QCOMPARE(request.path(), path);
        const Items items = request.formItems();
        // The class name is needed because the fetched variable keys hides the function of the
        // same name.
        QCOMPARE(tst_WebApi::keys(items), keys);
        QCOMPARE(value(items, "method"), method);
        // In the form the id hash decodes to its original text, unlike in the path, where the
        // comparison is made on the escapes.
        if (keys.contains("companyCannedResponseIdHash"))
            QCOMPARE(value(items, "companyCannedResponseIdHash"), QString("a/b?c#d"));
        // Writing the parsed JSON in compact form takes the indentation out of the comparison.
        if (!params.isEmpty())
            QCOMPARE(QJsonDocument::fromJson(value(items, "params").toUtf8()).toJson(QJsonDocument::Compact),
                     params.toUtf8());
    }

    void emptyPasswordHashesTheEmptyInput()
    {
        // The function is static, so neither an API object nor a request is needed.
        QCOMPARE(network_webapi_impl::WebApiBase::passwordMd5Hash(""), QString("d47674ac2c7e54972b55dccb0338e717"));
    }

    void serverErrorsReachTheJob_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Null when the error string is Qt's own.
        QTest::addColumn<QString>("description");
        QTest::newRow("json description") << 400 << QByteArray("{\"errorDescription\":\"Title too long\"}")
                                          << "Title too long";
        // With no "errorDescription" to be found, the job falls back to the reply's own error
        // string. The array in the next row ends the same way, as object() of a document holding
        // an array is empty.
        QTest::newRow("empty object") << 400 << QByteArray("{}") << QString();
        QTest::newRow("json array") << 500 << QByteArray("[\"errorDescription\"]") << QString();
        QTest::newRow("html page") << 503 << QByteArray("<html><body>down</body></html>") << QString();
        // The key is present, so the job uses it, but toString() of a number gives an empty text.
        // The expected value is therefore empty and not null, which selects the exact comparison
        // below.
        QTest::newRow("description not a string") << 400 << QByteArray("{\"errorDescription\":5}") << "";
        // Four mebibytes are within maxReplyBytes, so the body is read and parsed in full. Only
        // the quoted description is cut, to 512 characters and "...".
        QTest::newRow("description of four mebibytes")
            << 400 << "{\"errorDescription\":\"" + QByteArray(4 * 1024 * 1024, 'x') + "\"}"
            << QString(512, 'x') + "...";
        QTest::newRow("html page of four mebibytes") << 503 << QByteArray(4 * 1024 * 1024, '<') << QString();
    }

    void serverErrorsReachTheJob()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, description);
        m_server->setDefaultResponse(StandInResponse::reply(status, body));
        CannedResponsesWebApi api("acme", "op", "secret-password");
        WebApiResponseJob *job = api.deleteCannedResponse("h1");
        // Set up before the event loop turns, so that it catches what the job logs when the reply
        // finishes.
        MessageCapture capture;
        run(job);
        QVERIFY(job->isFinished());
        QVERIFY(job->error() != QNetworkReply::NoError);
        // Testing for null and not for empty matters: the row whose description is a number
        // expects an empty string.
        if (!description.isNull())
            QCOMPARE(job->errorString(), description);
        else
            QVERIFY(job->errorString().contains("server replied"));
        // The cut applies to the error string and the log; data() still returns the whole body.
        QCOMPARE(job->data(), body);
        // The log quotes no more than the start of what the server said.
        QStringList critical;
        for (const MessageCapture::Message &message : capture.recent()) {
            if (message.type == QtCriticalMsg)
                critical << message.text;
        }
        QCOMPARE(critical.size(), 1);
        QVERIFY(QRegularExpression("^Error in WebApiResponseJob , error string:  \".*\" , reply data:  \".*\"$")
                    .match(critical.first())
                    .hasMatch());
        // The body is quoted with at most 512 bytes and "...", so the message stays short. Uncut,
        // the rows of four mebibytes would go far past this limit.
        QVERIFY2(critical.first().size() < 2048, qPrintable(critical.first().left(200)));
    }

    // The answer is held to its bound as it arrives: one past it is an
    // error, logged once, and none of its body is kept.
    void anAnswerPastItsBoundIsAnError_data()
    {
        QTest::addColumn<qint64>("bodyBytes");
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<bool>("accepted");
        // The bound itself is still accepted: 8 * 1024 * 1024 = 8388608 bytes pass, and 8388609 do
        // not.
        QTest::newRow("just within") << WebApiResponseJob::maxReplyBytes << false << true;
        QTest::newRow("one byte past") << WebApiResponseJob::maxReplyBytes + 1 << false << false;
        QTest::newRow("compressed, without end") << qint64(1024) * 1024 * 1024 << true << false;
    }

    void anAnswerPastItsBoundIsAnError()
    {
        QFETCH(qint64, bodyBytes);
        QFETCH(bool, compressed);
        QFETCH(bool, accepted);
        // The values are captured by copy because the server keeps the handler after this function
        // has returned, until init() clears it for the next test.
        m_server->setHandler([bodyBytes, compressed](StandInExchange *exchange) {
            if (!compressed) {
                exchange->streamBody(200, bodyBytes);
                return;
            }
            // Sent gzip-encoded whatever the request accepts.
            exchange->startStream(200, {{"Content-Encoding", "gzip"}});
            exchange->writeChunk(StandInExchange::gzipHeader());
            exchange->streamRepeated(200, bodyBytes, StandInExchange::deflateBlock('{', 1024 * 1024).repeated(16));
        });
        CannedResponsesWebApi api("acme", "op", "pw");
        WebApiResponseJob *job = api.deleteCannedResponse("h1");
        MessageCapture capture;
        run(job);
        QVERIFY(job->isFinished());
        QStringList critical;
        for (const MessageCapture::Message &message : capture.recent()) {
            if (message.type == QtCriticalMsg)
                critical << message.text;
        }
        // An accepted answer has to arrive complete and leave no critical message.
        if (accepted) {
            QCOMPARE(job->error(), QNetworkReply::NoError);
            QCOMPARE(job->data().size(), bodyBytes);
            QVERIFY(critical.isEmpty());
            return;
        }
        // For an answer past the bound, onFinished() returns before it reads the body or logs
        // anything itself. That is why the data is empty and the one critical message is the size
        // limit's.
        QCOMPARE(job->error(), NetworkReplySizeLimit::TooLargeError);
        QVERIFY(job->data().isEmpty());
        QCOMPARE(job->errorString(), QString("The reply is larger than 8388608 bytes."));
        QCOMPARE(critical.size(), 1);
        QVERIFY2(critical.first().startsWith("Reply too large"), qPrintable(critical.first()));
    }

    void silentServerTimesOutAndTheJobOutlivesItsReply()
    {
        m_server->setDefaultResponse(StandInResponse::hold());
        // Made on the heap so that it can be deleted while the job lives on.
        auto *api = new AccessRestrictionsWebApi("acme", "op", "pw");
        // This has to precede the request, as post() hands the limit to the job when it creates
        // it.
        api->setTimeoutMillis(200);
        WebApiResponseJob *job = api->addIpAddress("10.0.0.1", "");
        QSignalSpy spy(job, &WebApiResponseJob::finished);
        // The job starts as a child of the API object, so without this step deleting the object
        // would delete the job too, and the checks after it would use a dead pointer.
        job->setParent(nullptr); // as the controller's job wrapper does
        // Qt Test also fails the test if this message does not come, so the line checks the
        // logging as well as silencing it.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Error in WebApiResponseJob"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(job->error(), QNetworkReply::TimeoutError);
        QVERIFY(!job->errorString().isEmpty());
        // The API object takes its own access manager with it. The job answers from the state it
        // stored when the reply finished, so its error has to stay a timeout.
        delete api;
        QVERIFY(job->isFinished());
        QCOMPARE(job->error(), QNetworkReply::TimeoutError);
        // Lets the event loop run, so that a second finished() queued by the reply's destruction
        // would be counted here.
        QTest::qWait(50);
        QCOMPARE(spy.size(), 1);
        // The job has had no parent since setParent(nullptr), so the test has to delete it.
        delete job;
    }

private:
    // Started once in initTestCase() with the test object passed as its parent, and shared by the
    // tests.
    StandInHttpServer *m_server = nullptr;
};

// The include after this line brings in the moc code, which a class with Q_OBJECT defined in a
// source file needs.
OC_TEST_GUILESS_MAIN(tst_WebApi)
#include "tst_WebApi.moc"
