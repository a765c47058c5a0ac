/*
 * Runs an external program as a child process and checks it from outside, through its standard
 * output, its HTTPS answers and its exit. The printed text drives the rest: it yields the CA file
 * that every later request trusts. One output buffer keeps filling while the test waits, so late
 * messages can be checked too. The steps depend on their order, since the requests need the child
 * ready and the last check needs it gone.
 */
#include "OcTest.h"
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTest>

#include <csignal>

// The stand-alone chat-server stand-in that scripts/try-console.sh starts:
// it listens where it is told, prints what points the console at it, serves
// the dispatch answer over TLS with the CA it names, takes error reports, and
// ends cleanly on SIGTERM.
class tst_StandAloneStandIn : public QObject
{
    Q_OBJECT

private slots:
    void printsTheEnvironmentAndServesOverTls();
};

void tst_StandAloneStandIn::printsTheEnvironmentAndServesOverTls()
{
    // An unset variable reads as empty, so the test fails here instead of trying to start a
    // nameless program.
    const QString program = qEnvironmentVariable("OC_STAND_IN_PROGRAM");
    QVERIFY2(!program.isEmpty(), "OC_STAND_IN_PROGRAM names no program");
    quint16 port = 0;
    {
        // Listening without a port number lets the system pick a free one. The inner scope closes
        // the probe before the child starts, because the child has to bind that same port.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }

    QProcess standIn;
    QByteArray output;
    // Output arrives in pieces, so it is appended. The slot runs only while events are processed,
    // which the QTRY waits below do.
    connect(&standIn, &QProcess::readyReadStandardOutput, this, [&] { output += standIn.readAllStandardOutput(); });
    standIn.start(program, {"--port", QString::number(port), "--account", "acme", "--quiet-visitor"});
    QVERIFY(standIn.waitForStarted(30000));
    // An early exit also ends the wait, so a failed start doesn't use up the full minute. The next
    // check tells the two outcomes apart and shows the output collected so far.
    QTRY_VERIFY_WITH_TIMEOUT(output.contains("Ready.\n") || standIn.state() == QProcess::NotRunning, 60000);
    QVERIFY2(output.contains("Ready.\n"), output.constData());

    const QString text = QString::fromUtf8(output);
    const QString authority = "127.0.0.1:" + QString::number(port);
    QVERIFY(text.contains("listening at https://" + authority + "\n"));
    for (const char *name : {"OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_4", "OC_DISPATCH_FALLBACK_ADDRESS"})
        QVERIFY2(text.contains(QString("export %1=%2\n").arg(name, authority)), name);
    QVERIFY(text.contains("export OC_WEB_API_BASE_URL=https://" + authority + "\n"));
    QVERIFY(text.contains("export OC_ERROR_REPORT_BASE_URL=https://" + authority + "\n"));
    // The dot doesn't match a newline, so the capture is exactly the rest of that line.
    const QRegularExpressionMatch ca = QRegularExpression("\nexport OC_EXTRA_CA_BUNDLE=(.+)\n").match(text);
    QVERIFY(ca.hasMatch());
    QVERIFY(text.contains("CA bundle: " + ca.captured(1) + "\n"));
    const QList<QSslCertificate> caCertificates = QSslCertificate::fromPath(ca.captured(1));
    // A missing or unreadable file gives an empty list, which fails here rather than as a TLS
    // error later.
    QCOMPARE(caCertificates.size(), 1);

    // Trusting only the printed CA, the dispatch answer names this server.
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl("https://" + authority + "/refer/acme/operator/cweb.xml"));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(caCertificates);
    request.setSslConfiguration(tls);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    const QByteArray profile = reply->readAll();
    QVERIFY2(profile.startsWith("<network-profile "), profile.constData());
    QVERIFY(profile.contains("<https-js address=\"127.0.0.1\" port=\"" + QByteArray::number(port) + "\"/>"));

    // Another account is not served.
    std::unique_ptr<QNetworkReply> other(manager.get(
        [&] {
            QNetworkRequest otherRequest(QUrl("https://" + authority + "/refer/other/operator/cweb.xml"));
            otherRequest.setSslConfiguration(tls);
            return otherRequest;
        }()));
    QTRY_VERIFY_WITH_TIMEOUT(other->isFinished(), 30000);
    // A failed connection has no status attribute and would read as 0, so 404 proves that the
    // server answered.
    QCOMPARE(other->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);

    // The error-report route takes the console's form and says so on its output.
    QNetworkRequest reportRequest(QUrl("https://" + authority + "/cgi-bin/windows-operator-console.cgi"));
    reportRequest.setSslConfiguration(tls);
    reportRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    std::unique_ptr<QNetworkReply> report(
        manager.post(reportRequest, QByteArray("additional-info=hello&windows-console-log=log")));
    QTRY_VERIFY_WITH_TIMEOUT(report->isFinished(), 30000);
    QCOMPARE(report->error(), QNetworkReply::NoError);
    // The pipe is separate from the HTTP reply and may lag behind it, hence another wait.
    QTRY_VERIFY_WITH_TIMEOUT(output.contains("Error report received ("), 30000);

    ::kill(pid_t(standIn.processId()), SIGTERM);
    QVERIFY(standIn.waitForFinished(30000));
    // A process killed by an unhandled SIGTERM counts as CrashExit, so this requires the child to
    // catch the signal and exit by itself.
    QCOMPARE(standIn.exitStatus(), QProcess::NormalExit);
    QCOMPARE(standIn.exitCode(), 0);
    QVERIFY(!QFile::exists(ca.captured(1)));
}

OC_TEST_GUILESS_MAIN(tst_StandAloneStandIn)
#include "tst_StandAloneStandIn.moc"
