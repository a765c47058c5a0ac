/*
 * Feeds hand-built argument lists to an iterator and checks what each typed read stores, how many
 * arguments it consumes and what it logs when it fails. Scalar reads come first, then the
 * composite records and counted lists that are built from them, up to a whole visitor snapshot.
 * Many tests place one more argument behind the record and read it afterwards, which proves that
 * the read stopped at the right place. On failure, single records leave the out parameter null,
 * while counted lists keep the entries completed before the failure. Log lines quote the whole
 * argument list, so expected lines are built from the same Args the iterator was given.
 */
#include "MessageCapture.h"

#include "chat_server_event_handler/impl/ArgsIterator.h"
#include "model_core/model_entities/AccessRestrictionsIpAddress.h"
#include "model_core/model_entities/GeoLocationInfo.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "model_core/model_entities/WebPage.h"

#include "OcTest.h"
#include <QTest>

using chat_server_event_handler_impl::ArgsIterator;

namespace tst_args_iterator_cpp {

// Adds each text as one argument without going through the wire format, so a text with blanks,
// such as an agent name, stays a single argument.
Args argsOf(const QStringList& texts)
{
    Args args;
    for (const QString& text : texts) {
        args.add(text);
    }
    return args;
}

// Builds the line logged for a failed read. With withBlank the text has two blanks between the
// colon and the opening quote, otherwise one; the two forms tell apart which reading level wrote
// the line, so the flag matters in every exact comparison.
QString invalidArgsLine(const Args& args, bool withBlank = false)
{
    return QStringLiteral("critical Invalid args:%1 \"%2\"").arg(withBlank ? QStringLiteral(" ") : QString(), args.toString());
}

// Ten values in wire order, which differs from the constructor order of GeoLocationInfo: there the
// coordinates come first, here they follow the city. Country FR keeps the offset of 60 unchanged.
const QStringList geoFields = {"FR", "IDF", "Paris", "48.8566", "2.3522", "75001", "60", "0", "Orange", "orange.fr"};

// Puts a complete visitor record together: seven single values, a map with its count of 2 and two
// pairs, the pages, the geo fields and the creation time. The caller's pages must begin with their
// own count, since none is added here.
QStringList visitorFields(const QStringList& pages)
{
    return QStringList{"42", "1", "sess", "Agent X", "10.0.0.1", "host.example", "http://ref.example/?q=a b",
                       "2", "plan", "gold", "plan", "silver"}
    + pages + geoFields + QStringList{"1700000000000"};
}

} // namespace tst_args_iterator_cpp

// Every test builds its own arguments and iterator, so the order of the slots does not matter. As
// the class is declared in a .cpp file, the moc file included at the end supplies its meta-object.
class TestArgsIterator : public QObject
{
    Q_OBJECT

private slots:
    void scalarReadsAdvanceAndLogOnFailure();
    void webPageLocation_data();
    void webPageLocation();
    void geoLocation_data();
    void geoLocation();
    void timeZoneOffsetBeyondADayIsInvalid_data();
    void timeZoneOffsetBeyondADayIsInvalid();
    void orderedMapWithRepeatedKeyStandsBehindAllPairs();
    void countsOfZeroOrBelowReadNothing_data();
    void countsOfZeroOrBelowReadNothing();
    void visitorSnapshot();
    void visitorSnapshotCutInPagesLeavesOutParameter();
    void talkerListKeepsTalkersReadBeforeFailure();
    void ipAddressListKeepsEntriesReadBeforeFailure();
};

// Walks over "7", "x", "9" to show that a failed read still moves on by one argument.
void TestArgsIterator::scalarReadsAdvanceAndLogOnFailure()
{
    using namespace tst_args_iterator_cpp;
    const Args args = argsOf({"7", "x", "9"});
    ArgsIterator it(args, 0);
    int first = 0;
    QVERIFY(it.nextInt32(&first));
    QCOMPARE(first, 7);

    MessageCapture log;
    qint64 second = -1;
    QVERIFY(!it.nextInt64(&second));
    // The out parameter keeps its earlier value when the text is not a number, so a caller's
    // default survives.
    QCOMPARE(second, qint64(-1));
    QCOMPARE(log.takeLines(), QStringList{invalidArgsLine(args, true)});

    // The failed argument is consumed: the next read takes the third one.
    QString third;
    QVERIFY(it.next(&third));
    QCOMPARE(third, QStringLiteral("9"));
    // Reading past the end returns false and again leaves the previous value, "9", in place.
    QVERIFY(!it.next(&third));
    QCOMPARE(third, QStringLiteral("9"));
}

