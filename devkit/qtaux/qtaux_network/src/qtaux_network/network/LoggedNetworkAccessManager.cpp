/*
 * Wraps Qt's access manager so that requests get certificates, session limits and an encoding
 * header before they start, and their events end up in the log. createRequest() prepares and
 * announces each reply; the slots connected in the constructor then describe it through the
 * toString() overloads. Failures are also appended to a bounded error list, which is trimmed after
 * each batch of entries. Texts meant for the log pass through masking, so new log lines should use
 * these helpers rather than print URLs or Qt's error strings directly.
 */
#include "qtaux_network/network/LoggedNetworkAccessManager.h"

#include "qtaux_network/ca_certificates/CaCertificateLoader.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "qtaux_network/tls/impl/TlsSessionStoreLimit.h"

#include <QAuthenticator>
#include <QDateTime>
#include <QMetaEnum>
#include <QSslPreSharedKeyAuthenticator>
#include <QUrlQuery>

namespace logged_network_access_manager_cpp {

// Only touched from the GUI thread; shared by every manager of the process.
quint16 g_nextNetworkRequestId = 1;

const QString kNullptr = QStringLiteral("nullptr");

// Works for enums known to Qt's meta-object system. A value without a key gives a null pointer,
// and its number is written instead.
template <typename Enum>
QString enumName(Enum value)
{
    const char *key = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return key ? QString::fromLatin1(key) : QString::number(static_cast<int>(value));
}

// Matches parts of the key without regard to case, so "sessionToken" and "connectionId" are both
// caught. It errs on the side of masking: "keyword" counts as secret too, because it contains
// "key".
bool isSecretQueryKey(const QString &key)
{
    static const char *const secretParts[] = {"password", "passwd", "md5", "hash", "connection-id",
                                              "connectionid", "key", "token", "secret"};
    const QString lowerKey = key.toLower();
    for (const char *part : secretParts) {
        if (lowerKey.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

} // namespace logged_network_access_manager_cpp

// The connected slots only log and record; none of them fills in credentials or ignores TLS
// errors.
LoggedNetworkAccessManager::LoggedNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
    connect(this, &QNetworkAccessManager::authenticationRequired, this,
            &LoggedNetworkAccessManager::onAuthenticationRequired);
    connect(this, &QNetworkAccessManager::encrypted, this, &LoggedNetworkAccessManager::onEncrypted);
    connect(this, &QNetworkAccessManager::finished, this, &LoggedNetworkAccessManager::onFinished);
    connect(this, &QNetworkAccessManager::preSharedKeyAuthenticationRequired, this,
            &LoggedNetworkAccessManager::onPreSharedKeyAuthenticationRequired);
    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &LoggedNetworkAccessManager::onProxyAuthenticationRequired);
    connect(this, &QNetworkAccessManager::sslErrors, this, &LoggedNetworkAccessManager::onSslErrors);
    // The instance is null unless a network information backend has been loaded. A manager made
    // before that gets no reachability messages.
    if (QNetworkInformation *information = QNetworkInformation::instance()) {
        // With this as the context object, the connection ends with the manager, though the
        // information object outlives it.
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability reachability) {
                    onNetworkReachabilityChanged(reachability);
                });
    }
}

LoggedNetworkAccessManager::~LoggedNetworkAccessManager()
{
    // The replies go with the base class; none of them may announce its destruction now.
    for (QNetworkReply *reply : networkReplies())
        disconnect(reply, nullptr, this, nullptr);
}

// Relies on Qt making each reply a child of its manager. A reply given another parent is no longer
// found here, nor by the destructor.
QList<QNetworkReply *> LoggedNetworkAccessManager::networkReplies() const
{
    QList<QNetworkReply *> replies;
    for (QObject *child : children()) {
        if (auto *reply = qobject_cast<QNetworkReply *>(child))
            replies.append(reply);
    }
    return replies;
}

void LoggedNetworkAccessManager::setNetworkRequestId(QNetworkRequest &request)
{
    using namespace logged_network_access_manager_cpp;
    // The id sits in the generic User attribute, so other code must not store its own value there.
    // The counter wraps from 65535 to 0, so ids can repeat in a long-lived process.
    request.setAttribute(QNetworkRequest::User, int(g_nextNetworkRequestId));
    ++g_nextNetworkRequestId;
}

bool LoggedNetworkAccessManager::hasNetworkRequestId(const QNetworkRequest &request)
{
    // Tests for the attribute and not for a nonzero id, as 0 is a valid id after the counter
    // wraps.
    return !request.attribute(QNetworkRequest::User).isNull();
}

