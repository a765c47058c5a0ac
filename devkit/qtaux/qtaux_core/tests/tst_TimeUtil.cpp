/*
 * Checks conversions between milliseconds, dates, durations and text. Much depends on the local
 * time zone, which the test sets through the TZ variable and tzset(). That setting holds for the
 * whole process, so slots that switch zones call initTestCase() at their end to bring back the
 * common one. For the local time of day Qt's own conversion is the reference, compared around
 * clock changes and at the ends of the number range.
 */
#include "OcTest.h"
#include <QTest>

#include <ctime>
#include <limits>

#include "qtaux_core/time/TimeUtil.h"

class TestTimeUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Local time one hour ahead of UTC, without daylight saving.
        qputenv("TZ", "XXX-1");
        // Makes the C library take over the changed TZ value. In this notation the sign is
        // reversed: "XXX-1" lies one hour east of Greenwich.
        tzset();
    }

    void formatDuration_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // 1 hour, 2 minutes, 3 seconds and 4 milliseconds, so every unit has a different digit and
        // a mix-up would show.
        const qint64 hms = 3600000 + 2 * 60000 + 3 * 1000 + 4;
        QTest::newRow("padded") << hms << "hh:mm:ss"
                                << "01:02:03";
        QTest::newRow("plain") << hms << "h:m:s.zzz"
                               << "1:2:3.004";
        // 90000000 ms are 25 hours. Without a "d" in the pattern the full day is dropped, and the
        // hours do not become 25.
        QTest::newRow("days not folded") << qint64(90000000) << "hh:mm:ss"
                                         << "01:00:00";
        QTest::newRow("days shown") << qint64(90000000) << "d hh:mm"
                                    << "1 01:00";
        // There is no sign for the whole duration; each unit carries its own. The seconds are -1,
        // and the minus counts towards the padding to two characters.
        QTest::newRow("negative") << qint64(-1500) << "hh:mm:ss"
                                  << "00:00:-1";
        // Zeros are put before the finished number, minus included, so "-5" becomes "0-5".
        QTest::newRow("negative padded") << qint64(-5) << "zzz"
                                         << "0-5";
        QTest::newRow("padded to 3") << qint64(7) << "zzz"
                                     << "007";
        // The number of letters is a minimum width and never shortens a value. The factor is a
        // qint64 because the product would not fit into 32 bits.
        QTest::newRow("wider than padding") << qint64(12345) * 86400000 << "dd"
                                            << "12345";
        QTest::newRow("four-digit days") << qint64(86400000) << "dddd|ddd|z"
                                         << "0001|001|0";
        QTest::newRow("no tokens") << qint64(5) << "--"
                                   << "--";
    }

    void formatDuration()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(TimeUtil::formatDuration(ms, pattern), text);
    }

    void durationToString_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        // Units without a value are left out from the front, and for zero that leaves nothing.
        QTest::newRow("zero") << qint64(0) << "";
        QTest::newRow("1500") << qint64(1500) << "1s:500z";
        // Once the first unit with a value is printed, all smaller ones follow, even as zeros.
        QTest::newRow("minute") << qint64(60000) << "1m:0s:0z";
        QTest::newRow("all parts") << qint64(86400000 + 3600000 + 60000 + 1000 + 1) << "1d:1h:1m:1s:1z";
        QTest::newRow("millis") << qint64(5) << "5z";
        // One minus stands before the whole text, unlike in formatDuration.
        QTest::newRow("negative") << qint64(-1500) << "-1s:500z";
        QTest::newRow("int64 max") << std::numeric_limits<qint64>::max() << "106751991167d:7h:12m:55s:807z";
        // The smallest qint64 has no positive counterpart in the same type, so simply negating it
        // would overflow. Its last part is 808, one more than at the upper end.
        QTest::newRow("int64 min") << std::numeric_limits<qint64>::min() << "-106751991167d:7h:12m:55s:808z";
    }

    void durationToString()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(TimeUtil::durationToString(ms), text);
    }

    void millisAndDates()
    {
        QCOMPARE(TimeUtil::dateToMillis(QDate(1970, 1, 2)), qint64(86400000));
        QCOMPARE(TimeUtil::millisToDate(86399999), QDate(1970, 1, 1));
        // Local time is one hour ahead here, so a result of 01:00:00 would mean that local time
        // was used instead of UTC.
        QCOMPARE(TimeUtil::millisToString(0, "yyyy-MM-dd HH:mm:ss"), QString("1970-01-01 00:00:00"));
        QCOMPARE(TimeUtil::millisToString(0, "ddd MMM"), QString("Thu Jan"));
        const QDateTime dt = TimeUtil::millisToDateTime(1234567890123);
        QCOMPARE(dt.timeSpec(), Qt::UTC);
        QCOMPARE(TimeUtil::dateTimeToMillis(dt), qint64(1234567890123));
        // An invalid date gives 0, the same as the start of 1970, so callers who must tell the two
        // apart have to check first.
        QCOMPARE(TimeUtil::dateTimeToMillis(QDateTime()), qint64(0));
    }

    // Moments around the clock changes of each zone, among them changes in
    // the middle of a quarter of an hour, and before 1970.
    void localTimeOfDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QList<qint64>>("changes");
        // 01:00 UTC is the moment of both changes in this zone: 02:00 at one hour ahead in spring,
        // 03:00 at two hours ahead in autumn.
        const qint64 spring2026 = QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
        const qint64 autumn2026 = QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
        QTest::newRow("whole hours") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
                                     << QList<qint64>{spring2026, autumn2026};
        // The clocks change at seven minutes past, so one offset per quarter of an hour would be
        // wrong for part of that quarter.
        QTest::newRow("odd minutes") << QByteArray("AAA-1BBB,M3.5.0/2:07,M10.5.0/3:07")
                                     << QList<qint64>{spring2026 + 7 * 60000, autumn2026 + 7 * 60000};
        // The moment count is negative here, where integer division rounds towards zero and not
        // downwards.
        QTest::newRow("before 1970") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
                                     << QList<qint64>{QDateTime(QDate(1969, 3, 30), QTime(1, 0), Qt::UTC)
                                                          .toMSecsSinceEpoch()};
    }

    void localTimeOfDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QList<qint64>, changes);
        qputenv("TZ", zone);
        tzset();
        for (const qint64 change : changes) {
            // Covers 20 minutes on either side of the change. A step one millisecond short of a
            // minute moves each sample to a different place within its minute.
            for (qint64 ms = change - 20 * 60000; ms <= change + 20 * 60000; ms += 59999) {
                QCOMPARE(TimeUtil::millisToLocalTimeOfDay(ms),
                         QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime().time());
            }
        }
        // Brings back the zone that the other slots expect.
        initTestCase();
    }

    // Message times come from the server: moments at the ends of the 64-bit
    // range give what Qt gives for them (an invalid time where it has no
    // local time), never a time of a wrapped-around moment.
    void localTimeOfDayAtRangeEnds_data()
    {
        QTest::addColumn<qint64>("ms");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("int64 max") << max;
        QTest::newRow("int64 max - 1") << max - 1;
        // Rounding to a whole quarter or adding a zone offset can leave the 64-bit range this
        // close to its end.
        QTest::newRow("a quarter below max") << max - 15 * 60000;
        QTest::newRow("int64 min") << min;
        QTest::newRow("int64 min + 1") << min + 1;
        QTest::newRow("a quarter above min") << min + 15 * 60000;
        // Still taken as milliseconds, so this is a moment about 25 days after the start of 1970.
        QTest::newRow("int32 max") << qint64(std::numeric_limits<qint32>::max());
        QTest::newRow("int32 min") << qint64(std::numeric_limits<qint32>::min());
    }

    void localTimeOfDayAtRangeEnds()
    {
        QFETCH(qint64, ms);
        // One zone with a fixed offset and one with clock changes, since the offset may be found
        // in different ways.
        for (const QByteArray& zone : {QByteArray("XXX-1"), QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")}) {
            qputenv("TZ", zone);
            tzset();
            QCOMPARE(TimeUtil::millisToLocalTimeOfDay(ms),
                     QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime().time());
        }
        initTestCase();
    }

    void localTimeOfDayFollowsTz()
    {
        const qint64 ms = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
        QCOMPARE(TimeUtil::millisToLocalTimeOfDay(ms), QTime(13, 0));
        // The same moment was converted just before, so an offset remembered from the old zone
        // would give 13:00 again instead of 15:00.
        qputenv("TZ", "XXX-3");
        tzset();
        QCOMPARE(TimeUtil::millisToLocalTimeOfDay(ms), QTime(15, 0));
        initTestCase();
        QCOMPARE(TimeUtil::millisToLocalTimeOfDay(ms), QTime(13, 0));
    }

    void timestamps()
    {
        const QDateTime single = TimeUtil::parseTimestamp("Tue Dec 1 16:50:00 2026");
        QVERIFY(single.isValid());
        // A day padded with a second blank and blanks around the stamp are accepted and give the
        // same moment.
        QCOMPARE(TimeUtil::parseTimestamp(" Tue Dec  1 16:50:00 2026 "), single);
        QCOMPARE(single.timeSpec(), Qt::LocalTime);
        QCOMPARE(single.time(), QTime(16, 50));
        // The stamp is read as local time but the number is built in UTC: 16:50 is 15:50 there,
        // hence the hour 15 at the end.
        QCOMPARE(TimeUtil::timestampToYyMMddHH("Tue Dec 15 16:50:00 2026"), 26121515);
        QVERIFY(!TimeUtil::parseTimestamp("2026-12-15 16:50").isValid());
        // Text that cannot be parsed gives 0, which no real stamp can produce because month and
        // day start at 1.
        QCOMPARE(TimeUtil::timestampToYyMMddHH("not a stamp"), 0);
    }
};

OC_TEST_GUILESS_MAIN(TestTimeUtil)
#include "tst_TimeUtil.moc"
