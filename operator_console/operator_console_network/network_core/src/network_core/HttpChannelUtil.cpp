#include "network_core/HttpChannelUtil.h"

#include "network_core/NetworkUnitStringEncoder.h"
#include "prime/Scalars.h"
#include "prime/StringTokenizer.h"
#include "prime/StringUtil.h"

#include <QDebug>

namespace network_core_impl {

namespace {

const QString scriptOpenTag = QStringLiteral("<script>");
const QString scriptCloseTag = QStringLiteral("</script>");

} // namespace

bool HttpChannelUtil::takeJavaScriptCommands(QString& buffer, QStringList& commands)
{
    buffer.remove(QStringLiteral("<br>"));
    qsizetype start = 0;
    for (;;) {
        const qsizetype closeTag = buffer.indexOf(scriptCloseTag, start);
        if (closeTag < 0)
            break;
        const qsizetype end = closeTag + scriptCloseTag.size();
        extractJavaScriptCommands(buffer.mid(start, end - start), commands);
        start = end;
    }
    buffer.remove(0, start);
    if (buffer.size() > maxUnparsedChars) {
        qCritical() << "Unparsed script text exceeds" << maxUnparsedChars << "characters; dropped"
                    << buffer.size() << "characters.";
        buffer.clear();
        return false;
    }
    return true;
}

void HttpChannelUtil::extractJavaScriptCommands(const QString& text, QStringList& commands)
{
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
        commands.append(StringUtil::rightTrimmed(call.trimmed(), QStringLiteral(";")));
    }
}

bool HttpChannelUtil::extractJSCommandArgs(const QString& jsCommand, QStringList* args)
{
    const qsizetype open = jsCommand.indexOf(QLatin1Char('('));
    const qsizetype close = jsCommand.indexOf(QLatin1Char(')'));
    if (open < 0 || close < 0 || close < open) {
        qCritical() << "Cannot extract command arguments from jsCommand=" << jsCommand;
        return false;
    }
    StringTokenizer tokenizer(jsCommand.mid(open + 1, close - open - 1), QStringList{QStringLiteral(",")}, false,
                              Qt::CaseSensitive);
    QStringList pieces;
    QString piece;
    while (tokenizer.nextToken(&piece))
        pieces.append(piece.trimmed());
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
    QStringList args;
    if (!extractJSCommandArgs(jsCommand, &args)) {
        qCritical() << "Error happen while ChannelUtil::extractJSCommandArgs(" << jsCommand << ", &args)";
        return false;
    }
    if (args.isEmpty()) {
        qCritical() << "Cannot extract js command args jsCommand=" << jsCommand;
        return false;
    }
    const QString encoded = StringUtil::trimmed(args.first(), QStringLiteral("\""));
    QString decoded;
    if (!NetworkUnitStringEncoder::decode(encoded, &decoded)) {
        qCritical() << "Error happen while NetworkUnitStringEncoder::Decode(" << encoded << ", &networkUnitString)";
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
    const QString checksumText = networkUnitString.mid(lastSpace + 1);
    int received = 0;
    if (!Scalars::toInt32(checksumText, &received, 10)) {
        qCritical() << "Cannot parse checksumStr=" << checksumText << ". int32 expected.";
        return false;
    }
    const int expected = StringUtil::javaHashCode(networkUnitString.left(lastSpace));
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
