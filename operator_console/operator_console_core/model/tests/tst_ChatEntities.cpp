/*
 * Checks the small value classes of the chat model and their lists: display events, canned
 * responses, text messages, talkers, operators, billing messages and blocked addresses. The tests
 * share no fixture; they build objects from literals and compare getters, lookups and the exact
 * text of toString(). Lookups that find nothing are covered too, and so are default-constructed
 * objects, which mostly dump as a class name with "[Null]". The one state that outlives a test is
 * the counter behind the display event ids, which makes the order of the tests matter.
 */
#include "model_core/model_entities/AccessRestrictionsIpAddress.h"
#include "model_core/model_entities/BillingMessageList.h"
#include "model_core/model_entities/CannedResponse.h"
#include "model_core/model_entities/DisplayEvent.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "model_core/model_entities/TextMessageList.h"

#include "OcTest.h"
#include <QTest>

class tst_ChatEntities : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay the first slot: a display event with a text created by an earlier test would use
    // up number 1.
    void displayEventsAreNumberedFromOne();
    void cannedResponseTitleSplitting_data();
    void cannedResponseTitleSplitting();
    void textMessageListLookups();
    void textMessageDump();
    void talkerDumpsAndLookups();
    void operatorEqualityAndDump();
    void billingMessageLookups();
    void nullDumps();
};

// Runs first: the counter is process-wide and never reset.
void tst_ChatEntities::displayEventsAreNumberedFromOne()
{
    // A default-constructed event has id 0 and takes no number, as the next event still gets 1.
    QCOMPARE(DisplayEvent().displayEventId(), qint64(0));
    const DisplayEvent first("a", DisplayEventSeverity::Info);
    const DisplayEvent second("b", DisplayEventSeverity::Warn);
    const DisplayEvent third("c", DisplayEventSeverity::Info);
    QCOMPARE(first.displayEventId(), qint64(1));
    QCOMPARE(second.displayEventId(), qint64(2));
    QCOMPARE(third.displayEventId(), qint64(3));
    QVERIFY(!first.isNull());
    QVERIFY(first.createdUtcMillis() > 0);
    // The creation time is taken from the clock, so it is spliced into the expected text instead
    // of being written out.
    QCOMPARE(second.toString(), QStringLiteral("DisplayEvent[m_displayEventId=2, m_text=b, "
                                               "m_severity=DisplayEventSeverity[m_value=Warn], m_createdUtcMillis=")
                 + QString::number(second.createdUtcMillis()) + ']');
}

// Each row gives a combined title, the path and title expected from splitting it, and the form
// expected when the two are joined again.
void tst_ChatEntities::cannedResponseTitleSplitting_data()
{
    QTest::addColumn<QString>("combined");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("titleWithPath");

    QTest::newRow("path") << "[Sales/Europe]Greeting"
                          << "Sales/Europe"
                          << "Greeting"
                          << "[Sales/Europe]Greeting";
    // An empty path counts as no path, so the brackets do not come back in titleWithPath.
    QTest::newRow("empty path") << "[]Hello"
                                << ""
                                << "Hello"
                                << "Hello";
    // Without both brackets in place nothing is split, and the whole string is the title.
    QTest::newRow("no closing bracket") << "[Sales"
                                        << ""
                                        << "[Sales"
                                        << "[Sales";
    QTest::newRow("no opening bracket") << "Sales]Hello"
                                        << ""
                                        << "Sales]Hello"
                                        << "Sales]Hello";
    // The path ends at the first closing bracket, and later ones belong to the title: "[a]b]c"
    // splits into "a" and "b]c".
    QTest::newRow("second closing bracket") << "[a]b]c"
                                            << "a"
                                            << "b]c"
                                            << "[a]b]c";
    // An empty title is allowed, and the path is kept.
    QTest::newRow("empty title") << "[a]"
                                 << "a"
                                 << ""
                                 << "[a]";
    QTest::newRow("plain") << "Hello"
                           << ""
                           << "Hello"
                           << "Hello";
}

