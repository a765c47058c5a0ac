/*
 * Turns the text of a chat server reply into script calls, and single calls into arguments, ping
 * ids and network units. takeJavaScriptCommands passes a receive buffer to a ScriptChunkBuffer,
 * which cuts out the complete chunks and has extractJavaScriptCommands read each of them.
 * extractPingId and extractNetworkUnitString then work on one call and both split it with
 * extractJSCommandArgs. The functions keep no state, so text left over between reads lives in the
 * caller's buffer.
 */
#include "network_core/HttpChannelUtil.h"

#include "network_core/NetworkCoreLog.h"
#include "network_core/NetworkUnitStringEncoder.h"
#include "network_core/ScriptChunkBuffer.h"
#include "prime/Scalars.h"
#include "prime/StringTokenizer.h"
#include "prime/StringUtil.h"

#include <QDebug>

namespace network_core_impl {

namespace http_channel_util_cpp {

const QString scriptOpenTag = QStringLiteral("<script>");
const QString scriptCloseTag = QStringLiteral("</script>");

// The call of a chunk: white space trimmed at both ends, then every
// trailing semicolon removed.
QString callText(QStringView code)
{
    // Blanks are not trimmed again after the semicolons go: "f(1) ;" becomes "f(1) " with its
    // blank kept.
    QStringView call = code.trimmed();
    while (call.endsWith(QLatin1Char(';')))
        call.chop(1);
    return call.toString();
}

// The call of a text that is exactly one well-formed chunk, which is what
// the server sends; false for anything else.
bool singleChunkCall(const QString& text, QString* call)
{
    // The two tags take 17 characters, so "<script>f(1);</script>" with its 22 leaves 5 for the
    // code. A chunk without code gives 0 and is left to the tokenizer.
    const qsizetype codeLength = text.size() - scriptOpenTag.size() - scriptCloseTag.size();
    if (codeLength <= 0 || !text.startsWith(scriptOpenTag) || !text.endsWith(scriptCloseTag))
        return false;
    const QStringView code = QStringView(text).mid(scriptOpenTag.size(), codeLength);
    // Another tag inside takes the general way.
    if (code.contains(QLatin1String("script>")))
        return false;
    *call = callText(code);
    return true;
}

// Only the characters of the unit escaping: letters, digits, ".", "-", "_"
// and "*".
bool isPlainWireForm(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool isPlain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
            || u == u'.' || u == u'-' || u == u'_' || u == u'*';
        if (!isPlain)
            return false;
    }
    return true;
}

} // namespace http_channel_util_cpp

using namespace http_channel_util_cpp;

bool HttpChannelUtil::takeJavaScriptCommands(QString& buffer, QStringList& commands)
{
    // The chunk buffer lives for this call only, so text left over is searched again from its
    // start next time. Calls completed before the size limit was exceeded are still in commands
    // when the result is false.
    ScriptChunkBuffer chunks;
    const bool isWithinLimit = chunks.append(buffer, commands);
    buffer = chunks.unparsedText();
    return isWithinLimit;
}

void HttpChannelUtil::extractJavaScriptCommands(const QString& text, QStringList& commands)
{
    QString call;
    // A short cut for the usual case of one chunk; it spares the tokenizer, which handles several
    // chunks or text around them.
    if (singleChunkCall(text, &call)) {
        commands.append(call);
        return;
    }
    StringTokenizer tokenizer(text, QStringList{scriptOpenTag, scriptCloseTag}, true, Qt::CaseSensitive);
    QString token;
    bool isSeparator = false;
    while (tokenizer.nextToken(&token, &isSeparator)) {
        // Text between chunks and a close tag without an open tag are passed over without an
        // error.
        if (!isSeparator || token != scriptOpenTag)
            continue;
        QString call;
        // After an open tag the next token has to be code and the one after it the close tag;
        // otherwise the rest of the text is given up.
        if (!tokenizer.nextToken(&call, &isSeparator) || isSeparator) {
            qCritical() << "Cannot extract JavaScript code from:" << text;
            return;
        }
        if (!tokenizer.nextToken(&token, &isSeparator) || !isSeparator || token != scriptCloseTag) {
            qCritical() << "Cannot extract JavaScript code from:" << text;
            return;
        }
        commands.append(callText(call));
    }
}

