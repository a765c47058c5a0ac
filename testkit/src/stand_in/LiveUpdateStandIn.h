#pragma once

#include "stand_in/RecordedRequest.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ChatServerStandIn;
class StandInExchange;

// The update server, served by a chat-server stand-in under
// "/operator-console-update/":
//   GET get-update-info   the offer as "Key: value" lines (or a scripted answer)
//   GET get-checksum      the checksum of the first "offset" bytes of the setup file
//   GET download          the setup file from "offset" on (or a scripted answer)
// Every query is recorded.
class LiveUpdateStandIn : public QObject
{
    Q_OBJECT
public:
    enum class InfoAnswer
    {
        Offer, // the offer, IsNotify true, IsCritical false
        UpToDate, // the offer, IsNotify false
        Critical, // the offer, IsNotify and IsCritical true
        HttpError, // 500
        EmptyBody, // 200 without a body
        Unparsable, // 200 with a line without ":"
        NoAnswer, // held
    };
    enum class DownloadAnswer
    {
        File, // 200, the bytes from offset on
        DropAfterBytes, // the bytes from offset on, cut after dropAfterBytes, then the connection closed
        MoreThanAnnounced, // the bytes from offset on and some more
        ErrorPage, // 500 with an HTML page
        EndlessErrorPage, // 500 with a page that goes on (4 GiB) until the connection goes
        EndlessCompressedErrorPage, // the same gzip-encoded, whatever the request accepts
        RedirectToPlainHttp, // 302 to the same path over http
        NoAnswer, // held
    };

    explicit LiveUpdateStandIn(ChatServerStandIn *server);

    // "https://127.0.0.1:<port>/operator-console-update".
    QString baseUrl() const;
    // Points OC_LIVE_UPDATE_BASE_URL here (read once per process).
    void pointHere() const;

    // The setup file offered; the offer's size, checksum and SHA-256 follow it.
    void setSetupFile(const QByteArray &bytes) { m_setupFile = bytes; }
    QByteArray setupFile() const { return m_setupFile; }
    void setVersion(const QString &version) { m_version = version; }
    void setFilename(const QString &filename) { m_filename = filename; }
    // Extra lines appended to the offer, replacing keys given before ("Key: value").
    void setOfferOverrides(const QList<QPair<QString, QString>> &overrides) { m_overrides = overrides; }
    // Leaves "Sha256" out of the offer.
    void setOfferSha256(bool on) { m_offerSha256 = on; }
    QByteArray offerText(bool isNotify, bool isCritical) const;

    void setInfoAnswer(InfoAnswer answer) { m_infoAnswer = answer; }
    void setDownloadAnswer(DownloadAnswer answer, qint64 dropAfterBytes = 0)
    {
        m_downloadAnswer = answer;
        m_dropAfterBytes = dropAfterBytes;
    }
    // Answers get-checksum with this body instead of the computed one; empty: computed.
    void setChecksumBody(const QByteArray &body) { m_checksumBody = body; }

    QList<RecordedRequest> infoRequests() const { return m_infoRequests; }
    QList<RecordedRequest> checksumRequests() const { return m_checksumRequests; }
    QList<RecordedRequest> downloadRequests() const { return m_downloadRequests; }
    // The held exchanges (NoAnswer), oldest first.
    QList<StandInExchange *> heldExchanges() const;

    // h = h * 31 + signed byte, over the first length bytes.
    static qint64 checksumOf(const QByteArray &bytes, qint64 length);

signals:
    void infoRequested();
    void checksumRequested();
    void downloadRequested();

private:
    void answer(StandInExchange *exchange);
    void answerInfo(StandInExchange *exchange);
    void answerDownload(StandInExchange *exchange, qint64 offset);

    ChatServerStandIn *m_server = nullptr;
    QByteArray m_setupFile = QByteArrayLiteral("#!/bin/sh\necho installed\n");
    QString m_version = QStringLiteral("8.1.0");
    QString m_filename = QStringLiteral("operator-console-setup.run");
    QList<QPair<QString, QString>> m_overrides;
    bool m_offerSha256 = true;
    InfoAnswer m_infoAnswer = InfoAnswer::Offer;
    DownloadAnswer m_downloadAnswer = DownloadAnswer::File;
    qint64 m_dropAfterBytes = 0;
    QByteArray m_checksumBody;
    QList<RecordedRequest> m_infoRequests;
    QList<RecordedRequest> m_checksumRequests;
    QList<RecordedRequest> m_downloadRequests;
    QList<QPointer<StandInExchange>> m_held;
};
