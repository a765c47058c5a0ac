#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QPair>

// Reads a multipart/form-data body (RFC 7578) piece by piece as it arrives,
// without keeping it: for each part its headers, its size, the SHA-256 of its
// content and the content's first bytes.
class MultipartStreamParser
{
public:
    static constexpr qsizetype KeptContentBytes = 64 * 1024;

    struct Part
    {
        QList<QPair<QByteArray, QByteArray>> headers; // in order, names as sent
        qint64 size = 0;
        QByteArray sha256; // of the whole content, when the part ended
        QByteArray content; // the first KeptContentBytes of it

        // Value of the first header with this name (case-insensitive), or empty.
        QByteArray header(const QByteArray &name) const;
        // The raw bytes between the quotes of the Content-Disposition
        // parameter (name="..." or filename="..."); empty when absent.
        QByteArray dispositionParameter(const QByteArray &parameter) const;
    };

    explicit MultipartStreamParser(const QByteArray &boundary);

    // The boundary parameter of a multipart Content-Type value; empty when none.
    static QByteArray boundaryOf(const QByteArray &contentType);

    void take(const QByteArray &data);

    const QList<Part> &parts() const { return m_parts; }
    // The closing delimiter arrived.
    bool isComplete() const { return m_state == State::Done; }
    bool isMalformed() const { return m_malformed; }

private:
    enum class State
    {
        Preamble,
        AfterDelimiter,
        Headers,
        Content,
        Done
    };

    bool step();
    void feedContent(const QByteArray &data);
    void endPart();

    QByteArray m_delimiter; // "--" + boundary
    QByteArray m_buffer;
    State m_state = State::Preamble;
    bool m_malformed = false;
    QList<Part> m_parts;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};
