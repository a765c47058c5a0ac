/*
 * Checks the text form of network units in both directions. Outgoing acks and data frames are
 * turned into strings with a trailing checksum, then encoded for the wire. Incoming script calls
 * are unwrapped, decoded and checksum-tested, then parsed into units, and a frame's network string
 * is split into a chat server event. The copying and the taking variants of the parsers go through
 * the same rows, with pointer comparisons telling whether the received buffer was reused. Rejected
 * input has to leave outputs untouched and log a critical message, so much of the checking is done
 * on captured log text.
 */
#include "MessageCapture.h"

#include "network_core/impl/Ack.h"
#include "network_core/impl/ChatServerNetworkEventFactory.h"
#include "network_core/impl/DataFrame.h"
#include "network_core/impl/HttpChannelUtil.h"
#include "network_core/impl/NetworkUnitStringEncoder.h"
#include "network_core/impl/NetworkUnitStringPraser.h"
#include "network_core/impl/TextSlice.h"
#include "network_events/ChatServerNetworkEvent.h"
#include "network_events/NetworkCommandFactory.h"
#include "qtaux_core/prime/StringUtil.h"
#include "stand_in/ChatServerWire.h"

#include "OcTest.h"
#include <QTest>

#include <limits>
#include <memory>

using namespace network_core_impl;

namespace tst_network_units_cpp {

// Lets a unique_ptr own a parsed unit while releasing it through NetworkUnit::destroy rather than
// plain delete. unique_ptr skips its deleter for a null pointer, so a rejected unit never reaches
// destroy.
struct OwnedUnitDeleter
{
    void operator()(NetworkUnit* unit) const { NetworkUnit::destroy(unit); }
};
using OwnedUnit = std::unique_ptr<NetworkUnit, OwnedUnitDeleter>;

// Completes a unit the way the parser expects it: the Java string hash of everything before the
// last space, appended in decimal. For example "12 OK" becomes "12 OK 46775355".
QString withChecksum(const QString& text)
{
    return text + QLatin1Char(' ') + QString::number(StringUtil::javaHashCode(text));
}

// A copy of text in a buffer of its own, as a decoded unit arrives.
QString ownCopy(const QString& text)
{
    // The constructor taking a pointer and a length copies the characters. Returning text itself
    // would only share its buffer through QString's implicit sharing, and the pointer checks on
    // reused buffers would no longer prove anything.
    return QString(text.constData(), text.size());
}

// Whether part lies within the characters of whole's buffer.
bool liesIn(const QString& part, const QChar* begin, qsizetype size)
{
    // The end may coincide with the end of the buffer, so a part reaching the last character
    // counts. An empty part is refused because an empty QString need not point into the buffer it
    // was cut from.
    return !part.isEmpty() && part.constData() >= begin && part.constData() + part.size() <= begin + size;
}

} // namespace tst_network_units_cpp

// Qt Test runs the private slots in declaration order. A slot whose name ends in _data fills the
// table for the slot of the same name without that ending, and the latter runs once per row.
// Rename both together, or the test loses its rows.
class tst_NetworkUnits : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples();
    void outgoingFramesTakeConsecutiveIds();
    void encode_data();
    void encode();
    void decodeOddEscapes_data();
    void decodeOddEscapes();
    void decodeAsTheServerEncodes_data();
    void decodeAsTheServerEncodes();
    void unitFullOfBadEscapesIsLoggedOnce();
    void extractUnitFromCall_data();
    void extractUnitFromCall();
    void sliceOfText_data();
    void sliceOfText();
    void parse_data();
    void parse();
    void chatServerEvent_data();
    void chatServerEvent();
    void operatorLoginIsMasked();
    void debugFormWritesNumbersInDecimal_data();
    void debugFormWritesNumbersInDecimal();
};

void tst_NetworkUnits::workedExamples()
{
    // The checksum covers "12 OK". With h = h * 31 + code unit, the steps are 49, 1569, 48671,
    // 1508880 and 46775355. Encoding then changes only the two spaces, each into a hyphen.
    const Ack ack(12);
    QCOMPARE(ack.toUnitString(), QStringLiteral("12 OK 46775355"));
    QCOMPARE(NetworkUnitStringEncoder::encode(ack.toUnitString()), QStringLiteral("12-OK-46775355"));

    // The hash runs over the id as well as the network string, "7 TYPING 3 5 1", and wraps as a
    // signed 32-bit number, so it can be negative. Since a hyphen on the wire stands for a space,
    // the minus sign has to be escaped as _2D.
    const DataFrame frame(7, QStringLiteral("TYPING 3 5 1"), false);
    QCOMPARE(frame.checksum(), -885408007);
    QCOMPARE(frame.toUnitString(), QStringLiteral("7 TYPING 3 5 1 -885408007"));
    QCOMPARE(NetworkUnitStringEncoder::encode(frame.toUnitString()), QStringLiteral("7-TYPING-3-5-1-_2D885408007"));
}

