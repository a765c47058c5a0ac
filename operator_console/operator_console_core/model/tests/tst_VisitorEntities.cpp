/*
 * Checks the visitor data classes on their own, without a Model. A VisitorSnapshot carries the
 * incoming values, a Visitor is built from it or updated by it, and the snapshot's pages end up in
 * the visitor's VisitorNavigations history. Tests that depend on the current time set a
 * FakeWallClock before they build the object, because the history takes its time stamp already on
 * construction. The rest covers equality and the exact text of the dumps.
 */
#include "FakeWallClock.h"

#include "model_core/model_entities/VisitorSnapshot.h"

#include <QRegularExpression>
#include "OcTest.h"
#include <QTest>

#include <limits>

namespace tst_visitor_entities_cpp {

// Both ends are included, so pages(1, 3) gives indexes 1, 2 and 3; a first above last gives an
// empty list. Enter times are 0 and the pages share one exit time.
QList<WebPage> pages(int first, int last, qint64 exitMillis = 0)
{
    QList<WebPage> result;
    for (int index = first; index <= last; ++index) {
        result << WebPage(index, QStringLiteral("http://site/%1").arg(index), 0, exitMillis);
    }
    return result;
}

// Presence is a plain int, so a test can pass a value that matches no status. The fixed texts and
// the location come back word for word in dumps().
VisitorSnapshot snapshot(qint64 visitorId, int presence, const QList<WebPage>& pageList, qint64 createdMillis = 1000)
{
    VisitorCustomFields fields;
    fields.add("plan", "gold");
    const GeoLocationInfo geo(47.5, 19.04, "HU", "Pest", "Budapest", "1011", 60, 0, "Isp", "isp.hu");
    return VisitorSnapshot(visitorId, presence, "s1", "agent", "1.2.3.4", "host", "http://ref", pageList, fields,
                           geo, createdMillis);
}

} // namespace tst_visitor_entities_cpp

// There is no init or cleanup: the tests keep their objects in local variables and share no state.
class tst_VisitorEntities : public QObject
{
    Q_OBJECT

private slots:
    void historyKeepsAtMost500Pages();
    void historyReplacesPageInPlace();
    void historyLookupsOfMissingPages();
    void presenceFromSnapshot();
    void updateRefusesOtherVisitor();
    void updateWithoutPagesKeepsHistory();
    void obsoleteAfterFiveMinutes();
    void fullDuration();
    void geoLocationEquality();
    void dumps();
};

void tst_VisitorEntities::historyKeepsAtMost500Pages()
{
    using namespace tst_visitor_entities_cpp;
    VisitorNavigations history;
    // One page more than the limit: adding page 501 pushes out page 1, the oldest, which leaves
    // pages 2 to 501.
    for (const WebPage& page : pages(1, 501)) {
        history.addOrUpdatePage(page);
    }
    QCOMPARE(history.pages().size(), 500);
    QCOMPARE(history.pages().first().index(), 2);
    QVERIFY(history.pageByIndex(1).isNull());

    // Page 300 is already in the full history, so it is replaced and nothing is pushed out.
    // Dropping the oldest page before looking for the index would lose page 2 here.
    history.addOrUpdatePage(WebPage(300, "replaced", 1, 2));
    QCOMPARE(history.pages().size(), 500);
    QCOMPARE(history.pages().first().index(), 2);
    QCOMPARE(history.pageByIndex(300).location(), QStringLiteral("replaced"));
}

void tst_VisitorEntities::historyReplacesPageInPlace()
{
    using namespace tst_visitor_entities_cpp;
    FakeWallClock clock(5000);
    VisitorNavigations history;
    // A history without pages already has a time stamp, taken from the clock when it was built.
    QCOMPARE(history.lastUpdateUtcMillis(), qint64(5000));
    for (const WebPage& page : pages(1, 3)) {
        history.addOrUpdatePage(page);
    }
    clock.set(6000);
    history.addOrUpdatePage(WebPage(2, "again", 7, 8));
    QCOMPARE(history.pages().size(), 3);
    // The new page 2 keeps its position between 1 and 3, so lastPage() still gives page 3 and not
    // the page touched last. The time stamp does move to 6000.
    QCOMPARE(history.pages().at(1), WebPage(2, "again", 7, 8));
    QCOMPARE(history.lastPage().index(), 3);
    QCOMPARE(history.lastUpdateUtcMillis(), qint64(6000));
}

