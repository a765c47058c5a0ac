/*
 * Builds and sends the live-update requests and compares a downloaded setup file with its offer. A
 * request made by createNetworkRequest goes to get, which refuses anything but https and puts a
 * time limit on the reply; the caller passes that limit, usually one of the two kept in this file.
 * setupFileMismatch joins the size and both hashes into one verdict. Failures are logged here and
 * come back as null, false or a reason, so callers have to check each result.
 */
#include "live_update/impl/Util.h"

#include "live_update/LiveUpdateConfig.h"
#include "live_update/impl/LiveUpdateInfo.h"
#include "qtaux_core/misc/FileUtil.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/NetworkReplyTimeout.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QUrl>

#include <openssl/evp.h>

#include <memory>

namespace live_update_impl {

namespace util_cpp {
    // Both limits are plain variables without a lock. A change reaches the calls that ask for a
    // limit afterwards, not requests already sent.
    qint64 g_requestTimeoutMillis = 30000;
    qint64 g_downloadTimeoutMillis = 60000;
} // namespace util_cpp

QNetworkRequest Util::createNetworkRequest(const LiveUpdateConfig& config, const QString& command)
{
    QString base = config.liveUpdateServerPath();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QUrl url(base + command);
    addQueryItem(QStringLiteral("target-platform"), config.applicationTargetPlatformId(), &url);
    QNetworkRequest request(url);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    return request;
}

void Util::addQueryItem(const QString& key, const QString& value, QUrl* url)
{
    QString query = url->query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        query += QLatin1Char('&');
    // Key and value are percent-encoded before they are joined, so a "&" or "=" inside a value
    // cannot split the query: "a b&c" becomes "a%20b%26c".
    query += QString::fromLatin1(QUrl::toPercentEncoding(key)) + QLatin1Char('=')
        + QString::fromLatin1(QUrl::toPercentEncoding(value));
    // The query is already encoded, and StrictMode takes it as such instead of trying to correct
    // stray characters.
    url->setQuery(query, QUrl::StrictMode);
}

QNetworkReply* Util::get(LoggedNetworkAccessManager* networkAccessManager, QNetworkRequest request,
                         qint64 timeoutMillis)
{
    if (request.url().scheme() != QLatin1String("https")) {
        qCritical().noquote() << "Live update requests go over https only, refused:"
                              << LoggedNetworkAccessManager::toString(request.url());
        // The caller has to expect null here, since no reply exists that could emit finished.
        return nullptr;
    }
    // Redirects are followed, but not from https to http, so the check above holds for the whole
    // chain.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    LoggedNetworkAccessManager::setNetworkRequestId(request);
    QNetworkReply* reply = networkAccessManager->get(request);
    // The reply is the parent, so the timer object goes when the reply is deleted. The reply
    // itself is the caller's to delete.
    auto* timeout = new NetworkReplyTimeout(reply, timeoutMillis, reply);
    QObject::connect(timeout, &NetworkReplyTimeout::timeout, reply, [reply] {
        qCritical().noquote() << "Live update request timed out:" << LoggedNetworkAccessManager::toString(reply->url());
        // abort ends the reply with an error and emits finished, so the caller sees a timeout by
        // the same way as other network errors.
        reply->abort();
    });
    return reply;
}

bool Util::int64HashCode(const QString& filePath, qint64* hash)
{
    if (!QFile::exists(filePath)) {
        qCritical().noquote() << "File does not exist:" << filePath << ".";
        return false;
    }
    return FileUtil::int64HashCode(filePath, hash);
}

// Writes the digest as lower-case hex, and only on success; after false, hexDigest is as it was
// before.
bool Util::sha256(const QString& filePath, QString* hexDigest)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Cannot open file:" << filePath << ";" << file.errorString();
        return false;
    }
    // OpenSSL's digest uses the processor's SHA instructions where there are
    // any: several times as fast as QCryptographicHash over a large file.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        qCritical().noquote() << "Cannot set up SHA-256 for:" << filePath;
        return false;
    }
    // One buffer of 1 MiB is filled again and again, so memory use does not grow with the file.
    // Its first content does not matter, as only the bytes just read are hashed.
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), buffer.size());
        // Negative is a read error and zero the end of the file. Taking the two for one would pass
        // off the hash of a part as that of the whole file.
        if (read < 0) {
            qCritical().noquote() << "Cannot read file:" << filePath << ";" << file.errorString();
            return false;
        }
        if (read == 0)
            break;
        if (EVP_DigestUpdate(context.get(), buffer.constData(), size_t(read)) != 1) {
            qCritical().noquote() << "Cannot compute SHA-256 of:" << filePath;
            return false;
        }
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &digestLength) != 1) {
        qCritical().noquote() << "Cannot compute SHA-256 of:" << filePath;
        return false;
    }
    *hexDigest = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(digestLength)).toHex());
    return true;
}

// Returns an empty string when the file matches. readable tells apart the two kinds of failure:
// false when the file could not be read, true when it was read but differs from the offer.
QString Util::setupFileMismatch(const QString& filePath, const LiveUpdateInfo& info, bool* readable)
{
    const QFileInfo file(filePath);
    *readable = file.isFile();
    if (!*readable)
        return QStringLiteral("the file cannot be read");
    // The size costs no reading, so a partial file is turned away before its content is hashed.
    if (file.size() != info.size())
        return QStringLiteral("the file size differs from the offer");
    qint64 checksum = 0;
    QString sha256;
    // SHA-256 is computed only when the offer names one; otherwise both strings are empty and the
    // last comparison passes. Util:: is needed because the local variable sha256 hides the method
    // of that name.
    if (!int64HashCode(filePath, &checksum) || (!info.sha256().isEmpty() && !Util::sha256(filePath, &sha256))) {
        *readable = false;
        return QStringLiteral("the file cannot be read");
    }
    if (checksum != info.checksum())
        return QStringLiteral("the checksum differs from the offer");
    // Compares exactly, letter case included, so the offer's hash has to be in lower-case hex to
    // match.
    if (sha256 != info.sha256())
        return QStringLiteral("the SHA-256 hash differs from the offer");
    return QString();
}

qint64 Util::requestTimeoutMillis()
{
    using namespace util_cpp;
    return g_requestTimeoutMillis;
}

qint64 Util::downloadTimeoutMillis()
{
    using namespace util_cpp;
    return g_downloadTimeoutMillis;
}

// Replaces both limits for the whole process, and the values are taken as given, without a range
// check.
void Util::setTimeoutsMillis(qint64 requestTimeoutMillis, qint64 downloadTimeoutMillis)
{
    using namespace util_cpp;
    g_requestTimeoutMillis = requestTimeoutMillis;
    g_downloadTimeoutMillis = downloadTimeoutMillis;
}

} // namespace live_update_impl