int LoggedNetworkAccessManager::networkRequestId(const QNetworkRequest &request)
{
    // Gives 0 for a request without an id; ask hasNetworkRequestId() first to tell the two apart.
    return request.attribute(QNetworkRequest::User).toInt();
}

QString LoggedNetworkAccessManager::networkErrorText(const QNetworkReply *reply)
{
    return networkErrorText(QString(), reply);
}

QString LoggedNetworkAccessManager::networkErrorText(const QString &prefix, const QNetworkReply *reply)
{
    using namespace logged_network_access_manager_cpp;
    if (!reply)
        return kNullptr;
    QString text = QStringLiteral("NETWORK_ERROR: ");
    // With the prefix "login", the text runs "NETWORK_ERROR: login; ", the description, "; ", the
    // error's name, "; " and then the whole reply. Without a prefix the reply follows the heading
    // directly.
    if (!prefix.isEmpty()) {
        text += prefix + QStringLiteral("; ") + errorDescription(reply) + QStringLiteral("; ")
            + toString(reply->error()) + QStringLiteral("; ");
    }
    return text + toString(reply);
}

QString LoggedNetworkAccessManager::errorDescription(const QNetworkReply *reply)
{
    using namespace logged_network_access_manager_cpp;
    if (!reply)
        return kNullptr;
    // Comes first because a reply aborted for its size would otherwise be described as merely
    // cancelled.
    if (NetworkReplySizeLimit::isExceeded(reply))
        return NetworkReplySizeLimit::errorText(reply);
    // Both URLs are checked since a redirect can make them differ, and a query in either one rules
    // out Qt's own text.
    if (!reply->url().hasQuery() && !reply->request().url().hasQuery())
        return reply->errorString();
    // Qt's text quotes the whole URL, query and all: connection ids and
    // command texts would reach the log and the error list.
    QString text = toString(reply->error());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status exists when the failure came before an HTTP answer, such as a refused connection;
    // then the error's name is the whole text. A 404 gives "ContentNotFoundError - server replied:
    // 404 Not Found" if the server sent that reason.
    if (status.isValid()) {
        text += QStringLiteral(" - server replied: ") + QString::number(status.toInt());
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        if (!reason.isEmpty())
            text += QLatin1Char(' ') + reason;
    }
    return text;
}

QString LoggedNetworkAccessManager::toString(const QNetworkReply *reply)
{
    using namespace logged_network_access_manager_cpp;
    if (!reply)
        return kNullptr;
    QString text = QStringLiteral("QNetworkReply[request=") + toString(reply->request());
    if (reply->error() != QNetworkReply::NoError) {
        // Uses errorDescription() rather than errorString(), so the query stays out of this text
        // as well. errorDescription() in turn must not call this overload, or the two would
        // recurse without end.
        text += QStringLiteral(", error=") + toString(reply->error()) + QStringLiteral(", errorString=")
            + errorDescription(reply);
    }
    return text + QLatin1Char(']');
}

QString LoggedNetworkAccessManager::toString(const QNetworkRequest &request)
{
    QString text = QStringLiteral("QNetworkRequest[");
    if (hasNetworkRequestId(request))
        text += QStringLiteral("id=") + QString::number(networkRequestId(request)) + QStringLiteral(", ");
    // The query is dropped altogether here, not just masked; the URL overload still masks upload
    // keys in the path.
    text += QStringLiteral("url=") + toString(request.url().adjusted(QUrl::RemoveQuery));
    return text + QLatin1Char(']');
}

QString LoggedNetworkAccessManager::toString(QNetworkReply::NetworkError error)
{
    using namespace logged_network_access_manager_cpp;
    return enumName(error);
}

QString LoggedNetworkAccessManager::toString(QSslError::SslError error)
{
    using namespace logged_network_access_manager_cpp;
    return enumName(error);
}

QString LoggedNetworkAccessManager::toString(const QSslError &error)
{
    return QStringLiteral("QSslError[error=") + toString(error.error()) + QStringLiteral(", errorString=")
        + error.errorString() + QLatin1Char(']');
}

