#include "OcTest.h"
#include <QTest>

#include "FakeWallClock.h"
#include "qtaux_core/time/Timeout.h"

class TestTimeout : public QObject
{
    Q_OBJECT

private slots:
    void countsDownOnTheWallClock()
    {
        FakeWallClock clock;
        Timeout zero;
        QCOMPARE(zero.remainingMillis(), 0);
        QVERIFY(zero.isExpired());

        Timeout second(1000);
        QCOMPARE(second.remainingMillis(), 1000);
        clock.advance(999);
        QVERIFY(!second.isExpired());
        clock.advance(1);
        QVERIFY(second.isExpired());
        second.restart();
        QCOMPARE(second.remainingMillis(), 1000);
    }

    void settersRestartFromNow()
    {
        FakeWallClock clock;
        Timeout timeout(0);
        clock.advance(300);
        timeout.setTimeoutSeconds(5, 0);
        QCOMPARE(timeout.timeoutMillis(), 5000);
        QCOMPARE(timeout.remainingMillis(), 5000);
        timeout.setTimeoutMinutes(2, 0);
        QCOMPARE(timeout.remainingMillis(), 120000);
        // Counts beyond the 32-bit millisecond range do not wrap around.
        timeout.setTimeoutSeconds(3'000'000, 0);
        QCOMPARE(timeout.timeoutMillis(), Q_INT64_C(3'000'000'000));
    }

    void setRemainingMillis_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<bool>("expired");
        QTest::newRow("zero expires at once") << qint64(0) << qint64(-1) << true;
        QTest::newRow("one expires at once") << qint64(1) << qint64(0) << true;
        QTest::newRow("two keeps one millisecond") << qint64(2) << qint64(1) << false;
        QTest::newRow("beyond the timeout") << qint64(9000) << qint64(8999) << false;
    }

    void setRemainingMillis()
    {
        QFETCH(qint64, ms);
        QFETCH(qint64, remaining);
        QFETCH(bool, expired);
        FakeWallClock clock;
        Timeout timeout(5000, 0.5f);
        timeout.setRemainingMillis(ms);
        QCOMPARE(timeout.remainingMillis(), remaining);
        QCOMPARE(timeout.isExpired(), expired);
        QCOMPARE(timeout.timeoutMillis(), 5000);
        QCOMPARE(timeout.dispersion(), 0.5f);
    }

    void invalidArgumentsAreLoggedAndReplacedByZero()
    {
        FakeWallClock clock;
        Timeout timeout;
        QTest::ignoreMessage(QtCriticalMsg, "Invalid timeoutMillis= -5 ; 0 value will be used instead.");
        timeout.setTimeoutMillis(-5, 0);
        QCOMPARE(timeout.timeoutMillis(), 0);
        QVERIFY(timeout.isExpired());

        QTest::ignoreMessage(QtCriticalMsg, "Invalid dispersion= 1.5 ; 0 value will be used instead.");
        timeout.setTimeoutMillis(1000, 1.5f);
        QCOMPARE(timeout.dispersion(), 0.0f);
        QCOMPARE(timeout.remainingMillis(), 1000);

        QTest::ignoreMessage(QtCriticalMsg, "Invalid dispersion= -0.25 ; 0 value will be used instead.");
        timeout.setTimeoutMillis(1000, -0.25f);
        QCOMPARE(timeout.dispersion(), 0.0f);
    }

    void dispersionSpreadsBothWaysWithinBounds()
    {
        FakeWallClock clock;
        Timeout timeout(1000, 0.5f);
        bool earlier = false;
        bool later = false;
        for (int i = 0; i < 500; ++i) {
            timeout.restart();
            const qint64 remaining = timeout.remainingMillis();
            QVERIFY2(remaining > 500 && remaining < 1500, qPrintable(QString::number(remaining)));
            earlier = earlier || remaining < 1000;
            later = later || remaining > 1000;
        }
        QVERIFY(earlier);
        QVERIFY(later);

        // No spread without dispersion or without a timeout.
        Timeout plain(1000, 0);
        QCOMPARE(plain.remainingMillis(), 1000);
        Timeout empty(0, 1);
        QCOMPARE(empty.remainingMillis(), 0);
    }

    void followsChangesOfTheSystemTime()
    {
        FakeWallClock clock;
        Timeout shortOne(30 * 60000);
        Timeout longOne(2 * 3600000);
        clock.advance(-3600000);
        QCOMPARE(shortOne.remainingMillis(), 90 * 60000);
        clock.advance(2 * 3600000);
        QVERIFY(shortOne.isExpired());
        QVERIFY(!longOne.isExpired());
        QCOMPARE(longOne.remainingMillis(), 3600000);
    }

    void describesItself()
    {
        FakeWallClock clock(1234567);
        Timeout timeout(5000);
        QCOMPARE(timeout.toString(),
                 QString("Timeout[m_timeoutMillis=5000, m_dispersion=0, m_startupTimeMillis=1234567, "
                         "m_dispersionDeltaMillis=0]"));
        timeout.setTimeoutMillis(0, 0.25f);
        QVERIFY(timeout.toString().contains("m_dispersion=0.25,"));
    }
};

OC_TEST_GUILESS_MAIN(TestTimeout)
#include "tst_Timeout.moc"
