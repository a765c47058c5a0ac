#pragma once

#include <QNetworkRequest>
#include <QString>

class LiveUpdateConfig;
class LoggedNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace live_update_impl {

class LiveUpdateInfo;

// Shared pieces of the three live-update requests and the setup file checks.
class Util
{
public:
    // base + "/" + command with "target-platform" as the first query item and
    // the "Connection: close" and "Pragma: no-cache" headers.
    static QNetworkRequest createNetworkRequest(const LiveUpdateConfig& config, const QString& command);
    // Appends key=value (both percent-encoded) to the URL's query.
    static void addQueryItem(const QString& key, const QString& value, QUrl* url);
    // Tags and sends the GET request with a time-out of no activity. Only
    // https is sent, and no redirect to a less safe scheme is followed; any
    // other scheme gives null.
    static QNetworkReply* get(LoggedNetworkAccessManager* networkAccessManager, QNetworkRequest request,
                              qint64 timeoutMillis);

    // The checksum the update server computes over a file: h = h * 31 + byte.
    static bool int64HashCode(const QString& filePath, qint64* hash);
    // The lower-case hexadecimal SHA-256 of a file; false when unreadable.
    static bool sha256(const QString& filePath, QString* hexDigest);
    // Why the file is not the setup file offered, or empty when it is: its
    // size and checksum match the offer, and its SHA-256 too when the offer
    // names one. *readable is false when the file could not be read.
    static QString setupFileMismatch(const QString& filePath, const LiveUpdateInfo& info, bool* readable);

    // Time-outs of no activity: the update information and the checksum
    // (30 s), and the download (60 s). Tests shorten them.
    static qint64 requestTimeoutMillis();
    static qint64 downloadTimeoutMillis();
    static void setTimeoutsMillis(qint64 requestTimeoutMillis, qint64 downloadTimeoutMillis);
};

} // namespace live_update_impl
