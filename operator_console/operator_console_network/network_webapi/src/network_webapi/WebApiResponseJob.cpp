#include "network_webapi/WebApiResponseJob.h"

#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "qtaux_network/network/NetworkReplyTimeout.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace web_api_response_job_cpp {

// How much of what the server said the error string and the log quote: an
// error text of megabytes would freeze the message box that shows it.
constexpr qsizetype kQuotedLength = 512;

template <typename Text>
Text quoted(const Text &text)
{
    if (text.size() <= kQuotedLength)
        return text;
    return text.first(kQuotedLength) + "...";
}

} // namespace web_api_response_job_cpp

WebApiResponseJob::WebApiResponseJob(QNetworkReply *reply, qint64 timeoutMillis, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
{
    auto *timeout = new NetworkReplyTimeout(reply, timeoutMillis, this);
    connect(timeout, &NetworkReplyTimeout::timeout, this, &WebApiResponseJob::onTimeout);
    NetworkReplySizeLimit::watch(reply, maxReplyBytes);
    connect(reply, &QNetworkReply::finished, this, &WebApiResponseJob::onFinished);
    connect(reply, &QObject::destroyed, this, &WebApiResponseJob::onReplyDestroyed);
}

WebApiResponseJob::~WebApiResponseJob()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->deleteLater();
    }
}

bool WebApiResponseJob::isFinished() const
{
    return m_reply ? m_reply->isFinished() : m_finished;
}

QNetworkReply::NetworkError WebApiResponseJob::error() const
{
    if (m_timedOut)
        return QNetworkReply::TimeoutError;
    return m_reply ? NetworkReplySizeLimit::errorOf(m_reply) : m_error;
}

void WebApiResponseJob::onTimeout()
{
    if (!m_reply || m_reply->isFinished())
        return;
    m_timedOut = true;
    m_reply->abort(); // finishes the reply, which ends the job
}

void WebApiResponseJob::onReplyDestroyed()
{
    if (m_finished)
        return;
    // Its access manager went (with the controller that owns it), taking the
    // reply along unanswered: the request failed. Told from the event loop,
    // not from inside the manager's destruction.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_finished)
                return;
            m_finished = true;
            m_error = QNetworkReply::OperationCanceledError;
            m_errorString = QStringLiteral("The request was given up before the web API answered.");
            qCritical() << "Error in WebApiResponseJob"
                        << ", error string: " << m_errorString << ", reply data: " << m_data;
            emit finished();
        },
        Qt::QueuedConnection);
}

void WebApiResponseJob::onFinished()
{
    using namespace web_api_response_job_cpp;
    if (m_finished)
        return;
    m_finished = true;
    m_error = error();
    if (NetworkReplySizeLimit::isExceeded(m_reply)) {
        // The size limit has logged why it gave the reply up.
        m_errorString = NetworkReplySizeLimit::errorText(m_reply);
        m_reply->deleteLater();
        emit finished();
        return;
    }
    m_data = m_reply->readAll();
    if (m_timedOut) {
        m_errorString = QStringLiteral("The web API did not answer in time.");
    } else if (m_error != QNetworkReply::NoError) {
        const QJsonObject object = QJsonDocument::fromJson(m_data).object();
        if (!object.isEmpty() && object.contains(QLatin1String("errorDescription")))
            m_errorString = quoted(object.value(QLatin1String("errorDescription")).toString());
        else
            m_errorString = m_reply->errorString();
    }
    if (m_error != QNetworkReply::NoError)
        qCritical() << "Error in WebApiResponseJob"
                    << ", error string: " << m_errorString << ", reply data: "
                    << quoted(m_data);
    // Everything the reply said is kept above.
    m_reply->deleteLater();
    emit finished();
}
