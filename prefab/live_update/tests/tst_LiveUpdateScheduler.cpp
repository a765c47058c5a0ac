/*
 * Runs LiveUpdateImpl through whole check cycles against the fixture's f.update, which records the
 * requests it gets and gives the answer the test picked. A new configuration or
 * startLiveUpdateInfoGetter starts an automatic check, checkForUpdate a manual one. Automatic
 * checks are judged mainly by the dialog, the signals and the critical flag, manual ones by the
 * message boxes that BoxAnswerer counts. Replies come in through the event loop, so the tests wait
 * with a QTRY macro or a signal spy before they compare, and a spy is created before the check it
 * observes.
 */
#include "BoxAnswerer.h"
#include "LiveUpdateFixture.h"
#include "live_update/impl/LiveUpdateDialog.h"
#include "live_update/impl/LiveUpdateImpl.h"
#include "live_update/impl/Util.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include "OcTest.h"
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace live_update_impl;

namespace tst_live_update_scheduler {

// A scheduler pointed at the stand-in that checks at once after a configuration.
struct SchedulerFixture : LiveUpdateFixture
{
    SchedulerFixture()
    {
        // Has to precede setConfig, which starts the schedule; tests that want no automatic check
        // overwrite the 0 with 60000.
        impl.setFirstCheckDelayMillis(0);
    }
    // The destructor body runs before impl is destroyed, so the dialog can still be asked for
    // here; deleting a null pointer does nothing.
    ~SchedulerFixture() { delete impl.liveUpdateDialog(); }

    // As a member of the derived struct, impl is destroyed before the base fixture and so never
    // outlives f.update.
    LiveUpdateImpl impl;
};

} // namespace tst_live_update_scheduler