void tst_ChatEntities::cannedResponseTitleSplitting()
{
    QFETCH(QString, combined);
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QString, titleWithPath);
    const CannedResponse response("id1", CannedResponseOwnerType::Department, combined, "text");
    QCOMPARE(response.path(), path);
    QCOMPARE(response.title(), title);
    QCOMPARE(response.titleWithPath(), titleWithPath);
}

namespace tst_chat_entities_cpp {

// Builds a message in room 3 in which just the id, type and author vary; the author defaults to 0
// for messages where it does not matter.
TextMessage message(qint64 id, TextMessageType type, qint64 authorId = 0)
{
    return TextMessage(id, 3, authorId, 100, 200, 5, "nick", 300, "text", "", type, 0);
}

} // namespace tst_chat_entities_cpp

void tst_ChatEntities::textMessageListLookups()
{
    using namespace tst_chat_entities_cpp;
    TextMessageList list;
    QCOMPARE(list.indexOfTextMessageId(1), -1);
    // The ids are out of order and one is negative, so the lookups cannot lean on sorting and the
    // later sort has something to do.
    list << message(7, TextMessageType::Visitor, 11) << message(-2, TextMessageType::System)
         << message(5, TextMessageType::Visitor, 12);

    // An unknown id gives a null message with id 0 and type System. The type alone therefore does
    // not tell a miss from the real system message -2; isNull() does.
    const TextMessage missing = list.textMessageById(99);
    QVERIFY(missing.isNull());
    QCOMPARE(missing.textMessageId(), qint64(0));
    QCOMPARE(missing.messageType(), TextMessageType(TextMessageType::System));
    QCOMPARE(list.indexOfTextMessageId(5), 2);
    QCOMPARE(list.textMessageById(-2).messageType(), TextMessageType(TextMessageType::System));
    QVERIFY(list.textMessagesByType(TextMessageType::Operator).isEmpty());
    // Filtering keeps the order of the list, hence 7 before 5.
    QCOMPARE(list.textMessagesByType(TextMessageType::Visitor).textMessageIds(), QList<qint64>({7, 5}));
    QCOMPARE(list.textMessagesByAuthorId(12).textMessageIds(), QList<qint64>({5}));

    // Sorts in place by signed value: 7, -2, 5 becomes -2, 5, 7.
    list.sortByTextMessageId();
    QCOMPARE(list.textMessageIds(), QList<qint64>({-2, 5, 7}));
}

void tst_ChatEntities::textMessageDump()
{
    QCOMPARE(TextMessage().toString(), QStringLiteral("TextMessage[Null]"));
    // The numbers and texts differ from field to field, so two swapped constructor arguments would
    // show up in the dump.
    const TextMessage text(7, 3, 4, 100, 200, 5, "Anna", 300, "Hi", "Hallo", TextMessageType::Visitor, 2);
    QCOMPARE(text.toString(),
             QStringLiteral("TextMessage[m_textMessageId=7, m_roomId=3, m_messageAuthorId=4, m_createdUtcMillis=100, "
                            "m_editedUtcMillis=200, m_originatorSessionId=5, m_originatorNickName=Anna, "
                            "m_clientTimestamp=300, m_text=Hi, m_translatedText=Hallo, m_messageType.name()=visitor, "
                            "m_modCount=2]"));
}

