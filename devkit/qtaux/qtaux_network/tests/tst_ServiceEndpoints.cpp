/*
 * Puts override variables into the process environment, has ServiceEndpoints::fromEnvironment()
 * read them, and compares both the resulting addresses and the complete log output. One test
 * covers the built-in values, and a table-driven one covers accepted and rejected overrides. The
 * environment is state shared by all rows, so it is cleared after each of them. A log capture has
 * to exist before fromEnvironment() runs, because the messages are expected from that call.
 */
#include "MessageCapture.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include "OcTest.h"
#include <QTest>

// Overrides of the service addresses come from the environment: the ones
// whose requests carry account data must stay on https, and every override
// in force is logged.
class tst_ServiceEndpoints : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one, so
    // an override set by one row cannot add a second log line to the next.
    void cleanup()
    {
        for (const auto &variable : ServiceEndpoints::variables())
            qunsetenv(variable.first.toLatin1().constData());
    }

    void builtInValuesWithoutOverrides()
    {
        MessageCapture log;
        const ServiceEndpoints endpoints = ServiceEndpoints::fromEnvironment();
        QCOMPARE(endpoints.webApiBaseUrl(), QString("https://account.chat-service.example"));
        QCOMPARE(endpoints.dispatchHosts().size(), 5);
        // Built-in values must not be logged as overrides.
        QVERIFY(log.texts().isEmpty());
    }

    void accountDataStaysOnHttps_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("web API over https") << "OC_WEB_API_BASE_URL"
                                            << "https://127.0.0.1:8443" << true;
        QTest::newRow("web API over http") << "OC_WEB_API_BASE_URL"
                                           << "http://127.0.0.1:8080" << false;
        // The scheme is matched without regard to case, and the value is expected back exactly as
        // written, not normalised to lower case.
        QTest::newRow("web API, scheme in capitals") << "OC_WEB_API_BASE_URL"
                                                     << "HTTPS://127.0.0.1" << true;
        QTest::newRow("web API without scheme") << "OC_WEB_API_BASE_URL"
                                                << "127.0.0.1:8443" << false;
        // The https prefix alone is not enough: without a host the built-in address stays in use.
        QTest::newRow("web API without host") << "OC_WEB_API_BASE_URL"
                                              << "https://" << false;
        QTest::newRow("live update over http") << "OC_LIVE_UPDATE_BASE_URL"
                                               << "http://update.test" << false;
        QTest::newRow("error reports over http") << "OC_ERROR_REPORT_BASE_URL"
                                                 << "http://reports.test" << false;
        QTest::newRow("error reports over https") << "OC_ERROR_REPORT_BASE_URL"
                                                  << "https://reports.test" << true;
        // Plain pages opened in the browser carry no account data.
        QTest::newRow("browser console over http")
            << "OC_BROWSER_OPERATOR_CONSOLE_URL"
            << "http://console.test" << true;
        // A dispatch host is given as host and port without a scheme, the same form that is
        // rejected for the web API above.
        QTest::newRow("dispatch host") << "OC_DISPATCH_HOST_1"
                                       << "127.0.0.1:9443" << true;
    }

    void accountDataStaysOnHttps()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QString builtIn;
        for (const auto &entry : ServiceEndpoints::variables()) {
            if (entry.first == variable)
                builtIn = entry.second;
        }
        // Stays empty if the row names a variable that variables() does not list, so a misspelt
        // name fails here.
        QVERIFY(!builtIn.isEmpty());
        qputenv(variable.toLatin1().constData(), value.toUtf8());

        MessageCapture log;
        const ServiceEndpoints endpoints = ServiceEndpoints::fromEnvironment();
        // Ties each variable to its getter. A new row needs its variable here too, otherwise
        // value() returns an empty string and the comparison fails.
        const QMap<QString, QString> read{{"OC_WEB_API_BASE_URL", endpoints.webApiBaseUrl()},
                                          {"OC_LIVE_UPDATE_BASE_URL", endpoints.liveUpdateBaseUrl()},
                                          {"OC_ERROR_REPORT_BASE_URL", endpoints.errorReportBaseUrl()},
                                          {"OC_BROWSER_OPERATOR_CONSOLE_URL", endpoints.browserOperatorConsoleUrl()},
                                          {"OC_DISPATCH_HOST_1", endpoints.dispatchHost1()}};
        QCOMPARE(read.value(variable), accepted ? value : builtIn);
        const QString setting = variable + "=" + value;
        if (accepted) {
            // The whole list is compared, so any additional message fails the row as well.
            QCOMPARE(log.texts(), QStringList{"Service endpoint override in force: " + setting});
            QCOMPARE(log.count(QtInfoMsg), 1);
        } else {
            QCOMPARE(log.texts(), QStringList{"Ignored " + setting + ": only an https address is accepted there; "
                                                                     "the built-in "
                                              + builtIn + " is used."});
            QCOMPARE(log.count(QtCriticalMsg), 1);
        }
    }
};

OC_TEST_GUILESS_MAIN(tst_ServiceEndpoints)
#include "tst_ServiceEndpoints.moc"
