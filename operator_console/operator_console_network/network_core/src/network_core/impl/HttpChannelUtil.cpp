#include "network_core/impl/HttpChannelUtil.h"

#include "network_core/impl/NetworkUnitStringEncoder.h"
#include "network_core/impl/ScriptChunkBuffer.h"
#include "qtaux_core/prime/Scalars.h"
#include "qtaux_core/prime/StringTokenizer.h"
#include "qtaux_core/prime/StringUtil.h"

#include <QDebug>

#include <array>

namespace network_core_impl {

namespace http_channel_util_cpp {

    const QString scriptOpenTag = QStringLiteral("<script>");
    const QString scriptCloseTag = QStringLiteral("</script>");

    // The call of a chunk: white space trimmed at both ends, then every
    // trailing semicolon removed.
    QString callText(QStringView code)
    {
        QStringView call = code.trimmed();
        while (call.endsWith(QLatin1Char(';')))
            call.chop(1);
        return call.toString();
    }

    // The call of a text that is exactly one well-formed chunk, which is what
    // the server sends; false for anything else.
    bool singleChunkCall(QStringView text, QString* call)
    {
        const qsizetype codeLength = text.size() - scriptOpenTag.size() - scriptCloseTag.size();
        if (codeLength <= 0 || !text.startsWith(scriptOpenTag) || !text.endsWith(scriptCloseTag))
            return false;
        const QStringView code = text.mid(scriptOpenTag.size(), codeLength);
        // Anything that may be another tag takes the general way.
        if (code.contains(QLatin1Char('<')))
            return false;
        *call = callText(code);
        return true;
    }

    // The text between the first "(" and the first ")" of a call; false, after
    // a log line, when either is missing or the ")" comes first.
    bool argumentsText(QStringView jsCommand, QStringView* inside)
    {
        const qsizetype open = jsCommand.indexOf(QLatin1Char('('));
        const qsizetype close = jsCommand.indexOf(QLatin1Char(')'));
        if (open < 0 || close < 0 || close < open) {
            qCritical() << "Cannot extract command arguments from jsCommand=" << jsCommand.toString();
            return false;
        }
        *inside = jsCommand.mid(open + 1, close - open - 1);
        return true;
    }

    // The next argument from pos on: the pieces between commas, each trimmed;
    // nothing between two commas is no argument, blanks are an empty one. False
    // when no argument is left.
    bool nextArgument(QStringView inside, qsizetype& pos, QStringView* argument)
    {
        while (pos <= inside.size()) {
            qsizetype comma = inside.indexOf(QLatin1Char(','), pos);
            if (comma < 0)
                comma = inside.size();
            const qsizetype start = pos;
            pos = comma + 1;
            if (comma > start) {
                *argument = inside.mid(start, comma - start).trimmed();
                return true;
            }
        }
        return false;
    }

    // A unit argument without the double quotes around it.
    QStringView withoutQuotesAtEnds(QStringView argument)
    {
        while (argument.startsWith(QLatin1Char('"')))
            argument = argument.mid(1);
        while (argument.endsWith(QLatin1Char('"')))
            argument.chop(1);
        return argument;
    }

} // namespace http_channel_util_cpp

bool HttpChannelUtil::takeJavaScriptCommands(QString& buffer, QStringList& commands)
{
    ScriptChunkBuffer chunks;
    const bool isWithinLimit = chunks.append(buffer, commands);
    buffer = chunks.unparsedText();
    return isWithinLimit;
}

void HttpChannelUtil::extractJavaScriptCommands(const QString& text, QStringList& commands)
{
    extractJavaScriptCommands(QStringView(text), commands);
}

void HttpChannelUtil::extractJavaScriptCommands(QStringView chunks, QStringList& commands)
{
    using namespace http_channel_util_cpp;
    QString singleCall;
    if (singleChunkCall(chunks, &singleCall)) {
        commands.append(singleCall);
        return;
    }
    const QString text = chunks.toString();
    StringTokenizer tokenizer(text, QStringList{scriptOpenTag, scriptCloseTag}, true, Qt::CaseSensitive);
    QString token;
    bool isSeparator = false;
    while (tokenizer.nextToken(&token, &isSeparator)) {
        if (!isSeparator || token != scriptOpenTag)
            continue;
        QString call;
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
    using namespace http_channel_util_cpp;
    QStringView inside;
    if (!argumentsText(jsCommand, &inside))
        return false;
    QStringList pieces;
    qsizetype pos = 0;
    QStringView argument;
    while (nextArgument(inside, pos, &argument))
        pieces.append(argument.toString());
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
    return Scalars::toInt64(args.first(), pingId, 10);
}

bool HttpChannelUtil::extractNetworkUnitString(const QString& jsCommand, QString* networkUnitString)
{
    using namespace http_channel_util_cpp;
    // The first of the call's arguments, taken as extractJSCommandArgs
    // takes them, without copying the others.
    QStringView inside;
    if (!argumentsText(jsCommand, &inside)) {
        qCritical() << "Error happen while ChannelUtil::extractJSCommandArgs(" << jsCommand << ", &args)";
        return false;
    }
    qsizetype pos = 0;
    QStringView argument;
    if (!nextArgument(inside, pos, &argument)) {
        qCritical() << "Cannot extract js command args jsCommand=" << jsCommand;
        return false;
    }
    const QStringView encoded = withoutQuotesAtEnds(argument);
    QString decoded;
    if (!NetworkUnitStringEncoder::decode(encoded, &decoded)) {
        qCritical() << "Error happen while NetworkUnitStringEncoder::Decode(" << encoded.toString()
                    << ", &networkUnitString)";
        return false;
    }
    if (!isChecksumOk(decoded))
        return false;
    *networkUnitString = decoded;
    return true;
}

bool HttpChannelUtil::isChecksumOk(const QString& networkUnitString)
{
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
        // A damaged copy (a truncated frame, for one): taking it would apply
        // the damage, and acknowledging or registering its id would make the
        // intact copy that follows a repeat. The server sends it again.
        qCritical().noquote() << "Wrong checksum of a network unit; dropped for the server to send it again:"
                              << "id=" + networkUnitString.section(QLatin1Char(' '), 0, 0).left(20)
                              << "length=" + QString::number(networkUnitString.size())
                              << "checksum=" + QString::number(received)
                              << "expected=" + QString::number(expected);
        return false;
    }
    return true;
}

} // namespace network_core_impl