QString LoggedNetworkAccessManager::toString(const QList<QSslError> &errors)
{
    QStringList texts;
    for (const QSslError &error : errors)
        texts.append(toString(error));
    return QLatin1Char('{') + texts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString LoggedNetworkAccessManager::toString(const QNetworkProxy &proxy)
{
    // A password shows as six stars whatever its length, and an empty one as nothing, so the log
    // still tells whether one was set.
    return QStringLiteral("QNetworkProxy[type=") + toString(proxy.type()) + QStringLiteral(", hostName=")
        + proxy.hostName() + QStringLiteral(", port=") + QString::number(proxy.port())
        + QStringLiteral(", user=") + proxy.user() + QStringLiteral(", password=")
        + (proxy.password().isEmpty() ? QString() : QStringLiteral("******")) + QLatin1Char(']');
}

QString LoggedNetworkAccessManager::toString(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::DefaultProxy: return QStringLiteral("DefaultProxy");
    case QNetworkProxy::Socks5Proxy: return QStringLiteral("Socks5Proxy");
    case QNetworkProxy::NoProxy: return QStringLiteral("NoProxy");
    case QNetworkProxy::HttpProxy: return QStringLiteral("HttpProxy");
    case QNetworkProxy::HttpCachingProxy: return QStringLiteral("HttpCachingProxy");
    case QNetworkProxy::FtpCachingProxy: return QStringLiteral("FtpCachingProxy");
    }
    // Reached only by a value outside the cases above, which is then written as its number.
    return QString::number(int(type));
}

QString LoggedNetworkAccessManager::toString(const QAuthenticator *authenticator)
{
    using namespace logged_network_access_manager_cpp;
    // Tells only whether there is an authenticator; its user and password stay out of the log.
    return authenticator ? QStringLiteral("QAuthenticator[]") : kNullptr;
}

QString LoggedNetworkAccessManager::toString(const QSslPreSharedKeyAuthenticator *authenticator)
{
    using namespace logged_network_access_manager_cpp;
    if (!authenticator)
        return kNullptr;
    return QStringLiteral("QSslPreSharedKeyAuthenticator[identity=")
        + QString::fromLatin1(authenticator->identity().toHex()) + QLatin1Char(']');
}

QString LoggedNetworkAccessManager::toString(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Unknown:
        return QStringLiteral("QNetworkInformation::Reachability::Unknown");
    case QNetworkInformation::Reachability::Disconnected:
        return QStringLiteral("QNetworkInformation::Reachability::Disconnected");
    case QNetworkInformation::Reachability::Local:
        return QStringLiteral("QNetworkInformation::Reachability::Local");
    case QNetworkInformation::Reachability::Site:
        return QStringLiteral("QNetworkInformation::Reachability::Site");
    case QNetworkInformation::Reachability::Online:
        return QStringLiteral("QNetworkInformation::Reachability::Online");
    }
    // A value outside the cases gives an empty text, not a number as for proxy types.
    return QString();
}

