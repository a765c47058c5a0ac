#include "stand_in/ChatServerWire.h"

#include <algorithm>

namespace chat_server_wire_cpp {

// ASCII ranges are spelled out because QChar's own letter test would also let accented letters
// through unescaped.
bool staysUnescaped(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.';
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

QString upperHex(uint value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// An empty argument needs the prefix too, or it would vanish between two separators.
bool needsLengthPrefix(const QString &arg)
{
    static const QString marks = QStringLiteral(". \t\n\r\f");
    if (arg.isEmpty())
        return true;
    for (QChar c : arg) {
        if (marks.contains(c))
            return true;
    }
    return false;
}

} // namespace chat_server_wire_cpp

qint32 ChatServerWire::checksum(const QString &text)
{
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. "ab" gives 97 * 31 +
    // 98 = 3105; long texts can come out negative after the cast.
    quint32 hash = 0;
    for (QChar c : text)
        hash = hash * 31u + c.unicode();
    return static_cast<qint32>(hash);
}

// The checksum covers the id and the "!" mark as well as the network string, so a change to any of
// them shows.
QString ChatServerWire::dataFrameUnitText(qint64 id, const QString &networkString, bool synchronized)
{
    const QString head = QString::number(id) + QLatin1Char(' ') + (synchronized ? QStringLiteral("!") : QString())
        + networkString;
    return head + QLatin1Char(' ') + QString::number(checksum(head));
}

QString ChatServerWire::ackUnitText(qint64 id)
{
    const QString head = QString::number(id) + QStringLiteral(" OK");
    return head + QLatin1Char(' ') + QString::number(checksum(head));
}

// Works on UTF-16 units: "a-€" becomes "a_2D*20AC", and a character outside the basic plane
// becomes two "*" groups. A literal "-" must be escaped because the bare one stands for a space.
QString ChatServerWire::encode(const QString &text)
{
    using namespace chat_server_wire_cpp;
    QString wire;
    for (QChar c : text) {
        if (staysUnescaped(c))
            wire += c;
        else if (c == QLatin1Char(' '))
            wire += QLatin1Char('-');
        else if (c.unicode() >= 256)
            wire += QLatin1Char('*') + upperHex(c.unicode(), 4);
        else
            wire += QLatin1Char('_') + upperHex(c.unicode(), 2);
    }
    return wire;
}

bool ChatServerWire::decode(const QString &wireForm, QString *text)
{
    using namespace chat_server_wire_cpp;
    QString result;
    for (qsizetype i = 0; i < wireForm.size(); ++i) {
        const QChar c = wireForm.at(i);
        if (c == QLatin1Char('-')) {
            result += QLatin1Char(' ');
        } else if (c == QLatin1Char('_') || c == QLatin1Char('*')) {
            const int digits = c == QLatin1Char('_') ? 2 : 4;
            const QString hex = wireForm.mid(i + 1, digits);
            // The size check catches an escape cut off by the end of the text; the digit check
            // rejects signs, which toUInt would accept.
            if (hex.size() != digits || !std::all_of(hex.begin(), hex.end(), isHexDigit))
                return false;
            result += QChar(char16_t(hex.toUInt(nullptr, 16)));
            i += digits;
        } else {
            result += c;
        }
    }
    *text = result;
    return true;
}

// Returns false, leaving unit untouched, when the layout is unreadable. A wrong checksum still
// returns true, with checksumOk false.
bool ChatServerWire::readUnit(const QString &wireForm, Unit *unit)
{
    QString text;
    if (!decode(wireForm, &text))
        return false;
    const qsizetype firstSpace = text.indexOf(QLatin1Char(' '));
    const qsizetype lastSpace = text.lastIndexOf(QLatin1Char(' '));
    // Two separate spaces are required; the payload between them may itself hold spaces or be
    // empty.
    if (firstSpace < 0 || lastSpace <= firstSpace)
        return false;
    bool idOk = false;
    bool checksumOk = false;
    const qint64 id = text.left(firstSpace).toLongLong(&idOk);
    const qint32 received = text.mid(lastSpace + 1).toInt(&checksumOk);
    if (!idOk || !checksumOk)
        return false;
    unit->id = id;
    unit->payload = text.mid(firstSpace + 1, lastSpace - firstSpace - 1);
    unit->checksumOk = received == checksum(text.left(lastSpace));
    return true;
}

QString ChatServerWire::scriptChunk(const QString &call)
{
    return QStringLiteral("<script>") + call + QStringLiteral(";</script>");
}

// Escaped text contains no quote, backslash or "<", so it cannot end the string literal or the
// script element early.
QString ChatServerWire::frameCall(const QString &unitText)
{
    return QStringLiteral("top.frame(\"") + encode(unitText) + QStringLiteral("\")");
}

// {"a b", ""} becomes ".3.a b .0."; lengths count UTF-16 units before escaping.
QString ChatServerWire::argsString(const QStringList &args)
{
    using namespace chat_server_wire_cpp;
    QString text;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        const QString &arg = args.at(i);
        if (needsLengthPrefix(arg))
            text += QLatin1Char('.') + QString::number(arg.size()) + QLatin1Char('.');
        text += arg;
    }
    return text;
}

QString ChatServerWire::eventString(const QString &eventName, qint64 transactionId, const QStringList &args)
{
    QString text = eventName + QLatin1Char(' ') + QString::number(transactionId);
    if (!args.isEmpty())
        text += QLatin1Char(' ') + argsString(args);
    return text;
}

QByteArray ChatServerWire::gifImage(quint16 width, quint16 height)
{
    auto le16 = [](quint16 value) {
        return QByteArray(1, char(value & 0xff)) + QByteArray(1, char(value >> 8));
    };
    QByteArray gif("GIF89a");
    gif += le16(width) + le16(height);
    // Explicit lengths keep the zero bytes, at which a plain C string would end.
    gif += QByteArray("\x80\x00\x00", 3); // two-colour global table, background 0
    gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6); // black, white
    gif += QByteArray("\x2c\x00\x00\x00\x00", 5) + le16(width) + le16(height) + QByteArray(1, '\0');
    gif += QByteArray("\x02\x02\x44\x01\x00", 5); // one pixel of colour 0
    gif += ';';
    return gif;
}
