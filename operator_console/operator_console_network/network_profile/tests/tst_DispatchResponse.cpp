/*
 * Feeds small XML documents to DispatchResponseFactory and DispatchResponseDepot and checks the
 * outcome without any network. The helpers in the namespace build the documents, and the factory
 * tests look at parsed values, limits and rejections. The depot tests check which response
 * replaces a stored one and how a timer gathers several answers into one announcement. Expected
 * log messages are registered before the call that logs them, because QTest matches them on
 * arrival and fails a test whose expected message did not come.
 */
#include "network_profile/DispatchResponseFactory.h"
#include "network_profile/impl/DispatchResponseDepot.h"

#include <QRegularExpression>
#include "OcTest.h"
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace network_profile_impl;

namespace tst_dispatch_response_cpp {

// Three of the four entries leave out the port so that the defaults get tested: networkProfile
// expects 80 for http and 443 for https, while http-js keeps its explicit 8080.
const QString kUrls = "<urls><http-cmd address='c.test'/><http-js address='j.test' port='8080'/>"
                      "<https-cmd address='c.test' host-header='chat.test' path-prefix='/p'/>"
                      "<https-js address='j.test'/></urls>";

// The extra text lands inside the start tag, so it has to be written as attributes. The
// three-argument arg() replaces the markers in one pass, which leaves a percent sign inside the
// inserted text alone.
QString chatWeb(const QString &id, const QString &urls = kUrls, const QString &extra = QString())
{
    return QString("<chat-web id='%1' metric='1' lbf='2' %2>%3</chat-web>").arg(id, extra, urls);
}

// The chat webs are inserted last, so a marker-like text inside them cannot be taken for the
// serial or the time to live. An empty string gives a profile without chat webs.
QString profile(int serial, int ttl, const QString &chatWebs)
{
    return QString("<network-profile serial-version-id='%1' time-to-live-sec='%2'>%3</network-profile>")
        .arg(serial)
        .arg(ttl)
        .arg(chatWebs);
}

QString notModified(int serial)
{
    return QString("<not-modified serial-version-id='%1' time-to-live-sec='60'/>").arg(serial);
}

QString unavailable(int serial)
{
    return QString("<server-unavailable-error serial-version-id='%1' time-to-live-sec='60' more-info-url='https://i.test/'>"
                   "<explanation>Down</explanation></server-unavailable-error>")
        .arg(serial);
}

// Reads the depot's pending announcement from its child QTimer: -1 when no announcement is
// scheduled, otherwise the milliseconds left, with 0 for a timer that is already due.
int flushDelay(const DispatchResponseDepot &depot)
{
    const QTimer *timer = depot.findChild<QTimer *>();
    return timer->isActive() ? timer->remainingTime() : -1;
}

} // namespace tst_dispatch_response_cpp

class tst_DispatchResponse : public QObject
{
    Q_OBJECT
private slots:
    void networkProfile()
    {
        using namespace tst_dispatch_response_cpp;
        // The time to live of 1000 is above the upper limit, so it is reported and cut to 900, as
        // checked below.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Value of \"time-to-live-sec\" too high: 1000"));
        QTest::ignoreMessage(QtCriticalMsg, "Cannot extract \"port\".");
        // A port that is not a number makes the chat web holding it invalid, but not the document
        // around it.
        const QString badPort = "<urls><http-cmd address='c' port='x'/><http-js address='j'/>"
                                "<https-cmd address='c'/><https-js address='j'/></urls>";
        std::unique_ptr<DispatchResponse> response(DispatchResponseFactory::createDispatchResponse(
            profile(3, 1000, chatWeb("bad", badPort) + chatWeb("1") + chatWeb("nourls", "")), "acct"));
        QVERIFY(response);
        QCOMPARE(response->type(), DispatchResponse::TypeNetworkProfileConfig);
        QCOMPARE(response->accountName(), QString("acct"));
        QCOMPARE(response->serialVersionId(), 3);
        QCOMPARE(response->timeToLiveSec(), 900);
        const ChatWebConfigList list = static_cast<NetworkProfileConfig *>(response.get())->chatWebConfigs();
        // Of the three chat webs sent, "bad" falls out for its port and "nourls" for its missing
        // addresses, which leaves "1".
        QCOMPARE(list.size(), 1);
        const ChatWebConfig config = list.first();
        QCOMPARE(config, ChatWebConfig("1", 1, 2, NetworkProfileUrlConfig("c.test", 80, "", "", false), NetworkProfileUrlConfig("j.test", 8080, "", "", false), NetworkProfileUrlConfig("c.test", 443, "chat.test", "/p", true), NetworkProfileUrlConfig("j.test", 443, "", "", true)));
        QVERIFY(response->toString().startsWith(
            "NetworkProfileConfig[__super=DispatchResponse[m_type=TypeNetworkProfileConfig, m_isNull=false, "
            "m_accountName=acct, m_serialVersionId=3, m_timeToLiveSec=900], m_chatWebConfigs={ChatWebConfig[m_chatWebId=1"));
        // The clone is owned separately from the original, yet has to carry the same chat web
        // list, so the fields of the derived class must be copied too.
        std::unique_ptr<DispatchResponse> copy(response->clone());
        QCOMPARE(static_cast<NetworkProfileConfig *>(copy.get())->chatWebConfigs(), list);
    }