QString LoggedNetworkAccessManager::toString(const NetworkAccessErrorList &errors)
{
    QStringList texts;
    for (const NetworkAccessError &error : errors)
        texts.append(error.toString());
    return QLatin1Char('{') + texts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString LoggedNetworkAccessManager::toString(const QUrl &url)
{
    using namespace logged_network_access_manager_cpp;
    QUrl masked = url;
    // The two segments after the upload route are the keys of a chat room's uploads.
    static const QString uploadRoute = QStringLiteral("/file-transfer/upload/");
    // Taken in encoded form so that an escaped slash inside a key does not split it into two
    // segments.
    const QString path = url.path(QUrl::FullyEncoded);
    const qsizetype route = path.indexOf(uploadRoute);
    if (route >= 0) {
        QStringList keys = path.mid(route + uploadRoute.size()).split(QLatin1Char('/'));
        for (int i = 0; i < keys.size() && i < 2; ++i)
            keys[i] = QStringLiteral("******");
        // The text is already percent-encoded, so it must go back in an encoded mode; a decoded
        // mode would escape its percent signs a second time.
        masked.setPath(path.left(route + uploadRoute.size()) + keys.join(QLatin1Char('/')), QUrl::StrictMode);
    }
    if (url.hasQuery()) {
        QUrlQuery query(url);
        QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyEncoded);
        for (auto &item : items) {
            // The key is decoded for the test only, so that "p%61ssword" is recognised as
            // "password". Names, order and harmless values are kept as they were.
            if (isSecretQueryKey(QUrl::fromPercentEncoding(item.first.toUtf8())))
                item.second = QStringLiteral("******");
        }
        QUrlQuery maskedQuery;
        maskedQuery.setQueryItems(items);
        masked.setQuery(maskedQuery.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return masked.toString(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

QNetworkReply *LoggedNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                         QIODevice *outgoingData)
{
    if (!hasNetworkRequestId(request))
        qWarning() << "No networkRequestId in" << toString(request);
    // Before the reply copies the default TLS configuration.
    CaCertificateLoader::ensureLoaded();
    // Before a TLS context is made for the connections of the request.
    TlsSessionStoreLimit::ensureInstalled();
    // Bodies are asked for as they are: one that Qt decodes itself shows the
    // bounds of its reader (NetworkReplySizeLimit) neither its size nor, for
    // as long as Qt holds the decoded bytes back, anything at all.
    QNetworkRequest sent = request;
    // A caller's own Accept-Encoding is left alone. Setting the header by hand also makes Qt hand
    // over the body undecoded, so such a caller must decode it.
    if (!sent.hasRawHeader("Accept-Encoding"))
        sent.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, sent, outgoingData);
    // Forwards the destruction as a signal of the manager, which pairs it with the creation
    // announced below. The destructor cuts this link first.
    connect(reply, &QObject::destroyed, this, &LoggedNetworkAccessManager::networkReplyDestroyed);
    // Slots connected directly run before the caller receives the reply, but networkReplies()
    // already contains it.
    emit networkReplyCreated();
    return reply;
}

// The authenticator is left empty, so the request fails with an authentication error unless
// another slot fills it.
void LoggedNetworkAccessManager::onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    qDebug() << QString(QStringLiteral("reply=") + toString(reply));
    qDebug() << QString(QStringLiteral("authenticator=") + toString(authenticator));
}

void LoggedNetworkAccessManager::onEncrypted(QNetworkReply *reply)
{
    qDebug() << QString(QStringLiteral("reply=") + toString(reply));
}

void LoggedNetworkAccessManager::onFinished(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        // A failure leaves two entries, the short description and then the full reply, plus a
        // third one if a proxy was in use.
        recordError(errorDescription(reply));
        const QString replyText = QStringLiteral("reply=") + toString(reply);
        qCritical() << replyText;
        recordError(replyText);
        QNetworkProxy usedProxy = proxy();
        // DefaultProxy only points to the application-wide proxy, so that one is looked up to log
        // the real host and type.
        if (usedProxy.type() == QNetworkProxy::DefaultProxy)
            usedProxy = QNetworkProxy::applicationProxy();
        if (usedProxy.type() != QNetworkProxy::NoProxy) {
            const QString proxyText = QStringLiteral("proxy=") + toString(usedProxy);
            qCritical() << proxyText;
            recordError(proxyText);
        }
    } else {
        qDebug() << QString(QStringLiteral("reply=") + toString(reply));
    }
    trimErrors();
}

void LoggedNetworkAccessManager::onPreSharedKeyAuthenticationRequired(QNetworkReply *reply,
                                                                      QSslPreSharedKeyAuthenticator *authenticator)
{
    qDebug() << QString(QStringLiteral("reply=") + toString(reply));
    qDebug() << QString(QStringLiteral("authenticator=") + toString(authenticator));
}

void LoggedNetworkAccessManager::onProxyAuthenticationRequired(const QNetworkProxy &proxy,
                                                               QAuthenticator *authenticator)
{
    qDebug() << QString(QStringLiteral("proxy=") + toString(proxy));
    qDebug() << QString(QStringLiteral("authenticator=") + toString(authenticator));
}

// The errors are not ignored here, so unless another slot does that, Qt fails the request and
// onFinished() records it again as a failed reply.
void LoggedNetworkAccessManager::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    for (const QSslError &error : errors)
        recordError(error.errorString());
    const QString replyText = QStringLiteral("reply=") + toString(reply);
    qCritical() << replyText;
    recordError(replyText);
    const QString errorsText = QStringLiteral("errors=") + toString(errors);
    qCritical() << errorsText;
    recordError(errorsText);
    trimErrors();
}

void LoggedNetworkAccessManager::onNetworkReachabilityChanged(QNetworkInformation::Reachability reachability)
{
    qDebug() << QString(QStringLiteral("reachability=") + toString(reachability));
}

void LoggedNetworkAccessManager::recordError(const QString &text)
{
    // Entries are appended in time order, oldest first, which trimErrors() relies on. Callers trim
    // once their batch is complete.
    m_errors.append({text, QDateTime::currentMSecsSinceEpoch()});
}

void LoggedNetworkAccessManager::trimErrors()
{
    // Drops the oldest entries: with 255 stored and 3 added, the first 2 of 258 go and 256 remain.
    if (m_errors.size() > MaxErrorCount)
        m_errors.remove(0, m_errors.size() - MaxErrorCount);
}