bool HttpChannelUtil::extractJSCommandArgs(const QString& jsCommand, QStringList* args)
{
    // The first ")" ends the arguments, even inside quotes. Encoded units can live with this,
    // since their encoding escapes parentheses, commas and quotes.
    const qsizetype open = jsCommand.indexOf(QLatin1Char('('));
    const qsizetype close = jsCommand.indexOf(QLatin1Char(')'));
    if (open < 0 || close < 0 || close < open) {
        qCritical() << "Cannot extract command arguments from jsCommand=" << jsCommand;
        return false;
    }
    QStringList pieces;
    const QStringView inside = QStringView(jsCommand).mid(open + 1, close - open - 1);
    qsizetype pieceStart = 0;
    // For "f(1, 2)" the inside is "1, 2": the comma at 1 ends "1", the next piece starts at 2 and
    // runs to the end as "2", and pieceStart becomes 5, past the size of 4. Empty parentheses give
    // an empty list and still count as success, so callers check for it.
    while (pieceStart <= inside.size()) {
        qsizetype comma = inside.indexOf(QLatin1Char(','), pieceStart);
        if (comma < 0)
            comma = inside.size();
        // Nothing between two commas is no argument; blanks are an empty one.
        if (comma > pieceStart)
            pieces.append(inside.mid(pieceStart, comma - pieceStart).trimmed().toString());
        pieceStart = comma + 1;
    }
    *args = pieces;
    return true;
}

bool HttpChannelUtil::extractPingId(const QString& pingJsCommand, qint64* pingId)
{
    if (!pingJsCommand.startsWith(QLatin1String("top.ping("))) {
        qCritical() << "Cannot extract pingId from pingJSComand=" << pingJsCommand << "top.ping(...) expected.";
        return false;
    }
    QStringList args;
    if (!extractJSCommandArgs(pingJsCommand, &args)) {
        qCritical() << "Error happen while ChannelUtil::ExtractJSCommandArgs(" << pingJsCommand << ", &args)";
        return false;
    }
    if (args.isEmpty()) {
        qCritical() << "Cannot extract pingId from pingJSComand=" << pingJsCommand
                    << ". The pingId argument expected.";
        return false;
    }
    // Only the first argument is read, as a decimal number: "top.ping(42)" gives 42, and further
    // arguments are ignored.
    return Scalars::toInt64(args.first(), pingId, 10);
}

bool HttpChannelUtil::extractNetworkUnitString(const QString& jsCommand, QString* networkUnitString)
{
    QStringList args;
    if (!extractJSCommandArgs(jsCommand, &args)) {
        qCritical() << "Error happen while ChannelUtil::extractJSCommandArgs(" << jsCommand << ", &args)";
        return false;
    }
    if (args.isEmpty()) {
        qCritical() << "Cannot extract js command args jsCommand=" << jsCommand;
        return false;
    }
    // The quotes have to go before decoding, because the decoder copies characters it does not
    // know and would leave them in the unit.
    const QString encoded = StringUtil::trimmed(args.first(), QStringLiteral("\""));
    // Asking first keeps the scan of every character and the building of the message from running
    // when debug logging is off.
    if (networkCoreLog().isDebugEnabled()) {
        // A wire form holds nothing that quoting would escape, so it is
        // quoted here without the debug stream's look at every character.
        if (isPlainWireForm(encoded))
            qCDebug(networkCoreLog).noquote() << QStringLiteral("encodedNetworkUnitString= \"") + encoded + QLatin1Char('"');
        else
            qCDebug(networkCoreLog) << "encodedNetworkUnitString=" << encoded;
    }
    QString decoded;
    if (!NetworkUnitStringEncoder::decode(encoded, &decoded)) {
        qCritical() << "Error happen while NetworkUnitStringEncoder::Decode(" << encoded << ", &networkUnitString)";
        return false;
    }
    if (!isChecksumOk(decoded)) {
        qCritical() << "Wrong checksum of networkUnitString=" << decoded;
        return false;
    }
    *networkUnitString = decoded;
    return true;
}

bool HttpChannelUtil::isChecksumOk(const QString& networkUnitString)
{
    // The unit's text contains spaces itself, so the checksum is what follows the last one: "7 OK
    // 1671781" splits into "7 OK" and "1671781".
    const qsizetype lastSpace = networkUnitString.lastIndexOf(QLatin1Char(' '));
    if (lastSpace < 0) {
        qCritical() << "Cannot extract checksum from networkUnitString" << networkUnitString
                    << "; Space character expected.";
        return false;
    }
    const QStringView checksumText = QStringView(networkUnitString).mid(lastSpace + 1);
    int received = 0;
    if (!Scalars::toInt32(checksumText, &received, 10)) {
        qCritical() << "Cannot parse checksumStr=" << checksumText.toString() << ". int32 expected.";
        return false;
    }
    const int expected = StringUtil::javaHashCode(QStringView(networkUnitString).left(lastSpace));
    if (expected != received) {
        qCritical() << "Wrong checksum of networkUnitString=" << networkUnitString << ":" << received
                    << ". Expected checksum is" << expected << ".";
    }
    return true;
}

} // namespace network_core_impl