void tst_NetworkUnits::outgoingFramesTakeConsecutiveIds()
{
    // The constructor without an id draws the next one from a running sequence. Nothing may create
    // another such frame between these two lines, or the difference of one checked below no longer
    // holds.
    const DataFrame first(QStringLiteral("PRESENCE 1 1"));
    const DataFrame second(QStringLiteral("PRESENCE 2 1"));
    QVERIFY(first.dataFrameId() > 0);
    QCOMPARE(second.dataFrameId(), first.dataFrameId() + 1);
    QCOMPARE(second.sendCounter(), 0);
    QCOMPARE(second.lastSendAttemptTimeMillis(), 0);
    QVERIFY(!second.isSynchronized());
}

void tst_NetworkUnits::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wire");
    QTest::newRow("kept") << "aZ09."
                          << "aZ09.";
    QTest::newRow("space") << "a b"
                           << "a-b";
    QTest::newRow("exclamation") << "!"
                                 << "_21";
    // The three characters with a meaning on the wire must be escaped themselves, otherwise
    // decoding would read a literal hyphen as a space and the other two as the start of an escape.
    QTest::newRow("escape chars themselves") << "-_*"
                                             << "_2D_5F_2A";
    QTest::newRow("line feed") << "\n"
                               << "_0A";
    QTest::newRow("e acute") << QString(QChar(0xE9)) << "_E9";
    QTest::newRow("euro") << QString(QChar(0x20AC)) << "*20AC";
    // Escapes work on UTF-16 code units, not on code points: U+1F600 is the surrogate pair D83D
    // DE00 and so gives two four-digit escapes. Units up to FF take the shorter underscore form
    // with two digits.
    QTest::newRow("outside the BMP") << QString::fromUtf8("\xF0\x9F\x98\x80") << "*D83D*DE00";
}

void tst_NetworkUnits::encode()
{
    QFETCH(QString, text);
    QFETCH(QString, wire);
    QCOMPARE(NetworkUnitStringEncoder::encode(text), wire);
    QString decoded;
    QVERIFY(NetworkUnitStringEncoder::decode(wire, &decoded));
    QCOMPARE(decoded, text);
}

void tst_NetworkUnits::decodeOddEscapes_data()
{
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("logged");
    // The third column tells whether a conversion error must be logged. An escape cut short by the
    // end of the text still converts with the digits it has, here 4 to U+0004, and counts as no
    // error.
    QTest::newRow("one digit at the end") << "ab_4"
                                          << "ab\x04" << false;
    QTest::newRow("lower-case digits") << "*20ac_e9" << QString(QChar(0x20AC)) + QChar(0xE9) << false;
    // When the digits do not convert, only the escape mark is dropped and the following characters
    // stay as plain text. Decoding goes on and still returns true.
    QTest::newRow("digits that do not convert") << "_G5"
                                                << "G5" << true;
    QTest::newRow("escape at the very end") << "x*"
                                            << "x" << true;
}

void tst_NetworkUnits::decodeOddEscapes()
{
    QFETCH(QString, wire);
    QFETCH(QString, text);
    QFETCH(bool, logged);
    MessageCapture log;
    QString decoded;
    QVERIFY(NetworkUnitStringEncoder::decode(wire, &decoded));
    QCOMPARE(decoded, text);
    // Comparing with the flag checks both directions: the message has to appear for malformed
    // escapes and has to be absent for the odd but convertible ones.
    QCOMPARE(log.contains(QtCriticalMsg, QStringLiteral("Error happen while Int64::ParseInt64(")), logged);
}

