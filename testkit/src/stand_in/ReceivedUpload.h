#pragma once

#include "stand_in/MultipartStreamParser.h"
#include "stand_in/StandInHttpServer.h"

#include <QCryptographicHash>
#include <QString>

// One file upload as the chat-server stand-in received it, on
// "/file-transfer/upload/<key>/<key>": the path keys, the query, the
// multipart parts, and the body's size and hash; bodies are never kept.
struct ReceivedUpload
{
    QString firstKey; // decoded
    QString secondKey; // decoded
    QList<QPair<QString, QString>> queryItems; // decoded, in order
    QList<QPair<QByteArray, QByteArray>> headers;
    QList<MultipartStreamParser::Part> parts;
    bool multipartComplete = false;
    qint64 bodySize = 0;

    // The part whose name parameter is this, or null.
    const MultipartStreamParser::Part *part(const QByteArray &name) const;
    // The query value of the key, decoded; empty when absent.
    QString queryValue(const QString &key) const;
    // Of the part named "ft.file-1": the raw filename parameter, size and SHA-256.
    QByteArray fileRawName() const;
    qint64 fileSize() const;
    QByteArray fileSha256() const;
};

// Counts and parses an upload body as it arrives.
class UploadBodySink : public StandInBodySink
{
public:
    explicit UploadBodySink(const QByteArray &boundary)
        : m_parser(boundary)
    {
    }
    void take(const QByteArray &data) override
    {
        m_bodySize += data.size();
        m_parser.take(data);
    }
    const MultipartStreamParser &parser() const { return m_parser; }
    qint64 bodySize() const { return m_bodySize; }

private:
    MultipartStreamParser m_parser;
    qint64 m_bodySize = 0;
};
