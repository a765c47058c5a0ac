#include "stand_in/LiveUpdateStandIn.h"

#include "stand_in/ChatServerStandIn.h"
#include "stand_in/StandInExchange.h"

#include <QCryptographicHash>
#include <QUrl>

namespace live_update_stand_in_cpp {

// The closing slash belongs to the prefix: cutting it off "/operator-console-update/download"
// leaves just "download" for answer() to compare.
const QByteArray updatePrefix = QByteArrayLiteral("/operator-console-update/");

qint64 offsetOf(const RecordedRequest &request)
{
    // The first "offset" item counts. A missing one and one that is no number both give 0, which
    // means the whole file for a download and a checksum over no bytes.
    for (const auto &item : request.queryItems()) {
        if (item.first == QLatin1String("offset"))
            return item.second.toLongLong();
    }
    return 0;
}

} // namespace live_update_stand_in_cpp

LiveUpdateStandIn::LiveUpdateStandIn(ChatServerStandIn *server)
    : QObject(server)
    , m_server(server)
{
    using namespace live_update_stand_in_cpp;
    // The callback holds a bare this, so the object has to live as long as the route can be
    // called.
    server->addPrefixRoute(updatePrefix, [this](StandInExchange *exchange) { answer(exchange); });
}

QString LiveUpdateStandIn::baseUrl() const
{
    return m_server->baseUrl() + QStringLiteral("/operator-console-update");
}

void LiveUpdateStandIn::pointHere() const
{
    // The variable gets the server's root, without the path that baseUrl() adds.
    qputenv("OC_LIVE_UPDATE_BASE_URL", m_server->baseUrl().toUtf8());
}

qint64 LiveUpdateStandIn::checksumOf(const QByteArray &bytes, qint64 length)
{
    // The sum runs unsigned because it is meant to wrap at 64 bits, and signed overflow would be
    // undefined. Bytes are sign-extended first, so 0xFF adds -1, not 255. The bytes "ab" give 97 *
    // 31 + 98 = 3105. A length beyond the data is cut to its size; zero or less gives 0.
    quint64 h = 0;
    for (qint64 i = 0; i < qMin<qint64>(length, bytes.size()); ++i)
        h = h * 31u + quint64(qint64(static_cast<signed char>(bytes.at(i))));
    return qint64(h);
}

QByteArray LiveUpdateStandIn::offerText(bool isNotify, bool isCritical) const
{
    QList<QPair<QString, QString>> lines = {
        {"Version", m_version},
        {"Filename", m_filename},
        {"DownloadLink", m_server->baseUrl() + "/manual/" + m_filename},
        {"Size", QString::number(m_setupFile.size())},
        {"Checksum", QString::number(checksumOf(m_setupFile, m_setupFile.size()))},
        {"IsCritical", isCritical ? "true" : "false"},
        {"IsNotify", isNotify ? "true" : "false"},
    };
    if (m_offerSha256)
        lines.append({"Sha256", QString::fromLatin1(QCryptographicHash::hash(m_setupFile, QCryptographicHash::Sha256).toHex())});
    // An overridden key then stands in the text twice, so the override works only for a reader
    // that lets the last line with a key win.
    lines.append(m_overrides);
    QByteArray text;
    for (const auto &line : lines)
        text += line.first.toUtf8() + ": " + line.second.toUtf8() + "\r\n";
    return text;
}

QList<StandInExchange *> LiveUpdateStandIn::heldExchanges() const
{
    QList<StandInExchange *> held;
    // Entries are never taken out of m_held, so this skips exchanges that were deleted, whose
    // QPointer is null, and those answered since.
    for (const auto &exchange : m_held) {
        if (exchange && !exchange->isAnswered())
            held.append(exchange);
    }
    return held;
}