void tst_NetworkUnits::decodeAsTheServerEncodes_data()
{
    using namespace tst_network_units_cpp;
    // Decoding looks at several code units at once: escapes before, inside
    // and after such blocks, and long runs without any.
    QTest::addColumn<QString>("text");
    QTest::newRow("sentence") << "Hello, I ordered a pair of shoes last week (order #48213) - can you check?";
    // The runs of plain characters between escapes grow from one to nine, so that escapes fall on
    // differing offsets within a block.
    QTest::newRow("escape at every place of a block")
        << "a b,cd e.f;ghi jklmn,opqrstu vwxyz01 2345678,9ABCDEFGH IJKLMNOPQ";
    QTest::newRow("long plain run") << QString(300, QLatin1Char('x')) + QStringLiteral(" end");
    QTest::newRow("only escapes") << " -_*!\"%&/()=?";
    QTest::newRow("letters beyond Latin-1") << QString::fromUtf8("Grüße aus München, 49,90 € – 你好 \xF0\x9F\x98\x80");
    QTest::newRow("a unit") << withChecksum(QStringLiteral("9000000001 MessageCreatedEvent 7 1 .12.Hello world"));
}

void tst_NetworkUnits::decodeAsTheServerEncodes()
{
    QFETCH(QString, text);
    // Prefixes of 0, 1, 4 and 7 characters shift the same text against the block boundaries; one
    // of them also contains a space, which is an escape of its own. A block-wise decoder that is
    // right only at certain offsets fails here.
    for (const QString& prefix : {QString(), QStringLiteral("a"), QStringLiteral("ab c"), QStringLiteral("abcdefg")}) {
        const QString whole = prefix + text;
        QString decoded;
        QVERIFY(NetworkUnitStringEncoder::decode(ChatServerWire::encode(whole), &decoded));
        QCOMPARE(decoded, whole);
        QCOMPARE(NetworkUnitStringEncoder::encode(whole), ChatServerWire::encode(whole));
    }
}

void tst_NetworkUnits::unitFullOfBadEscapesIsLoggedOnce()
{
    // Each escape that did not convert used to log the whole unit once more.
    QString wire;
    for (int i = 0; i < 5000; ++i)
        wire += QStringLiteral("_G5");
    MessageCapture log;
    QString decoded;
    QVERIFY(NetworkUnitStringEncoder::decode(wire, &decoded));
    QCOMPARE(decoded, QString(QStringLiteral("G5")).repeated(5000));
    // However many escapes fail, one critical message is allowed per decoded unit. It may quote
    // only a part of the text and gives the full length instead: 5000 times the three characters
    // of "_G5" make 15000.
    QCOMPARE(log.count(QtCriticalMsg), 1);
    const QString line = log.texts().constFirst();
    QVERIFY(line.contains(QStringLiteral("Error happen while Int64::ParseInt64(")));
    QVERIFY2(line.size() < 400, qPrintable(QString::number(line.size())));
    QVERIFY(line.contains(QStringLiteral("(15000 characters)")));
}

void tst_NetworkUnits::extractUnitFromCall_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("log");
    // The extracted unit keeps its checksum field, because the parser later expects it as the last
    // field. Extraction removes the call and any quotes, decodes the argument and compares the
    // checksum.
    const QString good = QStringLiteral("12 OK 46775355");
    QTest::newRow("frame") << "top.frame(12-OK-46775355)" << true << good << "";
    QTest::newRow("quoted conf") << "top.conf(\"12-OK-46775355\")" << true << good << "";
    // A damaged unit is dropped, for the server to send it again.
    QTest::newRow("checksum off by one") << "top.frame(12-OK-46775356)" << false << ""
                                         << "checksum=46775356 expected=46775355";
    QTest::newRow("checksum not a number") << "top.frame(12-OK-x)" << false << ""
                                           << "Cannot parse checksumStr=";
    // The argument decodes to "12", which has no space to separate a checksum from the rest. This
    // is reported differently from a checksum field that is present but not a number.
    QTest::newRow("no checksum field") << "top.frame(12)" << false << ""
                                       << "Cannot extract checksum from networkUnitString";
    QTest::newRow("no argument") << "top.frame()" << false << ""
                                 << "Cannot extract js command args jsCommand=";
    QTest::newRow("no brackets") << "top.frame" << false << ""
                                 << "Error happen while ChannelUtil::extractJSCommandArgs(";
}

