#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace network_core_impl {

// The chat server's answer to a command request: a tiny GIF image whose
// width is the one result code (2: the event stream must be reconnected).
class CommandServletResponse
{
public:
    explicit CommandServletResponse(const QByteArray& responseData);

    // Starts with "GIF89a" and holds at least the width and the height.
    bool isGif() const;
    // Width and height when isGif, otherwise -1 x -1.
    QSize gifSize() const;
    bool isJsStreamReconnectRequired() const;
    QString toString() const;

private:
    QByteArray m_responseData;
};

} // namespace network_core_impl
