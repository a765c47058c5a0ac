/*
 * Fills a ServiceEndpoints from one table that ties each environment variable to its built-in
 * value and to the member it sets. fromEnvironment() walks the table and takes the variable's
 * value where it is set and allowed, else the built-in one; instance() keeps the result of its
 * first call for the whole process. variables() reads the same table, so its list cannot drift
 * from what is applied. A new setting needs a row here and a member in the class.
 */
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include <QDebug>
#include <QUrl>
#include <QtGlobal>

namespace service_endpoints_cpp {

// Whether an override may name a plain-http address: not where the requests
// carry account data (logins, password hashes, logs).
enum class Scheme
{
    Any,
    HttpsOnly
};

// One row of the table. The member pointer lets a single loop assign every setting, and a row that
// leaves out the scheme accepts whatever text its variable holds.
struct Setting
{
    const char *variable;
    const char *builtIn;
    QString ServiceEndpoints::*member;
    Scheme scheme = Scheme::Any;
};

bool isHttpsUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty();
}

} // namespace service_endpoints_cpp

using service_endpoints_cpp::Scheme;
using service_endpoints_cpp::Setting;

// The list of settings lives in one place; the accessor below exists so that
// the anonymous table can name the private members.
struct ServiceEndpointsTable
{
    // The order of the rows is the order of variables() and of the log lines, but not of polling,
    // which dispatchHosts() spells out itself.
    static QList<Setting> settings()
    {
        using S = ServiceEndpoints;
        return {
            {"OC_DISPATCH_HOST_1", "dispatch1.chat-service.example", &S::m_dispatchHost1},
            {"OC_DISPATCH_HOST_2", "dispatch2.chat-service.example", &S::m_dispatchHost2},
            {"OC_DISPATCH_FALLBACK_ADDRESS", "192.0.2.10", &S::m_dispatchFallbackAddress},
            {"OC_DISPATCH_HOST_3", "dispatch3.chat-service.example", &S::m_dispatchHost3},
            {"OC_DISPATCH_HOST_4", "dispatch4.chat-service.example", &S::m_dispatchHost4},
            {"OC_WEB_API_BASE_URL", "https://account.chat-service.example", &S::m_webApiBaseUrl, Scheme::HttpsOnly},
            {"OC_LIVE_UPDATE_BASE_URL", "https://update.chat-service.example", &S::m_liveUpdateBaseUrl, Scheme::HttpsOnly},
            {"OC_ERROR_REPORT_BASE_URL", "https://www.chat-service.example", &S::m_errorReportBaseUrl, Scheme::HttpsOnly},
            {"OC_WEB_SITE_URL", "https://www.chat-service.example", &S::m_webSiteUrl},
            {"OC_CHINESE_WEB_SITE_URL", "https://cn.chat-service.example", &S::m_chineseWebSiteUrl},
            {"OC_BROWSER_OPERATOR_CONSOLE_URL", "http://console.chat-service.example", &S::m_browserOperatorConsoleUrl},
            {"OC_SUPPORT_CHAT_URL", "https://support.chat-service.example", &S::m_supportChatUrl},
            {"OC_MAKER_WEB_PAGE_URL", "https://www.chat-service.example/chat-applications", &S::m_makerWebPageUrl},
            {"OC_RELEASE_NOTES_BASE_URL", "https://releases.chat-service.example", &S::m_releaseNotesBaseUrl},
            {"OC_EXTRA_CA_BUNDLE", "", &S::m_extraCaBundlePath},
        };
    }
};

const ServiceEndpoints &ServiceEndpoints::instance()
{
    // Initialised once, on the first call, even with several threads asking. A variable changed
    // after that has no effect here, so tests must set theirs before anything asks.
    static const ServiceEndpoints endpoints = fromEnvironment();
    return endpoints;
}

ServiceEndpoints ServiceEndpoints::fromEnvironment()
{
    ServiceEndpoints endpoints;
    for (const Setting &setting : ServiceEndpointsTable::settings()) {
        const QString builtIn = QString::fromLatin1(setting.builtIn);
        QString value = qEnvironmentVariable(setting.variable);
        // An unset variable and one set to nothing both skip this check, so they lead to the
        // built-in value without a critical line.
        if (!value.isEmpty() && setting.scheme == Scheme::HttpsOnly && !service_endpoints_cpp::isHttpsUrl(value)) {
            qCritical().noquote() << QStringLiteral("Ignored %1=%2: only an https address is accepted there; "
                                                    "the built-in %3 is used.")
                                         .arg(QString::fromLatin1(setting.variable), value, builtIn);
            // Once cleared, a refused override takes the same way as an unset variable and is not
            // logged as in force.
            value.clear();
        }
        if (value.isEmpty()) {
            endpoints.*setting.member = builtIn;
            continue;
        }
        endpoints.*setting.member = value;
        qInfo().noquote() << QStringLiteral("Service endpoint override in force: %1=%2")
                                 .arg(QString::fromLatin1(setting.variable), value);
    }
    return endpoints;
}

QStringList ServiceEndpoints::dispatchHosts() const
{
    return {m_dispatchHost1, m_dispatchHost2, m_dispatchFallbackAddress, m_dispatchHost3, m_dispatchHost4};
}

QList<QPair<QString, QString>> ServiceEndpoints::variables()
{
    QList<QPair<QString, QString>> result;
    for (const Setting &setting : ServiceEndpointsTable::settings())
        result.append({QString::fromLatin1(setting.variable), QString::fromLatin1(setting.builtIn)});
    return result;
}