void tst_NetworkUnits::extractUnitFromCall()
{
    QFETCH(QString, call);
    QFETCH(bool, ok);
    QFETCH(QString, unit);
    QFETCH(QString, log);
    MessageCapture capture;
    // The preset value shows that a failed extraction does not write to its output, so a caller's
    // string survives a damaged call.
    QString result = QStringLiteral("untouched");
    QCOMPARE(HttpChannelUtil::extractNetworkUnitString(call, &result), ok);
    QCOMPARE(result, ok ? unit : QStringLiteral("untouched"));
    // An empty log column means more than "not checked": such a row must produce no critical
    // message at all.
    if (log.isEmpty())
        QCOMPARE(capture.count(QtCriticalMsg), 0);
    else
        QVERIFY2(capture.contains(QtCriticalMsg, log), qPrintable(capture.texts().join('\n')));
}

void tst_NetworkUnits::sliceOfText_data()
{
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("length");
    QTest::newRow("middle") << qsizetype(3) << qsizetype(4);
    QTest::newRow("from the start") << qsizetype(0) << qsizetype(5);
    QTest::newRow("to the end") << qsizetype(6) << qsizetype(5);
    QTest::newRow("whole text") << qsizetype(0) << qsizetype(11);
    QTest::newRow("empty") << qsizetype(4) << qsizetype(0);
    QTest::newRow("empty at the end") << qsizetype(11) << qsizetype(0);
}

void tst_NetworkUnits::sliceOfText()
{
    using namespace tst_network_units_cpp;
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);
    // Eleven UTF-16 code units: nine single ones and a surrogate pair at the end. Starts and
    // lengths in the rows count code units, so start 3 with length 4 gives "cdef", and start 6
    // with length 5 ends with the whole pair.
    const QString original = QStringLiteral("ab\u00e9cdefgh\U0001F600");
    const QString expected = original.mid(start, length);

    // A text of its own: the slice is made where it lies.
    QString alone = ownCopy(original);
    // Remembered before the move, since alone must not be relied on afterwards. The pointer is
    // only compared, to show that the slice starts inside the original allocation instead of in a
    // new one.
    const QChar* const buffer = alone.constData();
    const QString slice = sliceOf(std::move(alone), start, length);
    QCOMPARE(slice, expected);
    QCOMPARE(slice.size(), length);
    if (length > 0)
        QCOMPARE(slice.constData(), buffer + start);
    // Qt code may rely on a QString's data being followed by a null character. A slice made in
    // place ends in the middle of the old text, so the terminator has to be there in place of the
    // old next character.
    QCOMPARE(*(slice.constData() + slice.size()), QChar(0));

    // A shared text stays as it was.
    const QString shared = ownCopy(original);
    // The source is still in use here, so moving characters or putting a terminator into its
    // buffer would damage it. The comparison after this one would show that.
    QCOMPARE(sliceOf(shared, start, length), expected);
    QCOMPARE(shared, original);
}

void tst_NetworkUnits::parse_data()
{
    using namespace tst_network_units_cpp;
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("kind"); // -1: rejected
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("networkString");
    QTest::addColumn<bool>("synchronized");
    QTest::addColumn<QString>("log");
    QTest::newRow("ack") << "12 OK 46775355" << int(NetworkUnit::AckKind) << qint64(12) << "" << false << "";
    // The exclamation mark in front of the payload is accepted on an ack too. For a data frame it
    // sets the synchronized flag and is removed from the network string, though the checksum is
    // computed with the mark included.
    QTest::newRow("marked ack") << withChecksum("12 !OK") << int(NetworkUnit::AckKind) << qint64(12) << "" << false
                                << "";
    QTest::newRow("frame") << withChecksum("9000000000123 RoomEvent 5 a b") << int(NetworkUnit::DataFrameKind)
                           << Q_INT64_C(9000000000123) << "RoomEvent 5 a b" << false << "";
    QTest::newRow("synchronized frame") << withChecksum("4 !RoomEvent 5") << int(NetworkUnit::DataFrameKind)
                                        << qint64(4) << "RoomEvent 5" << true << "";
    QTest::newRow("mark alone") << withChecksum("4 !") << -1 << qint64(0) << "" << false
                                << "Data frame string or \"OK\" expected.";
    // The only space is both the first and the last one, so no payload is left between the id and
    // the checksum.
    QTest::newRow("id and checksum only") << "4 123" << -1 << qint64(0) << "" << false
                                          << " first space char after dataFrameId and last space char";
    QTest::newRow("no space") << "4" << -1 << qint64(0) << "" << false << "At the least two space chars expected:";
    QTest::newRow("id not a number") << withChecksum("x4 OK") << -1 << qint64(0) << "" << false
                                     << "An error happen during parsing of dataFrameIdStr=";
    // Twenty nines exceed the largest qint64, 9223372036854775807. The overflow has to be rejected
    // like a non-numeric id, not wrapped into some other id.
    QTest::newRow("id too large") << withChecksum("99999999999999999999 OK") << -1 << qint64(0) << "" << false
                                  << "An error happen during parsing of dataFrameIdStr=";
}

