/*
 * Downloads a setup file over HTTP, continuing after whatever the target file already holds, and
 * reports progress as a message and a percentage. start() opens the file, asks for the bytes from
 * its current size onward and connects the reply; the reply's signals then append data and judge
 * the outcome. A completed transfer and an over-long body both end in finish(), which closes the
 * reply and the file before it emits done. The handlers share m_networkReply and m_setupFile, and
 * a null m_networkReply tells them that the attempt has already ended.
 */
#include "live_update/impl/LiveUpdateDownloader.h"

#include "live_update/impl/LiveUpdatePhrases.h"
#include "live_update/impl/Util.h"
#include "qtaux_core/misc/DataSizeFormatter.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"

#include <QDebug>
#include <QFile>
#include <QNetworkReply>
#include <QTimer>

namespace live_update_impl {

LiveUpdateDownloader::LiveUpdateDownloader(const LiveUpdateConfig& liveUpdateConfig,
                                           const LiveUpdateInfo& liveUpdateInfo, const QString& setupFilePath,
                                           LoggedNetworkAccessManager* networkAccessManager, QObject* parent)
    : QObject(parent)
    , m_liveUpdateConfig(liveUpdateConfig)
    , m_liveUpdateInfo(liveUpdateInfo)
    , m_setupFilePath(setupFilePath)
    , m_networkAccessManager(networkAccessManager)
{
}

LiveUpdateDownloader::~LiveUpdateDownloader()
{
    closeNetworkReplyAndFile();
}

void LiveUpdateDownloader::start()
{
    setDownloadStateMessage(LiveUpdatePhrases::startingDownload().arg(m_liveUpdateInfo.filename()));
    m_setupFile = new QFile(m_setupFilePath, this);
    setDownloadStateMessage(LiveUpdatePhrases::openingForWriting().arg(m_setupFilePath));
    // ReadWrite keeps the bytes of an earlier partial download. WriteOnly alone would truncate the
    // file, and the offset below would then be 0 each time.
    if (!m_setupFile->open(QIODevice::ReadWrite)) {
        // Set before the message, because setDownloadStateMessage() emits stateChanged and its
        // receivers may ask hasError().
        m_hasError = true;
        setDownloadStateMessage(LiveUpdatePhrases::cannotOpenForWriting().arg(m_setupFilePath));
        deleteLater();
        return;
    }
    m_setupFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const qint64 offset = m_setupFile->size();
    // An opened file is positioned at 0, so without the seek the new bytes would overwrite the
    // start. With 300 of 1000 bytes on disk, the request carries offset=300 and writing goes on at
    // byte 300.
    m_setupFile->seek(offset);
    if (offset > 0)
        setDownloadStateMessage(
            LiveUpdatePhrases::startDownloadingFromOffset().arg(m_liveUpdateInfo.filename(), QString::number(offset)));
    else
        setDownloadStateMessage(LiveUpdatePhrases::startingDownload().arg(m_liveUpdateInfo.filename()));

    QNetworkRequest request = Util::createNetworkRequest(m_liveUpdateConfig, QStringLiteral("download"));
    QUrl url = request.url();
    Util::addQueryItem(QStringLiteral("offset"), QString::number(offset), &url);
    request.setUrl(url);
    // The setup file gains nothing from compression, and its bytes on the
    // wire are then the bytes that the bounds count.
    request.setRawHeader("Accept-Encoding", "identity");
    m_networkReply = Util::get(m_networkAccessManager, request, Util::downloadTimeoutMillis());
    if (!m_networkReply) {
        // Deferred to the event loop, so that done is emitted after start() has returned. With
        // this as context, the call is dropped if the downloader is destroyed first.
        QTimer::singleShot(0, this, [this] { finish(true); });
        return;
    }
    m_networkReply->setReadBufferSize(ReadBufferSize);
    // Whatever comes instead of the setup file is an error page, held to its bound.
    connect(m_networkReply, &QNetworkReply::metaDataChanged, this, [this] {
        // A missing status converts to 0 and so counts as an error page too.
        if (m_networkReply && m_networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            NetworkReplySizeLimit::watch(m_networkReply, MaxErrorPageBytes);
    });
    connect(m_networkReply, &QNetworkReply::readyRead, this, &LiveUpdateDownloader::onNetworkReplyReadyRead);
    connect(m_networkReply, &QNetworkReply::finished, this, &LiveUpdateDownloader::onNetworkReplyFinished);
}

// Also called directly by onNetworkReplyFinished(). It may end the attempt and null
// m_networkReply, so a caller must test the pointer again afterwards.
void LiveUpdateDownloader::onNetworkReplyReadyRead()
{
    // Only the setup file's bytes are written: an error page stays out.
    if (m_networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        NetworkReplySizeLimit::skip(m_networkReply);
        return;
    }
    // With 1000 bytes offered, 900 on disk and 150 waiting, room is 100: 100 bytes are read, and
    // the 50 left over mark the body as too long. A file already larger than the offer gives a
    // negative room, which is raised to 0.
    const qint64 room = m_liveUpdateInfo.size() - m_setupFile->size();
    QByteArray data = m_networkReply->read(qMax<qint64>(0, qMin(room, m_networkReply->bytesAvailable())));
    if (m_networkReply->bytesAvailable() > 0) {
        // More than the offer announced: nothing past its size is written.
        m_tooLong = true;
    }
    if (!writeToSetupFile(data)) {
        qWarning().noquote() << "Cannot write the setup file" << m_setupFilePath << ":" << m_setupFile->errorString();
        m_hasError = true;
        setDownloadStateMessage(LiveUpdatePhrases::cannotWrite().arg(m_setupFilePath));
        reset();
        return;
    }
    if (m_tooLong) {
        finish(true);
        return;
    }
    updateDownloadProgress();
}

bool LiveUpdateDownloader::writeToSetupFile(const QByteArray& data)
{
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = m_setupFile->write(data.constData() + written, data.size() - written);
        // A write may take only part of the data, hence the loop. Zero counts as failure as well
        // as -1, since otherwise the loop might never end.
        if (n <= 0)
            return false;
        written += n;
    }
    // The file buffers small writes: a full disk shows only here.
    return m_setupFile->flush();
}

void LiveUpdateDownloader::updateDownloadProgress()
{
    const qint64 size = m_setupFile ? m_setupFile->size() : QFile(m_setupFilePath).size();
    if (size == m_liveUpdateInfo.size())
        m_downloadStateMessage = LiveUpdatePhrases::downloadCompleteVerifying();
    else
        m_downloadStateMessage = LiveUpdatePhrases::downloadProgress().arg(
            DataSizeFormatter::format(size), DataSizeFormatter::format(m_liveUpdateInfo.size()));
    // Multiplied before dividing, as integer division would otherwise give 0 until the end: 250 of
    // 1000 gives 25. An offered size of 0 gives 0 percent instead of a division by zero.
    m_progressPercent = m_liveUpdateInfo.size() > 0 ? int(size * 100 / m_liveUpdateInfo.size()) : 0;
    emit stateChanged();
}

void LiveUpdateDownloader::onNetworkReplyFinished()
{
    // Bytes may still be waiting when the reply finishes; they must reach the file before its size
    // is compared below.
    if (m_networkReply && m_networkReply->bytesAvailable() > 0)
        onNetworkReplyReadyRead();
    if (!m_networkReply)
        return; // a write failure or an over-long body already ended the attempt
    // The size check catches a body cut short under a 200 answer: 990 of 1000 bytes is an error
    // even when the reply reports none.
    const bool error = m_networkReply->error() != QNetworkReply::NoError
        || m_networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200
        || !m_setupFile || m_setupFile->size() != m_liveUpdateInfo.size();
    finish(error);
}

void LiveUpdateDownloader::finish(bool error)
{
    if (error) {
        m_hasError = true;
        m_downloadStateMessage = LiveUpdatePhrases::networkOrOtherError();
        if (m_networkReply)
            qCritical().noquote() << LoggedNetworkAccessManager::networkErrorText(m_networkReply);
        else
            qCritical().noquote() << "The setup file download could not be sent or was longer than announced";
    } else {
        updateDownloadProgress();
    }
    // The reply is logged above, before it is let go here. The file is closed before done is
    // emitted, so a receiver can open or run it.
    closeNetworkReplyAndFile();
    emit stateChanged();
    emit done(error);
    // Runs after done, so a receiver must not delete the downloader directly, only through
    // deleteLater().
    reset();
}

void LiveUpdateDownloader::setDownloadStateMessage(const QString& message)
{
    m_downloadStateMessage = message;
    qDebug().noquote() << message;
    emit stateChanged();
}

// Both pointers are nulled, so finish(), reset() and the destructor can call this one after
// another.
void LiveUpdateDownloader::closeNetworkReplyAndFile()
{
    if (m_networkReply) {
        // Disconnected first, so no late signal arrives here. The deletion is deferred because
        // this can run inside a slot called by the reply itself.
        m_networkReply->disconnect(this);
        m_networkReply->deleteLater();
        m_networkReply = nullptr;
    }
    if (m_setupFile) {
        delete m_setupFile;
        m_setupFile = nullptr;
    }
}

// m_hasError is left alone, so hasError() still answers after the attempt has ended.
void LiveUpdateDownloader::reset()
{
    m_downloadStateMessage.clear();
    m_progressPercent = 0;
    closeNetworkReplyAndFile();
}

} // namespace live_update_impl
