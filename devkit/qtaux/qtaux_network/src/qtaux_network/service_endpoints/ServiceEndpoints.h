#pragma once

#include <QString>
#include <QStringList>

// Addresses of the service's servers and web pages. Each has a built-in value
// that one environment variable, read once at start, can override, so that
// tests and local runs can point the console at stand-in servers.
class ServiceEndpoints
{
public:
    // The process-wide values, read from the environment on first use
    // (the program asks at start).
    static const ServiceEndpoints &instance();
    // Fresh values from the current environment. Every override in force is
    // logged; an override of an address that carries account data (the web
    // API, live update, error reports) must be https, or it is ignored with
    // a critical log line and the built-in address stays.
    static ServiceEndpoints fromEnvironment();

    // Dispatch endpoints ("host" or "host:port").
    QString dispatchHost1() const { return m_dispatchHost1; }
    QString dispatchHost2() const { return m_dispatchHost2; }
    QString dispatchHost3() const { return m_dispatchHost3; }
    QString dispatchHost4() const { return m_dispatchHost4; }
    // Literal IPv4 address reached with the "Host" header of dispatch host 2.
    QString dispatchFallbackAddress() const { return m_dispatchFallbackAddress; }
    // In polling order: host 1, host 2, the fallback address, host 3, host 4.
    QStringList dispatchHosts() const;

    // Account web API base, scheme and authority ("https://host[:port]").
    QString webApiBaseUrl() const { return m_webApiBaseUrl; }
    QString liveUpdateBaseUrl() const { return m_liveUpdateBaseUrl; }
    QString errorReportBaseUrl() const { return m_errorReportBaseUrl; }
    // Public web site root, its Chinese counterpart, the browser-based
    // console, the support chat and the maker's pages.
    QString webSiteUrl() const { return m_webSiteUrl; }
    QString chineseWebSiteUrl() const { return m_chineseWebSiteUrl; }
    QString browserOperatorConsoleUrl() const { return m_browserOperatorConsoleUrl; }
    QString supportChatUrl() const { return m_supportChatUrl; }
    QString makerWebPageUrl() const { return m_makerWebPageUrl; }
    QString releaseNotesBaseUrl() const { return m_releaseNotesBaseUrl; }

    // PEM bundle of extra trusted CA certificates; empty for none.
    QString extraCaBundlePath() const { return m_extraCaBundlePath; }

    // (variable name, built-in value) of every setting, for documentation and tests.
    static QList<QPair<QString, QString>> variables();

private:
    friend struct ServiceEndpointsTable;

    QString m_dispatchHost1;
    QString m_dispatchHost2;
    QString m_dispatchFallbackAddress;
    QString m_dispatchHost3;
    QString m_dispatchHost4;
    QString m_webApiBaseUrl;
    QString m_liveUpdateBaseUrl;
    QString m_errorReportBaseUrl;
    QString m_webSiteUrl;
    QString m_chineseWebSiteUrl;
    QString m_browserOperatorConsoleUrl;
    QString m_supportChatUrl;
    QString m_makerWebPageUrl;
    QString m_releaseNotesBaseUrl;
    QString m_extraCaBundlePath;
};