void tst_NetworkUnits::parse()
{
    using namespace tst_network_units_cpp;
    QFETCH(QString, unit);
    QFETCH(int, kind);
    QFETCH(qint64, id);
    QFETCH(QString, networkString);
    QFETCH(bool, synchronized);
    QFETCH(QString, log);
    // The received text is read as it is and, taken, gives the same unit
    // with the frame's network string in the text's own buffer.
    for (const bool taking : {false, true}) {
        // Created anew in each pass, so that a message logged by the copying parser cannot satisfy
        // the checks for the taking one.
        MessageCapture capture;
        QString text = ownCopy(unit);
        const QChar* const buffer = text.constData();
        const OwnedUnit parsed(taking ? NetworkUnitStringPraser::praseTaking(text) : NetworkUnitStringPraser::prase(text));
        if (kind < 0) {
            QVERIFY(!parsed);
            QVERIFY2(capture.contains(QtCriticalMsg, log), qPrintable(capture.texts().join('\n')));
            QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("Unable to parse networkUnitString=")));
            // Holds for the taking parser as well: it may give up the caller's text only once the
            // unit has been accepted.
            QCOMPARE(text, unit);
            continue;
        }
        QVERIFY(parsed);
        QCOMPARE(parsed->kind(), kind);
        QCOMPARE(parsed->dataFrameId(), id);
        if (kind == NetworkUnit::DataFrameKind) {
            // The cast relies on kind() having been compared just above; an ack must not be read
            // as a DataFrame.
            const auto* frame = static_cast<const DataFrame*>(parsed.get());
            QCOMPARE(frame->networkString(), networkString);
            QCOMPARE(frame->isSynchronized(), synchronized);
            // Expected to be true only when taking. The size comes from unit because text may
            // already have given its buffer away.
            QCOMPARE(liesIn(frame->networkString(), buffer, unit.size()), taking);
        }
        // After a data frame was taken, the content of text is left open and not checked. An ack
        // holds no text of its own, so even the taking parser leaves the string as it was.
        if (!taking || kind != NetworkUnit::DataFrameKind)
            QCOMPARE(text, unit);
    }
}

void tst_NetworkUnits::chatServerEvent_data()
{
    QTest::addColumn<QString>("networkString");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("transactionId");
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<QString>("log");
    // Repeated spaces between the fields and spaces at either end are dropped, while the space
    // inside the arguments stays: "1 .3.a b" is what remains. The number between the dots is the
    // length of the string after it.
    QTest::newRow("with args") << "RoomEvent 17  1 .3.a b  " << true << "RoomEvent" << qint64(17) << "1 .3.a b"
                               << "";
    QTest::newRow("no args") << "  Ping   3" << true << "Ping" << qint64(3) << ""
                             << "";
    QTest::newRow("one word") << "RoomEvent" << false << "" << qint64(0) << ""
                              << ". Transaction id expected.";
    QTest::newRow("empty") << "" << false << "" << qint64(0) << ""
                           << ". Event name expected.";
    QTest::newRow("id not a number") << "RoomEvent x1 2" << false << "" << qint64(0) << ""
                                     << "Wrong networkString=";
}

void tst_NetworkUnits::chatServerEvent()
{
    QFETCH(QString, networkString);
    QFETCH(bool, ok);
    QFETCH(QString, name);
    QFETCH(qint64, transactionId);
    QFETCH(QString, argsString);
    QFETCH(QString, log);
    // Made from the text as it is and, taken, the same event with its args
    // string in the text's own buffer.
    for (const bool taking : {false, true}) {
        MessageCapture capture;
        QString text = tst_network_units_cpp::ownCopy(networkString);
        const QChar* const buffer = text.constData();
        // The name given here works as a marker: a failed parse must leave the event as the caller
        // made it.
        ChatServerNetworkEvent event(QStringLiteral("untouched"));
        QCOMPARE(taking ? ChatServerNetworkEventFactory::takeChatServerNetworkEvent(text, &event)
                        : ChatServerNetworkEventFactory::createChatServerNetworkEvent(text, &event),
                 ok);
        if (!ok) {
            QCOMPARE(event.eventName(), QStringLiteral("untouched"));
            QVERIFY(capture.contains(QtCriticalMsg, log));
            QCOMPARE(text, networkString);
            continue;
        }
        QCOMPARE(event.eventName(), name);
        QCOMPARE(event.transactionId(), transactionId);
        QCOMPARE(event.argsString(), argsString);
        // An event without arguments has an empty string, for which the buffer test is false in
        // both modes, so the comparison would fail when taking.
        if (!argsString.isEmpty())
            QCOMPARE(tst_network_units_cpp::liesIn(event.argsString(), buffer, networkString.size()), taking);
        if (!taking)
            QCOMPARE(text, networkString);
    }
}

