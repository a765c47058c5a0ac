#pragma once

#include "qtaux_network/network/NetworkAccessError.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslError>

class QAuthenticator;
class QSslPreSharedKeyAuthenticator;

// The HTTP access point of one connection: logs the life events of every reply,
// keeps the most recent network errors for the operator, announces creation and
// destruction of replies, and writes Qt network objects as log texts.
class LoggedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    static constexpr int MaxErrorCount = 256;

    explicit LoggedNetworkAccessManager(QObject *parent = nullptr);
    ~LoggedNetworkAccessManager() override;

    const NetworkAccessErrorList &errors() const { return m_errors; }
    void clearErrors() { m_errors.clear(); }
    // The replies that still exist, in child order.
    QList<QNetworkReply *> networkReplies() const;

    // Request ids: one process-wide 16-bit counter, starting at 1.
    static void setNetworkRequestId(QNetworkRequest &request);
    static bool hasNetworkRequestId(const QNetworkRequest &request);
    static int networkRequestId(const QNetworkRequest &request);

    // What went wrong with a finished reply, fit for logs: Qt's error text,
    // unless the URL carries a query; then the error code and the HTTP status.
    static QString errorDescription(const QNetworkReply *reply);
    static QString networkErrorText(const QNetworkReply *reply);
    static QString networkErrorText(const QString &prefix, const QNetworkReply *reply);

    static QString toString(const QNetworkReply *reply);
    static QString toString(const QNetworkRequest &request);
    static QString toString(QNetworkReply::NetworkError error);
    static QString toString(QSslError::SslError error);
    static QString toString(const QSslError &error);
    static QString toString(const QList<QSslError> &errors);
    static QString toString(const QNetworkProxy &proxy);
    static QString toString(QNetworkProxy::ProxyType type);
    static QString toString(const QAuthenticator *authenticator);
    static QString toString(const QSslPreSharedKeyAuthenticator *authenticator);
    static QString toString(QNetworkInformation::Reachability reachability);
    static QString toString(const NetworkAccessErrorList &errors);
    // The URL without user info or fragment, with the values of secret query
    // items (passwords, hashes, connection ids, keys) masked.
    static QString toString(const QUrl &url);

signals:
    void networkReplyCreated();
    void networkReplyDestroyed();

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private slots:
    void onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void onEncrypted(QNetworkReply *reply);
    void onFinished(QNetworkReply *reply);
    void onPreSharedKeyAuthenticationRequired(QNetworkReply *reply, QSslPreSharedKeyAuthenticator *authenticator);
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    void onNetworkReachabilityChanged(QNetworkInformation::Reachability reachability);
    void recordError(const QString &text);
    void trimErrors();

    NetworkAccessErrorList m_errors;
};
