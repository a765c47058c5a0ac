/*
 * Checks the chat web configuration records and their list as plain values, with no server
 * involved. Two helpers build the records: recordChatWeb() fixes the addresses of four URL configs
 * made by url() and lets a test vary the id, two numbers and one host header, so that two records
 * can differ in just the part under test. The tests cover null records, text forms, comparison,
 * lookup by id and removal by ids.
 */
#include "network_profile/ChatWebConfigList.h"

#include "OcTest.h"
#include <QTest>

using network_profile_impl::ChatWebConfigList;

namespace tst_network_profile_records_cpp {

NetworkProfileUrlConfig url(const QString &address, bool ssl, const QString &hostHeader = QString())
{
    return NetworkProfileUrlConfig(address, ssl ? 443 : 80, hostHeader, QString(), ssl);
}

// The host header reaches the first URL config only. The last two configs are the SSL ones, so
// url() gives them port 443 and the others port 80.
ChatWebConfig recordChatWeb(const QString &id, int metric = 1, int lbf = 1, const QString &hostHeader = QString())
{
    return ChatWebConfig(id, metric, lbf, url("a", false, hostHeader), url("b", false), url("c", true),
                         url("d", true));
}

} // namespace tst_network_profile_records_cpp

class tst_NetworkProfileRecords : public QObject
{
    Q_OBJECT
private slots:
    void nullValues()
    {
        using namespace tst_network_profile_records_cpp;
        const ChatWebConfig config;
        QVERIFY(config.isNull());
        QVERIFY(config.httpsJsUrlConfig().isNull());
        QCOMPARE(config.httpsJsUrlConfig().port(), 0);
        QVERIFY(!recordChatWeb("1").isNull());
        QVERIFY(!recordChatWeb("1").httpCmdUrlConfig().isNull());
    }

    void textForms()
    {
        using namespace tst_network_profile_records_cpp;
        QCOMPARE(ChatWebConfig().toString(), QString("ChatWebConfig[Null]"));
        QCOMPARE(NetworkProfileUrlConfig().toString(), QString("NetworkProfileUrlConfig[Null]"));
        QCOMPARE(url("a", true).toString(), QString("NetworkProfileUrlConfig[m_address=a, m_port=443, "
                                                    "m_hostHeader=, m_pathPrefix=, m_isSslSecured=true]"));
        QVERIFY(recordChatWeb("7", 2, 3).toString().startsWith(
            "ChatWebConfig[m_chatWebId=7, m_metric=2, m_lbf=3, m_httpCmdUrlConfig=NetworkProfileUrlConfig[m_address=a, "));
    }

    void equalityComparesEveryField()
    {
        using namespace tst_network_profile_records_cpp;
        QCOMPARE(recordChatWeb("1"), recordChatWeb("1"));
        // These two records differ only inside a nested URL config, so the comparison has to reach
        // into it.
        QVERIFY(recordChatWeb("1", 1, 1, "h1") != recordChatWeb("1", 1, 1, "h2"));
        QVERIFY(recordChatWeb("1", 1, 1) != recordChatWeb("1", 1, 2));
        QVERIFY(recordChatWeb("1") != ChatWebConfig());
    }

    void findByChatWebId()
    {
        using namespace tst_network_profile_records_cpp;
        // Id "2" is there twice, with metrics 2 and 3. The lookup has to return the earlier entry,
        // hence metric 2 below.
        const ChatWebConfigList list{recordChatWeb("1", 1), recordChatWeb("2", 2), recordChatWeb("2", 3)};
        QCOMPARE(list.findByChatWebId("2").metric(), 2);
        QVERIFY(list.findByChatWebId("9").isNull());
        QVERIFY(list.findByChatWebId("").isNull());
    }

    void removeByChatWebIds()
    {
        using namespace tst_network_profile_records_cpp;
        // Both entries with id "2" have to go and the rest keep their order, while an empty id
        // list or the unknown id "7" changes nothing.
        const ChatWebConfigList original{recordChatWeb("1"), recordChatWeb("2"), recordChatWeb("3"), recordChatWeb("2")};
        ChatWebConfigList list = original;
        list.removeByChatWebIds({});
        QCOMPARE(list, original);
        list.removeByChatWebIds({"7"});
        QCOMPARE(list, original);
        list.removeByChatWebIds({"2", "7"});
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(list, (ChatWebConfigList{recordChatWeb("1"), recordChatWeb("3")}));
    }
};

OC_TEST_GUILESS_MAIN(tst_NetworkProfileRecords)
#include "tst_NetworkProfileRecords.moc"