void TestArgsIterator::webPageLocation_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("stored");
    QTest::newRow("blanks become plus signs") << "http://a.example/x y z"
                                              << "http://a.example/x+y+z";
    QTest::newRow("plus signs stay") << "http://a.example/?q=a+b"
                                     << "http://a.example/?q=a+b";
}

// The location is the only field that changes on the way in: blanks turn into plus signs, and plus
// signs already there are kept, so both rows end without any blank.
void TestArgsIterator::webPageLocation()
{
    using namespace tst_args_iterator_cpp;
    QFETCH(QString, location);
    QFETCH(QString, stored);
    ArgsIterator it(argsOf({"3", location, "1000", "2000"}), 0);
    WebPage page;
    QVERIFY(it.next(&page));
    QCOMPARE(page, WebPage(3, stored, 1000, 2000));
    QVERIFY(!page.isNull());
}

// The sign flips for the exact code ZA only: 120 becomes -120, whereas lower-case za and DE keep
// 120.
void TestArgsIterator::geoLocation_data()
{
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<int>("storedOffset");
    QTest::newRow("ZA negated") << "ZA" << -120;
    QTest::newRow("za as received") << "za" << 120;
    QTest::newRow("other as received") << "DE" << 120;
}

void TestArgsIterator::geoLocation()
{
    using namespace tst_args_iterator_cpp;
    QFETCH(QString, countryCode);
    QFETCH(int, storedOffset);
    // Ten geo values and a tail. Reading "tail" afterwards proves that the record takes exactly
    // ten arguments.
    ArgsIterator it(argsOf({countryCode, "R", "C", "48.8566", "-2.5", "Z", "120", "60", "Isp", "isp.example", "tail"}), 0);
    GeoLocationInfo geo;
    QVERIFY(it.next(&geo));
    // The coordinates travel as 32-bit floats.
    QCOMPARE(geo.latitude(), 48.85660171508789);
    // The expected latitude goes through a float literal because 48.8566 has no exact 32-bit form
    // and widens to 48.85660171508789. The longitude -2.5 is exact in both widths and needs no
    // such step.
    QCOMPARE(geo, GeoLocationInfo(double(48.8566f), -2.5, countryCode, "R", "C", "Z", storedOffset, 60, "Isp", "isp.example"));
    QString tail;
    QVERIFY(it.next(&tail));
    QCOMPARE(tail, QStringLiteral("tail"));
}

// The limit is 24 * 60 = 1440 minutes either way, inclusive: 1440 and -1440 pass, 1441 fails. The
// lowest int gets a ZA row of its own because negating it would overflow.
void TestArgsIterator::timeZoneOffsetBeyondADayIsInvalid_data()
{
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ZA lowest int") << "ZA"
                                   << "-2147483648" << false;
    QTest::newRow("lowest int") << "DE"
                                << "-2147483648" << false;
    QTest::newRow("highest int") << "ZA"
                                 << "2147483647" << false;
    QTest::newRow("a day and a minute") << "DE"
                                        << "1441" << false;
    QTest::newRow("a day behind") << "ZA"
                                  << "-1440" << true;
    QTest::newRow("a day ahead") << "DE"
                                 << "1440" << true;
}

