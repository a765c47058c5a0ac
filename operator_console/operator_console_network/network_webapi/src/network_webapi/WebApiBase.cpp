/*
 * Builds and sends the form-encoded requests of the account web API. A derived class fills a path
 * template with apiPath(), packs its values with params(), and hands both to post(), which puts
 * the login items in front and returns a job that follows the reply. Path and form use the same
 * stored login, with the operator login in lower case.
 */
#include "network_webapi/WebApiBase.h"

#include "qtaux_network/ca_certificates/CaCertificateLoader.h"
#include "qtaux_network/network/UrlPathSegment.h"
#include "network_webapi/WebApiResponseJob.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace network_webapi_impl {

WebApiBase::WebApiBase(const QString &companyLogin, const QString &operatorLogin, const QString &operatorPassword,
                       QObject *parent)
    : QObject(parent)
    , m_companyLogin(companyLogin)
    , m_operatorLogin(operatorLogin.toLower())
    , m_operatorPassword(operatorPassword)
{
}

QString WebApiBase::passwordMd5Hash(const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString WebApiBase::apiPath(const QString &pathTemplate, const QString &idHash) const
{
    // One pass over the template, so inserted text is never read as a placeholder.
    const QString values[] = {m_companyLogin, m_operatorLogin, idHash};
    QString path;
    for (qsizetype i = 0; i < pathTemplate.size(); ++i) {
        const QChar c = pathTemplate.at(i);
        // A "%" at the end of the template, or one not followed by a digit from 1 to 3, is copied
        // as it stands; digitValue() gives -1 for a character that is no digit.
        const int index = i + 1 < pathTemplate.size() ? pathTemplate.at(i + 1).digitValue() : -1;
        if (c == QLatin1Char('%') && index >= 1 && index <= 3) {
            path += UrlPathSegment::encode(values[index - 1]);
            ++i;
        } else {
            path += c;
        }
    }
    return path;
}

WebApiResponseJob *WebApiBase::post(const QString &path, const FormItems &items)
{
    FormItems all{{QStringLiteral("companyLogin"), m_companyLogin},
                  {QStringLiteral("operatorLogin"), m_operatorLogin},
                  {QStringLiteral("operatorPasswordMd5Hash"), passwordMd5Hash(m_operatorPassword)}};
    all += items;
    // Every character outside the unreserved set is percent-encoded, "%" and
    // "+" too: a form decoder reads a bare "+" as a blank, and both kinds of
    // decoder read "%2B" as "+".
    QByteArray form;
    for (const auto &item : std::as_const(all)) {
        if (!form.isEmpty())
            form += '&';
        form += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }

    // The path already carries its escapes, so the URL is read as encoded text and "a%2Fb" stays
    // one segment.
    const QUrl url = QUrl::fromEncoded((ServiceEndpoints::instance().webApiBaseUrl() + path).toUtf8());
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // The answer as it is sent, so that its bound counts every byte of it.
    request.setRawHeader("Accept-Encoding", "identity");
    // Made at the first request and kept for later ones, unless setNetworkAccessManager() has
    // supplied one.
    if (!m_networkAccessManager)
        m_networkAccessManager = new QNetworkAccessManager(this);
    CaCertificateLoader::ensureLoaded();
    QNetworkReply *reply = m_networkAccessManager->post(request, form);
    // The job is a child of this object and is deleted with it unless the caller gives it another
    // parent.
    return new WebApiResponseJob(reply, m_timeoutMillis, this);
}

QString WebApiBase::params(const QList<QPair<QString, QString>> &members)
{
    QJsonObject object;
    // QJsonObject sorts its members by key, so the order given here is lost, and a repeated key
    // keeps its last value.
    for (const auto &member : members)
        object.insert(member.first, member.second);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

} // namespace network_webapi_impl
