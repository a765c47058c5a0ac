/*
 * Sends one request for update information and reports the parsed answer once through done.
 * request() builds the address from the configuration and bounds the reply;
 * onNetworkReplyFinished() turns an over-long reply, a network error, an empty body or unreadable
 * text into done with error set and a default LiveUpdateInfo. The object schedules its own
 * deletion on each of these ways out, so its creator connects done before calling request() and
 * keeps no pointer. parse() is static and works without a request.
 */
#include "live_update/impl/LiveUpdateInfoGetter.h"

#include "qtaux_core/internationalization/Tr.h"
#include "live_update/impl/Util.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "qtaux_core/prime/StringToStringOrderedMap.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimer>

namespace live_update_impl {

namespace live_update_info_getter_cpp {
    // Shared by all getters, so the number grows from request to request: the first sends 1, the
    // next 2. It is a plain integer, so requests have to come from one thread.
    qint32 g_requestSerialId = 1;
} // namespace live_update_info_getter_cpp

LiveUpdateInfoGetter::LiveUpdateInfoGetter(const LiveUpdateConfig& liveUpdateConfig, bool isManualCheck,
                                           LoggedNetworkAccessManager* networkAccessManager, QObject* parent)
    : QObject(parent)
    , m_liveUpdateConfig(liveUpdateConfig)
    , m_isManualCheck(isManualCheck)
    , m_networkAccessManager(networkAccessManager)
{
}

LiveUpdateInfoGetter::~LiveUpdateInfoGetter()
{
    // The QPointer is null if the reply has already been destroyed elsewhere, for example along
    // with its owner.
    if (m_networkReply)
        m_networkReply->deleteLater();
}

void LiveUpdateInfoGetter::request()
{
    using namespace live_update_info_getter_cpp;
    QNetworkRequest request = Util::createNetworkRequest(m_liveUpdateConfig, QStringLiteral("get-update-info"));
    QUrl url = request.url();
    Util::addQueryItem(QStringLiteral("version"), m_liveUpdateConfig.applicationVersion().toMajorMinorPatchString(),
                       &url);
    Util::addQueryItem(QStringLiteral("is-manual-check"),
                       m_isManualCheck ? QStringLiteral("true") : QStringLiteral("false"), &url);
    const QMap<QString, QString>& params = m_liveUpdateConfig.optionalRequestParams();
    // A QMap is walked in key order, so the same parameters give the same query order in each
    // request.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        Util::addQueryItem(it.key(), it.value(), &url);
    Util::addQueryItem(QStringLiteral("request-serial-id"), QString::number(g_requestSerialId++), &url);
    Util::addQueryItem(QStringLiteral("display-language"), Tr::toLanguageCode(Tr::language()), &url);
    // The items were added to a copy of the address, which has to be put back into the request.
    request.setUrl(url);

    m_networkReply = Util::get(m_networkAccessManager, request, Util::requestTimeoutMillis());
    if (!m_networkReply) {
        // Posted to the event loop, so that done is emitted after request() has returned, as it is
        // for a real reply. The call is dropped if the getter is destroyed before.
        QTimer::singleShot(0, this, [this] {
            deleteLater();
            emit done(true, LiveUpdateInfo());
        });
        return;
    }
    NetworkReplySizeLimit::watch(m_networkReply, maxReplyBytes);
    connect(m_networkReply, &QNetworkReply::finished, this, &LiveUpdateInfoGetter::onNetworkReplyFinished);
}

void LiveUpdateInfoGetter::onNetworkReplyFinished()
{
    // Scheduled first so that no return below can miss it. The deletion waits until control is
    // back in the event loop, so the getter outlives the emission even when a receiver opens a
    // message box.
    deleteLater();
    if (NetworkReplySizeLimit::isExceeded(m_networkReply)) {
        emit done(true, LiveUpdateInfo());
        return;
    }
    if (m_networkReply->error() != QNetworkReply::NoError) {
        qCritical().noquote() << LoggedNetworkAccessManager::networkErrorText(m_networkReply);
        emit done(true, LiveUpdateInfo());
        return;
    }
    const QByteArray body = m_networkReply->readAll();
    // An empty body would fail in parse() as well, for want of the required keys. Caught here, it
    // is logged with the details of the reply.
    if (body.isEmpty()) {
        qCritical().noquote() << LoggedNetworkAccessManager::networkErrorText(m_networkReply);
        emit done(true, LiveUpdateInfo());
        return;
    }
    const QString text = QString::fromUtf8(body);
    qDebug().noquote() << "Received Live Update response:\r\n[pre]" + text + "[/pre]";
    LiveUpdateInfo info;
    if (parse(text, &info)) {
        emit done(false, info);
        return;
    }
    qCritical().noquote() << "Cannot parse update info response data:\r\n[pre]" + text + "[/pre]";
    emit done(true, LiveUpdateInfo());
}

bool LiveUpdateInfoGetter::parse(const QString& responseData, LiveUpdateInfo* out)
{
    QList<StringToStringOrderedMap::Pair> pairs;
    const QStringView text(responseData);
    qsizetype pieceStart = 0;
    // Runs one step past the last character, so a last line without a line end is taken too. In
    // "A: 1\r\nB: 2" the pieces end at 4, 5 and 10; the middle one, between the two line end
    // characters, is empty.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            continue;
        // A piece between two line ends; an empty one is skipped.
        const QStringView piece = text.sliced(pieceStart, i - pieceStart);
        pieceStart = i + 1;
        // Tested before trimming: a line of blanks is not empty here and fails below for want of a
        // colon.
        if (piece.isEmpty())
            continue;
        const QStringView line = piece.trimmed();
        // Only the first colon separates, so a value may hold more of them, as a link does after
        // its scheme.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            qCritical().noquote() << "Invalid responseData:\r\n[pre]" + responseData + "[/pre]";
            return false;
        }
        pairs.append({line.first(colon).trimmed().toString(), line.sliced(colon + 1).trimmed().toString()});
    }
    // Made in one go: a key given again replaces its value in place, as
    // insert() would, without a search of the keys before it.
    const StringToStringOrderedMap params(pairs);
    // Filled apart from out, so that a failure leaves the caller's object unchanged.
    LiveUpdateInfo info;
    if (!info.parse(params)) {
        qCritical().noquote() << "Invalid responseData:" << responseData;
        return false;
    }
    *out = info;
    return true;
}

} // namespace live_update_impl