void tst_NetworkUnits::operatorLoginIsMasked()
{
    const NetworkCommand login =
        NetworkCommandFactory::createOperatorLoginCommand("acme", "anna", "s3cret pass", 1);
    DataFrame frame(login.toNetworkString());
    // The transaction id is assigned when the command is made, so it is read back from the second
    // field of the network string instead of being written into the expected text.
    const QString transactionId = login.toNetworkString().section(QLatin1Char(' '), 1, 1);
    const QString debugForm = frame.toString();
    // The debug form keeps the command name and the transaction id and replaces all that follows
    // with asterisks, which hides the login name as well as the password. Code that logs frames
    // depends on this form, not on the unit string.
    QCOMPARE(debugForm, QStringLiteral("DataFrame[m_dataFrameId=%1, m_networkString=\"OPLOGIN %2 ******\", "
                                       "m_isSynchronized=false, m_sendCounter=0, m_lastSendAttemptTimeMillis=0]")
                            .arg(frame.dataFrameId())
                            .arg(transactionId));
    QVERIFY(!debugForm.contains(QStringLiteral("s3cret")));
    QVERIFY(!debugForm.contains(QStringLiteral("anna")));
    // The wire form still carries everything.
    QVERIFY(frame.toUnitString().contains(QStringLiteral(".11.s3cret pass")));

    const DataFrame typing(3, QStringLiteral("TYPING 9 5 1"), true);
    QCOMPARE(typing.toString(), QStringLiteral("DataFrame[m_dataFrameId=3, m_networkString=\"TYPING 9 5 1\", "
                                               "m_isSynchronized=true, m_sendCounter=0, "
                                               "m_lastSendAttemptTimeMillis=0]"));
}

void tst_NetworkUnits::debugFormWritesNumbersInDecimal_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("sendAttempts");
    QTest::addColumn<qint64>("lastAttemptMillis");
    QTest::newRow("zeros") << qint64(0) << 0 << qint64(0);
    QTest::newRow("usual") << qint64(1735689600123) << 2 << qint64(1735689601456);
    QTest::newRow("one digit") << qint64(7) << 9 << qint64(1);
    QTest::newRow("negative") << qint64(-42) << 1 << qint64(-1);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << 10 << std::numeric_limits<qint64>::max();
    // The smallest qint64 has no positive counterpart, so a number writer that simply negates its
    // input before taking digits would overflow on this row.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << 0 << std::numeric_limits<qint64>::min();
}

void tst_NetworkUnits::debugFormWritesNumbersInDecimal()
{
    QFETCH(qint64, id);
    QFETCH(int, sendAttempts);
    QFETCH(qint64, lastAttemptMillis);
    DataFrame frame(id, QStringLiteral("TYPING 9 5 \u00e9"), false);
    // The counter is raised one step at a time; ten steps in the "largest" row bring it to two
    // digits.
    for (int attempt = 0; attempt < sendAttempts; ++attempt)
        frame.incrementSendCounter();
    frame.setLastSendAttemptTimeMillis(lastAttemptMillis);
    QCOMPARE(frame.toString(), QStringLiteral("DataFrame[m_dataFrameId=") + QString::number(id) + QStringLiteral(", m_networkString=\"TYPING 9 5 \u00e9\", m_isSynchronized=false"
                                                                                                                 ", m_sendCounter=")
                 + QString::number(sendAttempts) + QStringLiteral(", m_lastSendAttemptTimeMillis=") + QString::number(lastAttemptMillis) + QLatin1Char(']'));
}

// The test class is declared with Q_OBJECT in a .cpp file, so the moc output has to be included
// here, after the class; without it the meta-object code would be missing at link time.
OC_TEST_GUILESS_MAIN(tst_NetworkUnits)
#include "tst_NetworkUnits.moc"