// A record whose offset is no time-zone offset is invalid input (and the
// lowest int is never negated).
void TestArgsIterator::timeZoneOffsetBeyondADayIsInvalid()
{
    using namespace tst_args_iterator_cpp;
    QFETCH(QString, countryCode);
    QFETCH(QString, offset);
    QFETCH(bool, valid);
    // The offset is the seventh value; the others are valid, so it alone decides the outcome.
    const Args args = argsOf({countryCode, "R", "C", "1", "2", "Z", offset, "0", "Isp", "isp.example"});
    MessageCapture log;
    ArgsIterator it(args, 0);
    GeoLocationInfo geo;
    QCOMPARE(it.next(&geo), valid);
    if (valid) {
        // For ZA the text "-1440" is stored as 1440, for DE "1440" stays 1440.
        QCOMPARE(geo.timeZoneOffsetMins(), countryCode == "ZA" ? -offset.toInt() : offset.toInt());
        QVERIFY(log.takeLines().isEmpty());
    } else {
        // An offset out of range fails the whole record: nothing is stored, and one line is logged
        // just as for unreadable text.
        QVERIFY(geo.isNull());
        QCOMPARE(log.takeLines(), QStringList{invalidArgsLine(args, true)});
    }
}

// The count 2 means pairs on the wire, not distinct keys. Both "k" pairs are consumed although the
// map ends with one entry, so the next read finds "7" and not the second "k".
void TestArgsIterator::orderedMapWithRepeatedKeyStandsBehindAllPairs()
{
    using namespace tst_args_iterator_cpp;
    ArgsIterator it(argsOf({"2", "k", "a", "k", "b", "7"}), 0);
    StringToStringOrderedMap map;
    QVERIFY(it.next(&map));
    QCOMPARE(map.size(), 1);
    QString value;
    QVERIFY(map.find("k", value));
    // For a repeated key the later value wins.
    QCOMPARE(value, QStringLiteral("b"));
    int following = 0;
    QVERIFY(it.nextInt32(&following));
    QCOMPARE(following, 7);
}

// A negative count is treated like zero, as an empty list and not as invalid input.
void TestArgsIterator::countsOfZeroOrBelowReadNothing_data()
{
    QTest::addColumn<QString>("count");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-3";
}

void TestArgsIterator::countsOfZeroOrBelowReadNothing()
{
    using namespace tst_args_iterator_cpp;
    QFETCH(QString, count);
    // One count for each of the four container reads below, then a 9 that is reached only if each
    // read consumes its count and nothing more.
    const Args args = argsOf({count, count, count, count, "9"});
    ArgsIterator it(args, 0);
    // The page list and the map start with old content, so finding them empty later shows that a
    // successful read replaces what was there instead of adding to it.
    QList<WebPage> pages{WebPage(1, "old", 1, 2)};
    StringToStringOrderedMap map;
    map.insert("old", "x");
    RoomTalkerList talkers;
    QList<AccessRestrictionsIpAddress*> ipAddresses;
    QVERIFY(it.next(&pages));
    QVERIFY(it.next(&map));
    QVERIFY(it.next(&talkers));
    QVERIFY(it.next(&ipAddresses));
    QVERIFY(pages.isEmpty());
    QCOMPARE(map.size(), 0);
    QVERIFY(talkers.isEmpty());
    QVERIFY(ipAddresses.isEmpty());
    int following = 0;
    QVERIFY(it.nextInt32(&following));
    QCOMPARE(following, 9);
}

void TestArgsIterator::visitorSnapshot()
{
    using namespace tst_args_iterator_cpp;
    const QStringList pages = {"2", "0", "http://site.example/a b", "10", "20", "1", "http://site.example/c", "20", "30"};
    // The extra argument at the end shows that surplus input does not make the snapshot read fail.
    ArgsIterator it(argsOf(visitorFields(pages) + QStringList{"ignored"}), 0);
    VisitorSnapshot snapshot;
    QVERIFY(it.next(&snapshot));
    QVERIFY(!snapshot.isNull());
    QCOMPARE(snapshot.visitorId(), qint64(42));
    QCOMPARE(snapshot.presenceStatus(), 1);
    QCOMPARE(snapshot.sessionId(), QStringLiteral("sess"));
    QCOMPARE(snapshot.userAgent(), QStringLiteral("Agent X"));
    QCOMPARE(snapshot.ipAddress(), QStringLiteral("10.0.0.1"));
    QCOMPARE(snapshot.hostName(), QStringLiteral("host.example"));
    // The referrer keeps its blank, unlike a page location, where "a b" is stored as "a+b".
    QCOMPARE(snapshot.referrer(), QStringLiteral("http://ref.example/?q=a b"));
    // A repeated custom field keeps its first place and takes the later value.
    QCOMPARE(snapshot.customFields().toString(), QStringLiteral("VisitorCustomFields[plan=silver]"));
    QCOMPARE(snapshot.pages(),
             (QList<WebPage>{WebPage(0, "http://site.example/a+b", 10, 20), WebPage(1, "http://site.example/c", 20, 30)}));
    QCOMPARE(snapshot.geoLocationInfo().city(), QStringLiteral("Paris"));
    QCOMPARE(snapshot.createdUtcMillis(), qint64(1700000000000));
    // Both summaries stay null after the read; the arguments carry only the raw user agent and
    // referrer.
    QVERIFY(snapshot.userAgentSummary().isNull());
    QVERIFY(snapshot.referrerSummary().isNull());
}