// A missing page comes back as a null WebPage, both from an empty history and for an unknown
// index, so callers test isNull().
void tst_VisitorEntities::historyLookupsOfMissingPages()
{
    VisitorNavigations history;
    QVERIFY(history.lastPage().isNull());
    history.addOrUpdatePage(WebPage(1, "a", 0, 0));
    QVERIFY(history.pageByIndex(2).isNull());
    QVERIFY(!history.pageByIndex(1).isNull());
}

void tst_VisitorEntities::presenceFromSnapshot()
{
    using namespace tst_visitor_entities_cpp;
    // A default Visitor counts as off site, the same status that the snapshot value 2 gives.
    QCOMPARE(Visitor().presenceStatus(), VisitorPresenceStatus(VisitorPresenceStatus::OffSite));
    QCOMPARE(Visitor(snapshot(1, 2, pages(1, 1))).presenceStatus(),
             VisitorPresenceStatus(VisitorPresenceStatus::OffSite));
    // An unknown presence value is logged as critical and then treated as OnSite, so a visitor
    // with a status this code does not know still shows as present.
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected intValue: 7");
    QCOMPARE(Visitor(snapshot(1, 7, pages(1, 1))).presenceStatus(),
             VisitorPresenceStatus(VisitorPresenceStatus::OnSite));
}

void tst_VisitorEntities::updateRefusesOtherVisitor()
{
    using namespace tst_visitor_entities_cpp;
    Visitor visitor(snapshot(1, 1, pages(1, 2)));
    const QString before = visitor.toString();
    // The message is matched by its start alone, so the ids that follow may change their wording.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Wrong visitorId"));
    visitor.update(snapshot(2, 2, pages(3, 4)));
    // The dump leaves out the pages, so an unchanged text does not prove an unchanged history; the
    // page count is checked separately below.
    QCOMPARE(visitor.toString(), before);
    QCOMPARE(visitor.navigations().pages().size(), 2);
}

void tst_VisitorEntities::updateWithoutPagesKeepsHistory()
{
    using namespace tst_visitor_entities_cpp;
    FakeWallClock clock(10000);
    Visitor visitor(snapshot(1, 1, pages(1, 2)));
    clock.set(20000);
    VisitorSnapshot later = snapshot(1, 2, {});
    visitor.update(later);
    QCOMPARE(visitor.navigations().pages().size(), 2);
    // A snapshot without pages adds nothing to the history, so its time stamp stays at 10000
    // although the clock reads 20000. The presence is still taken over.
    QCOMPARE(visitor.navigations().lastUpdateUtcMillis(), qint64(10000));
    QCOMPARE(visitor.presenceStatus(), VisitorPresenceStatus(VisitorPresenceStatus::OffSite));
}

// The limit itself is not yet obsolete: an age of 300000 ms (five minutes) passes and 300001 does
// not. Age runs from the clock at construction, 10000, and not from the snapshot's creation time
// of 1000, which would make the first check 309000 ms.
void tst_VisitorEntities::obsoleteAfterFiveMinutes()
{
    using namespace tst_visitor_entities_cpp;
    FakeWallClock clock(10000);
    const Visitor visitor(snapshot(1, 1, pages(1, 1)));
    clock.set(10000 + 300000);
    QVERIFY(!visitor.isObsolete());
    clock.set(10000 + 300001);
    QVERIFY(visitor.isObsolete());
}

