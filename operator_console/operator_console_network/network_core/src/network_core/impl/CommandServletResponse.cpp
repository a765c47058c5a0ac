/*
 * Reads the result code of a command request out of the GIF header of the reply. The size is read
 * only after the header check, and a reply that fails the check yields an invalid size, which
 * never counts as a reconnect request.
 */
#include "network_core/impl/CommandServletResponse.h"

namespace network_core_impl {

namespace command_servlet_response_cpp {

    constexpr char gifSignature[] = "GIF89a";
    constexpr int gifHeaderSize = 10;
    constexpr int reconnectRequiredWidth = 2;

    int readUnsigned16(const QByteArray& data, int offset)
    {
        // Low byte first; the quint8 casts keep bytes above 127 from turning negative. Bytes 2C 01
        // give 44 + 256 = 300.
        return int(quint8(data.at(offset))) | (int(quint8(data.at(offset + 1))) << 8);
    }

} // namespace command_servlet_response_cpp

CommandServletResponse::CommandServletResponse(const QByteArray& responseData)
    : m_responseData(responseData)
{
}

bool CommandServletResponse::isGif() const
{
    using namespace command_servlet_response_cpp;
    // Six signature bytes and two each for width and height make the 10 bytes that gifSize reads
    // without a further check.
    return m_responseData.size() >= gifHeaderSize && m_responseData.startsWith(gifSignature);
}

QSize CommandServletResponse::gifSize() const
{
    using namespace command_servlet_response_cpp;
    if (!isGif())
        return QSize(-1, -1);
    return QSize(readUnsigned16(m_responseData, 6), readUnsigned16(m_responseData, 8));
}

bool CommandServletResponse::isJsStreamReconnectRequired() const
{
    using namespace command_servlet_response_cpp;
    const QSize size = gifSize();
    return size.isValid() && size.width() == reconnectRequiredWidth;
}

QString CommandServletResponse::toString() const
{
    using namespace command_servlet_response_cpp;
    if (isGif()) {
        const QSize size = gifSize();
        return QStringLiteral("CommandServletResponse[GIF image ") + QString::number(size.width()) + QLatin1Char('x')
            + QString::number(size.height())
            + (size.width() == reconnectRequiredWidth ? QStringLiteral(" - JsStream reconnect required")
                                                      : QStringLiteral(" - Ok"))
            + QLatin1Char(']');
    }
    // Works on a copy, so the stored reply keeps its zero bytes while the log text shows "?" for
    // them.
    QByteArray printable = m_responseData;
    printable.replace('\0', '?');
    return QStringLiteral("CommandServletResponse[, m_responseData=") + QString::fromUtf8(printable)
        + QLatin1Char(']');
}

} // namespace network_core_impl
