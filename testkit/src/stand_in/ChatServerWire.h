#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The chat server's side of the wire format, written apart from the
// console's own code so that tests catch mistakes both sides would share:
// unit texts with their checksum, the unit escaping, script chunks, args
// strings and the command reply image.
class ChatServerWire
{
public:
    // One unit read from the console: "<id> <payload> <checksum>".
    struct Unit
    {
        qint64 id = 0;
        QString payload; // "OK" for an acknowledgement
        bool checksumOk = false;
        bool isAck() const { return payload == QLatin1String("OK"); }
    };

    // Hash code of a Java string over its UTF-16 code units.
    static qint32 checksum(const QString &text);

    // "<id> [!]<networkString> <checksum>"; the checksum covers everything
    // before its own space, the "!" mark included.
    static QString dataFrameUnitText(qint64 id, const QString &networkString, bool synchronized = false);
    // "<id> OK <checksum>".
    static QString ackUnitText(qint64 id);

    // Letters, digits and "." stay, a space becomes "-", code units below
    // 256 "_XX", the others "*XXXX" (upper-case hex).
    static QString encode(const QString &text);
    // False on a malformed escape.
    static bool decode(const QString &wireForm, QString *text);
    // Decodes and splits one escaped unit; false when it is no unit at all
    // (bad escape, fewer than three parts, an id or checksum that is no number).
    static bool readUnit(const QString &wireForm, Unit *unit);

    // "<script>call;</script>".
    static QString scriptChunk(const QString &call);
    // top.frame("<escaped unit>").
    static QString frameCall(const QString &unitText);

    // The args string of a list of texts: plain texts separated by spaces;
    // an empty text or one holding a full stop or white space is written
    // with its length between full stops in front.
    static QString argsString(const QStringList &args);
    // "<eventName> <transactionId>[ <args string>]".
    static QString eventString(const QString &eventName, qint64 transactionId, const QStringList &args = {});

    // A GIF89a image of the given size: the command reply whose width tells
    // the console whether to reopen its event stream (2) or not.
    static QByteArray gifImage(quint16 width, quint16 height);
};