void TestArgsIterator::visitorSnapshotCutInPagesLeavesOutParameter()
{
    using namespace tst_args_iterator_cpp;
    // The page count promises two pages but only one follows.
    QStringList fields = visitorFields({"2", "0", "http://site.example/a", "10", "20"});
    // Drops the ten geo values and the creation time, 28 - 10 - 1 = 17 fields, so the arguments
    // end right where the second page should begin. With the geo values left in, they would be
    // read as page data instead.
    fields = fields.mid(0, fields.size() - geoFields.size() - 1);
    const Args args = argsOf(fields);
    ArgsIterator it(args, 0);
    VisitorSnapshot snapshot;
    MessageCapture log;
    QVERIFY(!it.next(&snapshot));
    // The fields before the pages were readable, yet none of them reaches the caller: the snapshot
    // is filled completely or not at all.
    QVERIFY(snapshot.isNull());
    // The page read logs, then the snapshot read for the pages stage.
    QCOMPARE(log.takeLines(), (QStringList{invalidArgsLine(args), invalidArgsLine(args)}));
}

void TestArgsIterator::talkerListKeepsTalkersReadBeforeFailure()
{
    using namespace tst_args_iterator_cpp;
    // The count says three talkers. Ann is complete with one detail pair, Bob lacks the count of
    // his details and the third is absent, so only Ann remains.
    const Args args = argsOf({"3", "11", "Ann", "1", "IP Address:", "10.0.0.1", "12", "Bob"});
    ArgsIterator it(args, 0);
    RoomTalkerList talkers;
    MessageCapture log;
    QVERIFY(!it.next(&talkers));
    QCOMPARE(talkers.size(), 1);
    // No argument stands for the online flag; a talker read from the list is online by default.
    QCOMPARE(talkers.first().toString(),
             QStringLiteral("RoomTalker[m_sessionId=11, m_nickName=Ann, m_talkerDetails=TalkerDetails[IP Address:=10.0.0.1], "
                            "m_isOnline=true]"));
    // The map read (count missing) logs twice, then the list read once.
    QCOMPARE(log.takeLines().last(), invalidArgsLine(args));
}

void TestArgsIterator::ipAddressListKeepsEntriesReadBeforeFailure()
{
    using namespace tst_args_iterator_cpp;
    // Two complete address and description pairs, then an address without its description. The
    // half-read third entry does not get into the list.
    const Args args = argsOf({"3", "10.0.0.1", "first", "10.0.0.2", "second", "10.0.0.3"});
    ArgsIterator it(args, 0);
    QList<AccessRestrictionsIpAddress*> ipAddresses;
    MessageCapture log;
    QVERIFY(!it.next(&ipAddresses));
    QCOMPARE(ipAddresses.size(), 2);
    QCOMPARE(ipAddresses.at(1)->ipAddress(), QStringLiteral("10.0.0.2"));
    QCOMPARE(ipAddresses.at(1)->description(), QStringLiteral("second"));
    // The list holds plain pointers, so the caller has to delete the entries, also when the read
    // returned false.
    qDeleteAll(ipAddresses);
    QCOMPARE(log.takeLines(), (QStringList{invalidArgsLine(args, true), invalidArgsLine(args)}));
}

OC_TEST_GUILESS_MAIN(TestArgsIterator)
#include "tst_ArgsIterator.moc"
