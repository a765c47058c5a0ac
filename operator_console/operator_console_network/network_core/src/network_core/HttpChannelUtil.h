#pragma once

#include <QString>
#include <QStringList>

namespace network_core_impl {

// Text rules of the chat server's reply bodies: "<script>call</script>"
// chunks, the arguments of a call, the ping id, and the network unit that a
// "top.frame(" or "top.conf(" call carries.
class HttpChannelUtil
{
public:
    // The most unparsed text a receive buffer may keep after its complete
    // chunks were taken; a peer that sends more without closing a chunk is
    // treated as broken.
    static constexpr qsizetype maxUnparsedChars = 4 * 1024 * 1024;

    // Removes the complete chunks from the front of buffer and appends their
    // calls to commands; an incomplete chunk stays for the next read. Returns
    // false (and empties the buffer) when the text left over is longer than
    // maxUnparsedChars.
    static bool takeJavaScriptCommands(QString& buffer, QStringList& commands);
    // Appends the calls of a text of complete chunks; a malformed chunk ends
    // the extraction, the calls before it stay.
    static void extractJavaScriptCommands(const QString& text, QStringList& commands);
    // The comma-separated, trimmed, non-empty pieces between the first "("
    // and the first ")"; no quoting is understood.
    static bool extractJSCommandArgs(const QString& jsCommand, QStringList* args);
    static bool extractPingId(const QString& pingJsCommand, qint64* pingId);

    // The decoded unit text of a "top.frame(" or "top.conf(" call, written
    // only when its checksum matches.
    static bool extractNetworkUnitString(const QString& jsCommand, QString* networkUnitString);
    // False when the checksum field is missing, not a number or does not
    // match the text before it (logged at critical level).
    static bool isChecksumOk(const QString& networkUnitString);
};

} // namespace network_core_impl