class TestLiveUpdateScheduler : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, which undoes the 300 ms
    // time-outs that aManualCheckShowsItsBoxes leaves behind.
    void init() { Util::setTimeoutsMillis(30000, 60000); }

    void theFirstOfferShowsAtOnceAndAnEqualConfigurationChecksNothing()
    {
        using namespace tst_live_update_scheduler;
        SchedulerFixture f;
        f.impl.setConfig(f.config());
        QTRY_VERIFY(f.impl.liveUpdateDialog() && f.impl.liveUpdateDialog()->isVisible());
        QCOMPARE(f.update.infoRequests().size(), 1);
        // This must start no check: the next line starts one itself, so the total has to be 2, and
        // a check from here would make it 3.
        f.impl.setConfig(f.config());
        f.impl.startLiveUpdateInfoGetter();
        QTRY_COMPARE(f.update.infoRequests().size(), 2);
        // Lets pending events run once more, so that a surplus request could still be counted.
        QTest::qWait(0);
        QCOMPARE(f.update.infoRequests().size(), 2);
    }

    // Saving a login changes the accounts sent with each check; the offer the
    // operator closed does not come back for that, and no check starts.
    void newAccountsBringNoClosedOfferBack()
    {
        using namespace tst_live_update_scheduler;
        SchedulerFixture f;
        // Only the accounts and the check period vary between calls, so a difference in behaviour
        // comes from one of these two.
        const auto configWith = [&f](const QString& accounts, int checkInterval = 3600) {
            return LiveUpdateConfig("Operator Console", Version(7, 2, 6, 1), "win32", f.update.baseUrl(),
                                    {{"accounts", accounts}}, checkInterval, 86400);
        };
        f.impl.setConfig(configWith(""));
        QTRY_VERIFY(f.impl.liveUpdateDialog());
        f.impl.liveUpdateDialog()->close();
        // The dialog has to be gone before the accounts change, or the later checks for its
        // absence would prove nothing.
        QTRY_VERIFY(!f.impl.liveUpdateDialog());

        f.impl.setConfig(configWith("acme:bob"));
        QCOMPARE(f.impl.liveUpdateConfig().optionalRequestParams().value("accounts"), QString("acme:bob"));
        // The next periodic check carries them, and is the only one.
        QSignalSpy handled(&f.impl, &LiveUpdateImpl::nonCriticalUpdateDetected);
        f.impl.startLiveUpdateInfoGetter();
        QVERIFY(handled.wait(10000));
        // One request came from the first configuration and one from the call above; the change of
        // accounts added none.
        QCOMPARE(f.update.infoRequests().size(), 2);
        // The text stops before the colon, so the result does not depend on how the colon is
        // encoded in the request.
        QVERIFY2(f.update.infoRequests().last().target.contains("accounts=acme"),
                 f.update.infoRequests().last().target.constData());
        QVERIFY(!f.impl.liveUpdateDialog());

        // A new period is a new schedule: a check at once, and the offer is due again.
        f.impl.setConfig(configWith("acme:bob", 7200));
        QTRY_VERIFY(f.impl.liveUpdateDialog());
        QCOMPARE(f.update.infoRequests().size(), 3);
    }

    // Whether the dialog is kept or replaced is decided by what is offered: a repeated check with
    // the same version keeps the same object, a changed version destroys it and shows another.
    void theSameOfferStaysAndADifferentOneReplacesTheDialog()
    {
        using namespace tst_live_update_scheduler;
        SchedulerFixture f;
        f.impl.setConfig(f.config());
        QTRY_VERIFY(f.impl.liveUpdateDialog());
        // QPointer becomes null when the dialog is destroyed, which lets the test tell a replaced
        // dialog from one that was updated in place.
        QPointer<LiveUpdateDialog> first = f.impl.liveUpdateDialog();
        QSignalSpy toggled(&f.impl, &LiveUpdateImpl::nonCriticalUpdateDetected);
        f.impl.startLiveUpdateInfoGetter();
        QVERIFY(toggled.wait(10000));
        QCOMPARE(f.impl.liveUpdateDialog(), first.data());

        f.update.setVersion("8.2.0");
        f.impl.startLiveUpdateInfoGetter();
        // wait() needs a further emission after this call, so the one from the previous check does
        // not satisfy it.
        QVERIFY(toggled.wait(10000));
        QTRY_VERIFY(first.isNull());
        QVERIFY(f.impl.liveUpdateDialog());
        QVERIFY(f.impl.liveUpdateDialog()->isVisible());
    }

    // Covers the time within the interval: the second check reports the update through the signal,
    // yet no dialog comes back.
    void aClosedOfferReturnsOnlyAfterTheInterval()
    {
        using namespace tst_live_update_scheduler;
        SchedulerFixture f;
        f.impl.setConfig(f.config());
        QTRY_VERIFY(f.impl.liveUpdateDialog());
        f.impl.liveUpdateDialog()->close();
        QTRY_VERIFY(!f.impl.liveUpdateDialog());
        QSignalSpy seen(&f.impl, &LiveUpdateImpl::nonCriticalUpdateDetected);
        f.impl.startLiveUpdateInfoGetter();
        QVERIFY(seen.wait(10000));
        QVERIFY(!f.impl.liveUpdateDialog());
    }

    void aManualCheckShowsItsBoxes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        // The enum values travel as int because the column is declared as int; the test casts them
        // back before use.
        QTest::newRow("up to date") << int(LiveUpdateStandIn::InfoAnswer::UpToDate) << int(QMessageBox::Information)
                                    << "Your Operator Console is up to date";
        QTest::newRow("error") << int(LiveUpdateStandIn::InfoAnswer::HttpError) << int(QMessageBox::Critical)
                               << "Error: Cannot retrieve Operator Console update from server.";
        QTest::newRow("time-out") << int(LiveUpdateStandIn::InfoAnswer::NoAnswer) << int(QMessageBox::Critical)
                                  << "Error: Cannot retrieve Operator Console update from server.";
    }

    void aManualCheckShowsItsBoxes()
    {
        using namespace tst_live_update_scheduler;
        QFETCH(int, answer);
        QFETCH(int, icon);
        QFETCH(QString, title);
        // Keeps the row without an answer short, as its error box appears only once the time-out
        // has run out. It is set before the fixture creates impl.
        Util::setTimeoutsMillis(300, 300);
        SchedulerFixture f;
        // Moves the automatic check a minute away, so the box and the signals below belong to the
        // manual check alone.
        f.impl.setFirstCheckDelayMillis(60000);
        f.impl.setConfig(f.config());
        f.update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer(answer));
        QSignalSpy manual(&f.impl, &LiveUpdateImpl::manualCheckForUpdateToggled);
        // Must exist before the check starts, since it has to catch the box that the check brings
        // up.
        BoxAnswerer boxes;
        f.impl.checkForUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.count, 1, 10000);
        QCOMPARE(boxes.title, title);
        QCOMPARE(int(boxes.icon), icon);
        // The signal comes twice for one manual check, and the last emission carries false, also
        // after an error or a time-out.
        QCOMPARE(manual.size(), 2);
        QCOMPARE(manual.last().at(0).toBool(), false);
        QVERIFY(!f.impl.liveUpdateDialog());
        QVERIFY(!f.impl.isCriticalUpdateDetected());
        if (answer == int(LiveUpdateStandIn::InfoAnswer::UpToDate)) {
            QVERIFY(boxes.text.contains("Version: 7.2.6, Platform: win32"));
            QVERIFY(boxes.text.contains(ServiceEndpoints::instance().makerWebPageUrl()));
        }
    }

    void theCriticalFlagFollowsEveryAnswer()
    {
        using namespace tst_live_update_scheduler;
        SchedulerFixture f;
        f.update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer::Critical);
        QSignalSpy critical(&f.impl, &LiveUpdateImpl::criticalUpdateDetected);
        f.impl.setConfig(f.config());
        QVERIFY(critical.wait(10000));
        QVERIFY(f.impl.isCriticalUpdateDetected());
        // The flag is already set here, yet a second critical answer must emit the signal again,
        // which makes two in all.
        f.impl.startLiveUpdateInfoGetter();
        QVERIFY(critical.wait(10000));
        QCOMPARE(critical.size(), 2);

        // A failed check leaves it; a non-critical answer lifts it.
        f.update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer::HttpError);
        f.impl.startLiveUpdateInfoGetter();
        QTRY_COMPARE(f.update.infoRequests().size(), 3);
        QVERIFY(f.impl.isCriticalUpdateDetected());
        f.update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer::UpToDate);
        QSignalSpy any(&f.impl, &LiveUpdateImpl::nonCriticalUpdateDetected);
        f.impl.startLiveUpdateInfoGetter();
        QTRY_VERIFY_WITH_TIMEOUT(!f.impl.isCriticalUpdateDetected(), 10000);
    }

    // Two checks overlap and the later one is answered first. Each reply must be handled by the
    // kind of its own check, not by the kind of the latest one started.
    void crossingRepliesAreTakenInTheirOrder()
    {
        using namespace tst_live_update_scheduler;
        SchedulerFixture f;
        f.impl.setFirstCheckDelayMillis(60000);
        f.impl.setConfig(f.config());
        f.update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer::NoAnswer);
        f.impl.startLiveUpdateInfoGetter(); // automatic, held
        // The first request must have arrived before the answer is switched, or it would be
        // answered as up to date instead of being held.
        QTRY_COMPARE(f.update.infoRequests().size(), 1);
        f.update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer::UpToDate);
        BoxAnswerer boxes;
        f.impl.checkForUpdate(); // manual, answered at once: handled as manual
        QTRY_COMPARE_WITH_TIMEOUT(boxes.count, 1, 10000);
        QCOMPARE(boxes.title, QString("Your Operator Console is up to date"));
        // The held automatic one then answers with an offer and is handled as automatic.
        f.update.heldExchanges().first()->respond(200, f.update.offerText(true, false));
        QTRY_VERIFY_WITH_TIMEOUT(f.impl.liveUpdateDialog(), 10000);
        // The late offer opened the dialog and no further box, so it was not taken for a manual
        // result.
        QCOMPARE(boxes.count, 1);
    }

    void aTooLongPeriodIsClamped()
    {
        QCOMPARE(LiveUpdateImpl::toTimerMillis(3600), 3600000);
        // 30 days are 2,592,000 seconds or 2,592,000,000 ms, more than the 2,147,483,647 an int
        // can hold, so the result is the largest int.
        QCOMPARE(LiveUpdateImpl::toTimerMillis(30 * 24 * 3600), std::numeric_limits<int>::max());
    }
};

OC_TEST_MAIN(TestLiveUpdateScheduler)
#include "tst_LiveUpdateScheduler.moc"
