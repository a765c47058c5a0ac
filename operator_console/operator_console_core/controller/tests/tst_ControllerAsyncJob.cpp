#include "ControllerFixture.h"

#include "controller/ControllerAsyncJob.h"
#include "network_webapi/CannedResponsesWebApi.h"
#include "network_webapi/WebApiResponseJob.h"
#include "stand_in/TlsStandIn.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include "OcTest.h"
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class tst_ControllerAsyncJob : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the tests, and a failure here keeps them from running against
    // a null server.
    void initTestCase()
    {
        m_server = startWebApiStandIn(this);
        QVERIFY(m_server);
    }

    // Runs before each test function. The exact request counts below rely on it, as does the
    // normal answer after a test that changed the default response.
    void init()
    {
        resetWebApiStandIn(m_server);
    }

    void operationsReachTheWebApi()
    {
        ControllerFixture f;
        const QList<ControllerAsyncJob*> jobs{
            f.controller->createCannedResponse("title", "text"),
            f.controller->updateCannedResponse("hash1", "title", "text"),
            f.controller->deleteCannedResponse("hash2"),
            f.controller->addAccessRestrictionsIpAddress("10.0.0.1", "spam"),
            f.controller->deleteAccessRestrictionsIpAddress("10.0.0.2"),
        };
        for (ControllerAsyncJob* job : jobs) {
            QCOMPARE(job->parent(), f.controller);
            // No event loop has run since the calls, so none of the jobs can have finished yet.
            QCOMPARE(job->status(), int(ControllerAsyncJob::Running));
        }
        // The jobs run side by side: waiting for the first one also lets the others advance.
        for (ControllerAsyncJob* job : jobs) {
            QTRY_VERIFY_WITH_TIMEOUT(job->status() != int(ControllerAsyncJob::Running), 10000);
            QCOMPARE(job->status(), int(ControllerAsyncJob::Succeeded));
            QCOMPARE(job->errorString(), QString());
        }
        QCOMPARE(m_server->requests().size(), 5);
        // The path carries the company and operator logins that FakeControllerNeeds returns by
        // default.
        for (const RecordedRequest& request : m_server->requests())
            QVERIFY2(request.path().contains("/companies/acme/operators/john/"), request.path().constData());
    }

    // One access manager serves every web-API request of a login: the second
    // request goes over the first one's connection (and TLS session), and no
    // finished reply stays behind with the manager.
    void requestsOfALoginShareOneConnection()
    {
        ControllerFixture f;
        // The server outlives single tests, so new connections are counted as a difference from
        // this value.
        const int connectionsBefore = m_server->acceptedConnectionCount();
        ControllerAsyncJob* first = f.controller->createCannedResponse("title", "text");
        // The first job must be over before the second starts. Two requests in flight together
        // could open two connections and the count of 1 would fail.
        QTRY_VERIFY_WITH_TIMEOUT(first->status() != int(ControllerAsyncJob::Running), 10000);
        ControllerAsyncJob* second = f.controller->deleteCannedResponse("hash");
        QTRY_VERIFY_WITH_TIMEOUT(second->status() != int(ControllerAsyncJob::Running), 10000);
        QCOMPARE(second->status(), int(ControllerAsyncJob::Succeeded));
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_server->acceptedConnectionCount() - connectionsBefore, 1);
        const QList<QNetworkAccessManager*> managers = f.controller->findChildren<QNetworkAccessManager*>();
        QCOMPARE(managers.size(), 1);
        // Polled rather than checked once, since a finished reply may be removed in a later turn
        // of the event loop.
        QTRY_VERIFY(managers.first()->findChildren<QNetworkReply*>().isEmpty());
    }

    void failureCarriesTheServersText()
    {
        ControllerFixture f;
        m_server->setDefaultResponse(StandInResponse::reply(400, "{\"errorDescription\":\"Title too long\"}"));
        ControllerAsyncJob* job = f.controller->createCannedResponse("title", "text");
        QSignalSpy spy(job, &ControllerAsyncJob::finished);
        QVERIFY(spy.wait(10000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(job->status(), int(ControllerAsyncJob::Failed));
        QCOMPARE(job->errorString(), QString("Title too long"));
    }

    void deletingARunningJobDropsTheRequest()
    {
        ControllerFixture f;
        // The server keeps the request unanswered, so the job is still running when it is deleted.
        m_server->setDefaultResponse(StandInResponse::hold());
        ControllerAsyncJob* job = f.controller->deleteCannedResponse("hash");
        QSignalSpy spy(job, &ControllerAsyncJob::finished);
        // Waits until the request has reached the server. Deleting earlier would not exercise the
        // dropping of a request in flight.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, 10000);
        // QPointer turns null when its object is destroyed, which shows that the child job went
        // together with its parent.
        QPointer<WebApiResponseJob> webApiJob = job->findChild<WebApiResponseJob*>();
        QVERIFY(webApiJob);
        delete job;
        QVERIFY(webApiJob.isNull());
        // The request is given up, not left running on the login's manager.
        QTRY_VERIFY(m_server->heldExchanges().isEmpty());
        // Gives a wrongly queued finished() time to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0);
        m_server->dropAllConnections();
    }

    // A view moved the job under itself; the controller, owner of the login's
    // access manager, goes while the request runs and takes the reply along:
    // the job ends with an error instead of running for ever.
    void aMovedJobFailsWhenTheControllerGoesMidRequest()
    {
        ControllerFixture f;
        m_server->setDefaultResponse(StandInResponse::hold());
        QObject view;
        ControllerAsyncJob* job = f.controller->deleteCannedResponse("hash");
        // Without the new parent the job would be destroyed as the controller's child and could
        // report nothing. The view is declared after the fixture, so it goes first at the end of
        // the test and takes the job with it.
        job->setParent(&view);
        QSignalSpy spy(job, &ControllerAsyncJob::finished);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, 10000);
        // Must be registered before the message is logged. Qt Test also fails the test if the
        // announced message never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Error in WebApiResponseJob"));
        delete f.controller;
        // Keeps the fixture's destructor from deleting the controller a second time.
        f.controller = nullptr;
        QCOMPARE(spy.count(), 0); // not from inside the controller's destruction
        // The failure is delivered through the event loop, after the controller is completely
        // gone.
        QVERIFY(spy.wait(10000));
        QCOMPARE(job->status(), int(ControllerAsyncJob::Failed));
        QCOMPARE(job->errorString(), QString("The request was given up before the web API answered."));
        m_server->dropAllConnections();
    }

private:
    StandInHttpServer* m_server = nullptr;
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
OC_TEST_MAIN(tst_ControllerAsyncJob)
#include "tst_ControllerAsyncJob.moc"
