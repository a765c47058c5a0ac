#pragma once

#include <QList>
#include <QObject>
#include <QPair>

class QNetworkAccessManager;
class WebApiResponseJob;

namespace network_webapi_impl {

// What the account web API objects share: the login, the access manager
// and the building and posting of one form-encoded request.
class WebApiBase : public QObject
{
public:
    // Inactivity limit of a request; the service gives no answer-time guarantee.
    static constexpr qint64 DefaultTimeoutMillis = 30000;

    WebApiBase(const QString &companyLogin, const QString &operatorLogin, const QString &operatorPassword,
               QObject *parent);

    void setTimeoutMillis(qint64 timeoutMillis) { m_timeoutMillis = timeoutMillis; }
    // Posts through this manager, which outlives the requests, instead of a
    // manager of the object's own; one manager for all the web-API objects
    // of a login reuses their connections and TLS sessions.
    void setNetworkAccessManager(QNetworkAccessManager *networkAccessManager)
    {
        m_networkAccessManager = networkAccessManager;
    }

    // Lower-case hexadecimal MD5 of the password's UTF-8 bytes.
    static QString passwordMd5Hash(const QString &password);

protected:
    using FormItems = QList<QPair<QString, QString>>;

    // Fills %1 with the company login, %2 with the operator login and %3 with
    // the id hash, each as one percent-encoded path segment.
    QString apiPath(const QString &pathTemplate, const QString &idHash = QString()) const;
    // The authentication items followed by the given ones, posted to the path.
    WebApiResponseJob *post(const QString &path, const FormItems &items);
    // The members as a JSON object text, one member per line.
    static QString params(const QList<QPair<QString, QString>> &members);

private:
    QString m_companyLogin;
    QString m_operatorLogin;
    QString m_operatorPassword;
    QNetworkAccessManager *m_networkAccessManager = nullptr;
    qint64 m_timeoutMillis = DefaultTimeoutMillis;
};

} // namespace network_webapi_impl