void tst_VisitorEntities::fullDuration()
{
    using namespace tst_visitor_entities_cpp;
    // The duration is the last page's exit time minus the creation time: 61000 - 1000 = 60000.
    QCOMPARE(Visitor(snapshot(1, 1, pages(1, 2, 61000), 1000)).fullDurationMillis(), qint64(60000));
    // An exit before the creation time gives a negative duration, 500 - 1000 = -500, which is not
    // raised to zero.
    QCOMPARE(Visitor(snapshot(1, 1, pages(1, 1, 500), 1000)).fullDurationMillis(), qint64(-500));

    // A creation time of 0 means there is no start to count from, so the result is 0 with a
    // warning, and likewise for a visitor without pages.
    QTest::ignoreMessage(QtWarningMsg, "m_createdUtcMillis == 0");
    QCOMPARE(Visitor(snapshot(1, 1, pages(1, 1, 61000), 0)).fullDurationMillis(), qint64(0));
    QTest::ignoreMessage(QtWarningMsg, "lastPage.isNull()");
    QCOMPARE(Visitor(snapshot(1, 1, {}, 1000)).fullDurationMillis(), qint64(0));

    // Times from the server whose difference does not fit in 64 bits.
    const qint64 highest = std::numeric_limits<qint64>::max();
    const qint64 lowest = std::numeric_limits<qint64>::min();
    // An expected message covers one occurrence, so it is set again for the second case.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Page times out of range: "));
    // Subtracting -1 from the highest value goes one past the range, and subtracting 1 from the
    // lowest goes one below it. Signed overflow is undefined in C++, so the range has to be
    // checked before subtracting.
    QCOMPARE(Visitor(snapshot(1, 1, pages(1, 1, highest), -1)).fullDurationMillis(), qint64(0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Page times out of range: "));
    QCOMPARE(Visitor(snapshot(1, 1, pages(1, 1, lowest), 1)).fullDurationMillis(), qint64(0));
    // The largest difference with a creation time of 1 still fits, so it is returned as it is.
    QCOMPARE(Visitor(snapshot(1, 1, pages(1, 1, highest), 1)).fullDurationMillis(), highest - 1);
}

void tst_VisitorEntities::geoLocationEquality()
{
    QVERIFY(GeoLocationInfo() == GeoLocationInfo());
    // Being null is part of the comparison: a default location differs from one built with zeros
    // and empty texts. WebPage behaves otherwise, as the next check shows.
    QVERIFY(GeoLocationInfo() != GeoLocationInfo(0.0, 0.0, "", "", "", "", 0, 0, "", ""));
    QVERIFY(WebPage() == WebPage(0, "", 0, 0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const GeoLocationInfo unknown(nan, 0.0, "", "", "", "", 0, 0, "", "");
    // NaN is unequal to itself, so a location with a NaN latitude is not even equal to itself.
    // Code that compares locations to detect a change would see one each time.
    QVERIFY(unknown != unknown);
}

void tst_VisitorEntities::dumps()
{
    using namespace tst_visitor_entities_cpp;
    QCOMPARE(WebPage().toString(), QStringLiteral("Page[Null]"));
    QCOMPARE(WebPage(2, "http://a", 3, 4).toString(),
             QStringLiteral("Page[m_index=2, m_location=http://a, m_enterUtcMillis=3, m_exitUtcMillis=4]"));
    QCOMPARE(GeoLocationInfo().toString(), QStringLiteral("GeoLocationInfo[Null]"));
    QCOMPARE(VisitorSnapshot().toString(), QStringLiteral("VisitorSnapshot[Null]"));

    // The country code is printed first, although the constructor takes latitude and longitude
    // first.
    const QString geo = QStringLiteral("GeoLocationInfo[m_countryCode=HU, m_latitude=47.5, m_longitude=19.04, "
                                       "m_region=Pest, m_city=Budapest, m_zipCode=1011, m_timeZoneOffsetMins=60, "
                                       "m_dayLightSavingMins=0, m_ispBusinessName=Isp, m_ispDomainName=isp.hu]");
    // The snapshot dump shows the presence as the raw number and gives just the number of pages.
    QCOMPARE(snapshot(5, 1, {}).toString(),
             QStringLiteral("VisitorSnapshot[m_visitorId=5, m_presenceStatus=1, m_sessionId=s1, m_userAgent=agent, "
                            "m_ipAddress=1.2.3.4, m_hostName=host, m_referrer=http://ref, m_pages.size()=0, "
                            "m_customFields=VisitorCustomFields[plan=gold], m_geoLocationInfo=")
                 + geo + QStringLiteral(", m_createdUtcMillis=1000]"));
    // The visitor dump shows the presence by name, leaves out the pages and writes
    // m_createdGmtMillis where the snapshot writes m_createdUtcMillis.
    QCOMPARE(Visitor(snapshot(5, 1, pages(1, 3))).toString(),
             QStringLiteral("Visitor[m_visitorId=5, m_presenceStatus=VisitorPresenceStatus[m_value=OnSite], "
                            "m_sessionId=s1, m_userAgent=agent, m_ipAddress=1.2.3.4, m_hostName=host, "
                            "m_referrer=http://ref, m_customFields=VisitorCustomFields[plan=gold], m_geoLocationInfo=")
                 + geo + QStringLiteral(", m_createdGmtMillis=1000]"));
    // Sections count from 0, so 1 to 2 skips the country code and takes the two coordinates. They
    // are printed with six significant digits: 1234567 becomes 1.23457e+06, and the last digit is
    // lost.
    QCOMPARE(GeoLocationInfo(0.0, 1234567.0, "", "", "", "", 0, 0, "", "").toString().section(", ", 1, 2),
             QStringLiteral("m_latitude=0, m_longitude=1.23457e+06"));
}

OC_TEST_GUILESS_MAIN(tst_VisitorEntities)
#include "tst_VisitorEntities.moc"