void tst_ChatEntities::talkerDumpsAndLookups()
{
    RoomTalkerList talkers;
    QCOMPARE(talkers.toString(), QStringLiteral("RoomTalkerList{}"));
    // Session id 0 must not match in an empty list.
    QVERIFY(!talkers.hasTalker(0));

    TalkerDetails details;
    QCOMPARE(details.toString(), QStringLiteral("TalkerDetails[]"));
    details.add("IP Address:", "1.2.3.4");
    // A repeated label adds a second entry and does not replace the first, so details behave as an
    // ordered list of pairs, not as a map.
    details.add("IP Address:", "5.6.7.8");
    QCOMPARE(details.size(), 2);
    QCOMPARE(details.at(1).second, QStringLiteral("5.6.7.8"));

    talkers << RoomTalker(42, "Ann", details, true);
    QVERIFY(talkers.hasTalker(42));
    QVERIFY(talkers.talkerBySessionId(43).isNull());
    QCOMPARE(talkers.toString(), QStringLiteral("RoomTalkerList{RoomTalker[m_sessionId=42, m_nickName=Ann, "
                                                "m_talkerDetails=TalkerDetails[IP Address:=1.2.3.4, "
                                                "IP Address:=5.6.7.8], m_isOnline=true]}"));
}

void tst_ChatEntities::operatorEqualityAndDump()
{
    const Operator ann(1, 10, "ann", "Ann", "Ann A", "a@x", "Sales", 2, OperatorPresenceStatus::Online);
    // Differs from ann in the room count alone, 3 against 2, which shows that this count takes
    // part in the comparison.
    const Operator busier(1, 10, "ann", "Ann", "Ann A", "a@x", "Sales", 3, OperatorPresenceStatus::Online);
    QVERIFY(ann == Operator(ann));
    QVERIFY(ann != busier);
    QCOMPARE(ann.toString(), QStringLiteral("Operator[m_operatorNumber=1, m_operatorSessionId=10, m_login=ann, "
                                            "m_nickName=Ann, m_fullName=Ann A, m_email=a@x, m_departments=Sales, "
                                            "m_roomCount=2, m_presenceStatus=OperatorPresenceStatus[m_value=Online]]"));
}

void tst_ChatEntities::billingMessageLookups()
{
    BillingMessageList list;
    list << BillingMessage(BillingMessageType::Default, "pay");
    QVERIFY(list.contains(BillingMessageType::Default));
    QVERIFY(!list.contains(BillingMessageType::Custom));
    // Taken by reference on purpose, since its address is compared below.
    const BillingMessage& missing = list.messageByType(BillingMessageType::Custom);
    QCOMPARE(missing.type().value(), 0);
    QVERIFY(missing.text().isEmpty());
    // Two different missing types yield the very same object: a miss returns one shared empty
    // message, with type value 0 and no text.
    QCOMPARE(&list.messageByType(BillingMessageType(7)), &missing);
    QCOMPARE(list.messageByType(BillingMessageType::Default).text(), QStringLiteral("pay"));
}

void tst_ChatEntities::nullDumps()
{
    QCOMPARE(CannedResponse().toString(), QStringLiteral("CannedResponse[Null]"));
    QCOMPARE(CannedResponse().ownerType(), CannedResponseOwnerType(CannedResponseOwnerType::Company));
    // Owner type 1 dumps as Company, and the dump shows path and title after the split, not the
    // combined string.
    QCOMPARE(CannedResponse("7", 1, "[A]b", "t").toString(),
             QStringLiteral("CannedResponse[m_cannedResponseId=7, m_ownerType=CannedResponseOwnerType[m_value=Company], "
                            "m_path=A, m_title=b, m_text=t]"));
    QCOMPARE(RoomTalker().toString(), QStringLiteral("RoomTalker[Null]"));
    QCOMPARE(AccessRestrictionsIpAddress().toString(), QStringLiteral("AccessRestrictionsIpAddress[Null]"));
    QCOMPARE(AccessRestrictionsIpAddress("1.2.3.4", "spam").toString(),
             QStringLiteral("AccessRestrictionsIpAddress[m_ipAddress=1.2.3.4, m_description=spam]"));
    QCOMPARE(DisplayEvent().toString(), QStringLiteral("DisplayEvent[Null]"));
}

OC_TEST_GUILESS_MAIN(tst_ChatEntities)
#include "tst_ChatEntities.moc"
