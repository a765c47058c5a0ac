#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace network_core_impl {

// Text rules of the chat server's reply bodies: "<script>call</script>"
// chunks, the arguments of a call, the ping id, and the network unit that a
// "top.frame(" or "top.conf(" call carries.
class HttpChannelUtil
{
public:
    // Removes the complete chunks from the front of buffer and appends their
    // calls to commands; an incomplete chunk stays for the next read. Returns
    // false (and empties the buffer) when the text left over is longer than
    // ScriptChunkBuffer::maxUnparsedChars. A stream that arrives in pieces
    // keeps a ScriptChunkBuffer instead, which does not look at the same
    // text again with every piece.
    static bool takeJavaScriptCommands(QString& buffer, QStringList& commands);
    // Appends the calls of a text of complete chunks; a malformed chunk ends
    // the extraction, the calls before it stay.
    static void extractJavaScriptCommands(const QString& text, QStringList& commands);
    static void extractJavaScriptCommands(QStringView text, QStringList& commands);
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