    // The control characters are written as character references because an XML parser turns a
    // literal line break in an attribute value into a space. As references they reach the factory
    // as real CR, LF or tab characters. The tab row shows that the check covers more than line
    // breaks.
    void hostHeaderWithALineBreakMakesTheEntryInvalid_data()
    {
        QTest::addColumn<QString>("hostHeader");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("host") << "chat.test" << true;
        QTest::newRow("host and port") << "chat.test:8443" << true;
        QTest::newRow("cr lf") << "chat.test&#13;&#10;X-Injected: 1" << false;
        QTest::newRow("lf") << "chat.test&#10;X-Injected: 1" << false;
        QTest::newRow("cr") << "chat.test&#13;" << false;
        QTest::newRow("tab") << "chat.test&#9;" << false;
    }

    // The host header goes into each request as a header line of its own: a
    // value holding a line break would add header lines of the server's
    // choosing, so its chat web is dropped as invalid.
    void hostHeaderWithALineBreakMakesTheEntryInvalid()
    {
        using namespace tst_dispatch_response_cpp;
        QFETCH(QString, hostHeader);
        QFETCH(bool, accepted);
        const QString urls = "<urls><http-cmd address='c.test'/><http-js address='j.test'/>"
                             "<https-cmd address='c.test' host-header='"
            + hostHeader + "'/>"
                           "<https-js address='j.test'/></urls>";
        // The message is registered for rejected rows alone: on an accepted row it would not
        // arrive, and QTest would fail the row for that.
        if (!accepted)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Invalid \"host-header\": "));
        // The valid chat web "2" keeps the document acceptable when "h" is dropped. With "h"
        // alone, a rejected header would leave no valid chat web, and the factory would return
        // null as in rejectedDocuments.
        std::unique_ptr<DispatchResponse> response(
            DispatchResponseFactory::createDispatchResponse(profile(1, 60, chatWeb("h", urls) + chatWeb("2")), "acct"));
        QVERIFY(response);
        const ChatWebConfigList list = static_cast<NetworkProfileConfig *>(response.get())->chatWebConfigs();
        QCOMPARE(list.size(), accepted ? 2 : 1);
        QCOMPARE(list.first().chatWebId(), QString(accepted ? "h" : "2"));
        // 0x20 is the space, the first character after the control range, so CR, LF and tab would
        // all fail this check.
        for (const ChatWebConfig &config : list) {
            for (const QChar c : config.httpsCmdUrlConfig().hostHeader())
                QVERIFY(c.unicode() >= 0x20);
        }
    }

    // Rows pair a document that must yield no response with a pattern for the logged reason. An
    // empty pattern means that no message is registered for the row. The backslashes escape
    // brackets that belong to the message text and not to the regular expression.
    void rejectedDocuments_data()
    {
        using namespace tst_dispatch_response_cpp;
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("message");
        QTest::newRow("no known root text") << "<other/>"
                                            << "";
        QTest::newRow("not xml") << "<network-profile"
                                 << "^Cannot parse as xml config: \\[pre\\]";
        QTest::newRow("unexpected root") << "<root><network-profile/></root>"
                                         << "^Unexpected XmlConfig:";
        QTest::newRow("no serial") << "<not-modified time-to-live-sec='60'/>"
                                   << "^Cannot extract value of the \"serial-version-id\" attribute.";
        QTest::newRow("ttl no integer") << "<not-modified serial-version-id='1' time-to-live-sec='x'/>"
                                        << "^Cannot extract value of the \"time-to-live-sec\" attribute.";
        QTest::newRow("no chat web") << profile(1, 60, "")
                                     << "^No <chat-web... XML node\\(s\\) present in <network-profile... config/";
        // Here a chat web is present but unusable, which is reported differently from the row
        // above, where the profile holds none.
        QTest::newRow("only chat web without urls")
            << profile(1, 60, chatWeb("1", ""))
            << "^No valid <chat-web... XML node\\(s\\) present in <network-profile... config.";
        QTest::newRow("no explanation")
            << "<server-unavailable-error serial-version-id='1' time-to-live-sec='60'/>"
            << "^The \"explanation\" child not found.";
        QTest::newRow("chat web without metric")
            << profile(1, 60, "<chat-web id='1' lbf='1'>" + kUrls + "</chat-web>") << "^Attribute \"metric\" not found.";
    }

    void rejectedDocuments()
    {
        QFETCH(QString, xml);
        QFETCH(QString, message);
        if (!message.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(message));
        QVERIFY(!DispatchResponseFactory::createDispatchResponse(xml, "acct"));
    }

    // The explanation is decoded twice, once by the XML parser and once more afterwards. For
    // example, "&amp;lt;b&amp;gt;" leaves the parser as "&lt;b&gt;" and ends as "<b>". The time to
    // live of 2 is below the lower limit and is raised to 5.
    void serverUnavailableDecodesTheExplanation()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Value of \"time-to-live-sec\" too low: 2"));
        // After XML parsing the text still holds "&#233;" and "&amp;".
        std::unique_ptr<DispatchResponse> response(DispatchResponseFactory::createDispatchResponse(
            "<server-unavailable-error serial-version-id='4' time-to-live-sec='2'>"
            "<explanation>Caf&amp;#233; &amp;amp; &amp;lt;b&amp;gt;</explanation></server-unavailable-error>",
            "acct"));
        QVERIFY(response);
        auto *config = static_cast<ServerUnavailableErrorConfig *>(response.get());
        QCOMPARE(config->explanation(), QString("Café & <b>"));
        // A missing more-info-url is no error: the field stays empty, whereas a missing
        // explanation rejects the document.
        QCOMPARE(config->moreInfoUrl(), QString());
        QCOMPARE(config->timeToLiveSec(), 5);
    }

    // The serial decides first: 8 replaces 7, and 6 does not. With equal serials the stored
    // response stays, except that a profile replaces a server-unavailable error. The reverse is
    // refused, so an error with the same serial cannot displace a profile.
    void acceptanceRule_data()
    {
        using namespace tst_dispatch_response_cpp;
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("newer") << profile(7, 60, chatWeb("1")) << profile(8, 60, chatWeb("2")) << true;
        QTest::newRow("older") << profile(7, 60, chatWeb("1")) << profile(6, 60, chatWeb("2")) << false;
        QTest::newRow("same id and type") << profile(7, 60, chatWeb("1")) << profile(7, 60, chatWeb("2")) << false;
        QTest::newRow("not modified same id") << profile(7, 60, chatWeb("1")) << notModified(7) << false;
        QTest::newRow("profile replaces unavailable") << unavailable(7) << profile(7, 60, chatWeb("1")) << true;
        QTest::newRow("unavailable keeps profile") << profile(7, 60, chatWeb("1")) << unavailable(7) << false;
    }

    // Checks the rule twice, as the depot's answer to a direct question and as the effect of
    // delivering the document. The question has to come before the delivery, which may change the
    // stored response. Responses are compared by their text form because the depot parses its own
    // objects.
    void acceptanceRule()
    {
        QFETCH(QString, stored);
        QFETCH(QString, candidate);
        QFETCH(bool, accepted);
        DispatchResponseDepot depot(nullptr);
        depot.onDispatchResponseXml(stored, "acct");
        std::unique_ptr<DispatchResponse> response(DispatchResponseFactory::createDispatchResponse(candidate, "acct"));
        QVERIFY(response);
        QCOMPARE(depot.isDispatchResponseUpdateRequired(response.get()), accepted);
        const std::unique_ptr<DispatchResponse> storedResponse(DispatchResponseFactory::createDispatchResponse(stored, "acct"));
        depot.onDispatchResponseXml(candidate, "acct");
        QCOMPARE(depot.dispatchResponse()->toString(), (accepted ? response : storedResponse)->toString());
    }

    // Follows the collection delay as answers arrive. The first starts a wait of more than 4000
    // ms, the third restarts it with 2000 ms, and the fifth brings it to 0. The limits leave room
    // for the time the test itself takes. The repeated answers are identical, which shows that
    // answers count even when they do not replace the stored response.
    void collectionDelays()
    {
        using namespace tst_dispatch_response_cpp;
        DispatchResponseDepot depot(nullptr);
        QSignalSpy updated(&depot, &DispatchResponseDepot::dispatchResponseUpdated);
        QSignalSpy profiles(&depot, &DispatchResponseDepot::networkProfileConfigUpdated);
        const QString answer = profile(1, 60, chatWeb("1"));

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^DispatchResponseFactory::createDispatchResponse"));
        depot.onDispatchResponseXml("garbage", "acct"); // not counted
        // A document that cannot be parsed starts no timer, so a bad first answer does not open
        // the collection period.
        QCOMPARE(flushDelay(depot), -1);
        depot.onDispatchResponseXml(answer, "acct");
        QVERIFY(flushDelay(depot) > 4000);
        depot.onDispatchResponseXml(answer, "acct");
        QVERIFY(flushDelay(depot) > 2000);
        depot.onDispatchResponseXml(answer, "acct");
        QVERIFY(flushDelay(depot) <= 2100 && flushDelay(depot) > 1000); // restarted with 2000 ms
        depot.onDispatchResponseXml(answer, "acct");
        depot.onDispatchResponseXml(answer, "acct");
        // Even with no delay left, the announcement waits for the event loop. That is why no
        // signal has been seen on the next line, and why QTRY_COMPARE, which runs the loop, then
        // sees exactly one.
        QCOMPARE(flushDelay(depot), 0);
        QCOMPARE(updated.size(), 0);
        QTRY_COMPARE(updated.size(), 1);
        QCOMPARE(profiles.size(), 1);
        // The signal passes the depot's own object and not a copy, so the two addresses have to be
        // equal.
        QCOMPARE(static_cast<const DispatchResponse *>(profiles.at(0).at(0).value<const NetworkProfileConfig *>()),
                 depot.dispatchResponse());

        // Counting starts again after the announcement.
        depot.onDispatchResponseXml(answer, "acct");
        QVERIFY(flushDelay(depot) > 4000);
    }

    // Calls flush() directly in three states. An empty depot logs an error and announces nothing.
    // A stored not-modified response logs an error but still emits the general signal. A
    // server-unavailable response emits both the general signal and its own.
    void flushAnnouncesTheStoredResponse()
    {
        using namespace tst_dispatch_response_cpp;
        DispatchResponseDepot depot(nullptr);
        QSignalSpy updated(&depot, &DispatchResponseDepot::dispatchResponseUpdated);
        QSignalSpy unavailableSpy(&depot, &DispatchResponseDepot::serverUnavailableError);
        QTest::ignoreMessage(QtCriticalMsg, "m_dispatchResponse == nullptr");
        depot.flush();
        QCOMPARE(updated.size(), 0);

        depot.onDispatchResponseXml(notModified(7), "acct");
        QTest::ignoreMessage(QtCriticalMsg, "Must never enter here");
        depot.flush();
        QCOMPARE(updated.size(), 1);

        // Serial 8 is newer than the stored 7, so this response is accepted and becomes the one
        // that the next flush announces.
        depot.onDispatchResponseXml(unavailable(8), "acct");
        depot.flush();
        QCOMPARE(updated.size(), 2);
        QCOMPARE(unavailableSpy.size(), 1);
    }
};

OC_TEST_GUILESS_MAIN(tst_DispatchResponse)
#include "tst_DispatchResponse.moc"
