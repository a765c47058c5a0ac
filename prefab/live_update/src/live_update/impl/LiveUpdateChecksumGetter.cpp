/*
 * Asks the update server for the checksum of the leading bytes of its setup file and turns the
 * reply into a number or an error message. Both the failed and the successful path schedule the
 * object's deletion and emit done once, after request() has returned to its caller.
 */
#include "live_update/impl/LiveUpdateChecksumGetter.h"

#include "live_update/impl/Util.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimer>

namespace live_update_impl {

namespace live_update_checksum_getter_cpp {
    const char* const obtainChecksumError =
        "Cannot obtain checksum from live update server. Please check your network connection and try again.";
} // namespace live_update_checksum_getter_cpp

LiveUpdateChecksumGetter::LiveUpdateChecksumGetter(const LiveUpdateConfig& liveUpdateConfig, qint64 offset,
                                                   LoggedNetworkAccessManager* networkAccessManager,
                                                   QObject* parent)
    : QObject(parent)
    , m_liveUpdateConfig(liveUpdateConfig)
    , m_offset(offset)
    , m_networkAccessManager(networkAccessManager)
{
}

// Also reached when the parent is destroyed in mid-request. The guarded pointer is null if the
// reply has gone already.
LiveUpdateChecksumGetter::~LiveUpdateChecksumGetter()
{
    if (m_networkReply)
        m_networkReply->deleteLater();
}

void LiveUpdateChecksumGetter::request()
{
    using namespace live_update_checksum_getter_cpp;
    QNetworkRequest request = Util::createNetworkRequest(m_liveUpdateConfig, QStringLiteral("get-checksum"));
    // QNetworkRequest hands out its address by value, so the changed copy has to be set back.
    QUrl url = request.url();
    Util::addQueryItem(QStringLiteral("offset"), QString::number(m_offset), &url);
    request.setUrl(url);
    m_networkReply = Util::get(m_networkAccessManager, request, Util::requestTimeoutMillis());
    if (!m_networkReply) {
        // Reported on a later turn of the event loop, as a network failure would be, so the caller
        // never gets done from inside request(). With this as context, the call is dropped if the
        // getter is destroyed first.
        QTimer::singleShot(0, this, [this] {
            deleteLater();
            fail(QLatin1String(obtainChecksumError));
        });
        return;
    }
    NetworkReplySizeLimit::watch(m_networkReply, maxReplyBytes);
    connect(m_networkReply, &QNetworkReply::finished, this, &LiveUpdateChecksumGetter::onNetworkReplyFinished);
}

void LiveUpdateChecksumGetter::onNetworkReplyFinished()
{
    using namespace live_update_checksum_getter_cpp;
    // Deletion waits for the event loop, so the members stay usable for the rest of this slot.
    deleteLater();
    if (NetworkReplySizeLimit::isExceeded(m_networkReply) || m_networkReply->error() != QNetworkReply::NoError) {
        fail(QLatin1String(obtainChecksumError));
        return;
    }
    const QString body = QString::fromUtf8(m_networkReply->readAll()).trimmed();
    bool ok = false;
    // "123" gives 123; an empty body, or 9223372036854775808, which is one above the 64-bit
    // maximum, clears ok.
    const qint64 checksum = body.toLongLong(&ok);
    if (!ok) {
        // A checksum that is no number must not pass for 0: a sound partial
        // file would be thrown away. The message goes to the log and the
        // dialog: it quotes the start of the reply.
        QString quoted = body;
        if (body.size() > quotedReplyLength) {
            // A cut after 32 UTF-16 units may fall inside a surrogate pair. If unit 31, counting
            // from 0, is the first half of one, only 31 units are quoted.
            const bool splitsAPair = body.at(quotedReplyLength - 1).isHighSurrogate();
            quoted = body.first(quotedReplyLength - (splitsAPair ? 1 : 0)) + QStringLiteral("...");
        }
        fail(QStringLiteral("Cannot parse checksum returned by live update server: \"%1\".").arg(quoted));
        return;
    }
    emit done(checksum, false, QString());
}

void LiveUpdateChecksumGetter::fail(const QString& message)
{
    qCritical().noquote() << message;
    emit done(0, true, message);
}

} // namespace live_update_impl