void LiveUpdateStandIn::answer(StandInExchange *exchange)
{
    using namespace live_update_stand_in_cpp;
    const RecordedRequest &request = exchange->request();
    const QByteArray command = request.path().mid(updatePrefix.size());
    if (command == "get-update-info") {
        m_infoRequests.append(request);
        answerInfo(exchange);
        emit infoRequested();
    } else if (command == "get-checksum") {
        m_checksumRequests.append(request);
        // The offset serves as a length here: with offset=10 the checksum covers bytes 0 to 9, and
        // a download with the same offset starts at byte 10.
        const QByteArray body = m_checksumBody.isEmpty()
            ? QByteArray::number(checksumOf(m_setupFile, offsetOf(request)))
            : m_checksumBody;
        exchange->respond(200, body, {{"Content-Type", "text/plain"}});
        emit checksumRequested();
    } else if (command == "download") {
        m_downloadRequests.append(request);
        answerDownload(exchange, offsetOf(request));
        emit downloadRequested();
    } else {
        // An unknown command leaves no record and emits no signal.
        exchange->respond(404, "not found");
    }
}

void LiveUpdateStandIn::answerInfo(StandInExchange *exchange)
{
    const StandInExchange::Headers plain = {{"Content-Type", "text/plain; charset=UTF-8"}};
    switch (m_infoAnswer) {
    case InfoAnswer::Offer: exchange->respond(200, offerText(true, false), plain); break;
    case InfoAnswer::UpToDate: exchange->respond(200, offerText(false, false), plain); break;
    case InfoAnswer::Critical: exchange->respond(200, offerText(true, true), plain); break;
    case InfoAnswer::HttpError: exchange->respond(500, "server error", plain); break;
    case InfoAnswer::EmptyBody: exchange->respond(200, QByteArray(), plain); break;
    case InfoAnswer::Unparsable: exchange->respond(200, "this is not an offer\r\n", plain); break;
    case InfoAnswer::NoAnswer: m_held.append(exchange); break;
    }
}

void LiveUpdateStandIn::answerDownload(StandInExchange *exchange, qint64 offset)
{
    // An offset at or past the end leaves an empty rest, still answered with 200 in the File case.
    const QByteArray rest = m_setupFile.mid(offset);
    const StandInExchange::Headers binary = {{"Content-Type", "application/octet-stream"}};
    switch (m_downloadAnswer) {
    case DownloadAnswer::File: exchange->respond(200, rest, binary); break;
    case DownloadAnswer::DropAfterBytes:
        exchange->startStream(200, binary);
        // The cut is counted from the offset, not from the start of the file: offset 10 with 5
        // bytes sends bytes 10 to 14.
        exchange->writeChunk(rest.left(m_dropAfterBytes));
        exchange->closeAfterWritten();
        break;
    case DownloadAnswer::MoreThanAnnounced: exchange->respond(200, rest + QByteArray(64, 'X'), binary); break;
    case DownloadAnswer::ErrorPage:
        exchange->respond(500, "<html><body>Internal error</body></html>", {{"Content-Type", "text/html"}});
        break;
    case DownloadAnswer::EndlessErrorPage:
        // The qint64 factor comes first so that the product, 4294967296, is computed in 64 bits;
        // as int it would overflow.
        exchange->streamBody(500, qint64(4) * 1024 * 1024 * 1024, '<', {{"Content-Type", "text/html"}});
        break;
    case DownloadAnswer::EndlessCompressedErrorPage:
        exchange->startStream(500, {{"Content-Type", "text/html"}, {"Content-Encoding", "gzip"}});
        // A gzip stream has one header with deflate data after it, so the header is written once,
        // ahead of the repeated blocks.
        exchange->writeChunk(StandInExchange::gzipHeader());
        exchange->streamRepeated(500, qint64(4) * 1024 * 1024 * 1024,
                                 StandInExchange::deflateBlock('<', 1024 * 1024).repeated(16));
        break;
    case DownloadAnswer::RedirectToPlainHttp: {
        // Host, port, path and query stay as requested; only the scheme changes.
        QUrl target(m_server->baseUrl() + QString::fromLatin1(exchange->request().target));
        target.setScheme(QStringLiteral("http"));
        exchange->respond(302, QByteArray(), {{"Location", target.toEncoded()}});
        break;
    }
    case DownloadAnswer::NoAnswer: m_held.append(exchange); break;
    }
}
