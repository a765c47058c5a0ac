/*
 * Feeds operator lists to the pool of a fresh model and checks what the pool then holds and
 * announces. A list passes through setOperators(), which the pool turns into additions, removals
 * and changes against what it held before. ModelEventRecorder collects the resulting model events
 * as text, and the display events are read from the model's list. Tests therefore fill the pool
 * first, drop the recorded events with take() and remember the display event count, so that what
 * follows belongs to the second update.
 */
#include "ModelEventRecorder.h"

#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "qtaux_core/internationalization/Tr.h"

#include "GrowthRatio.h"
#include "OcTest.h"
#include <QTest>

#include <memory>
#include <vector>

namespace tst_operator_pool_cpp {

// Owns the operators a test hands to the pool, as the server event does.
class OperatorList
{
public:
    // The session id is the number plus 100, so operator 1 has session 101 and the two kinds of id
    // cannot be mixed up unnoticed. Returning the list allows chained calls.
    OperatorList& add(qint64 number, const QString& nickName, int presence, int roomCount = 0)
    {
        m_owned.push_back(std::make_unique<Operator>(number, number + 100, nickName.toLower(), nickName, "", "", "",
                                                     roomCount, OperatorPresenceStatus(presence)));
        m_list.append(m_owned.back().get());
        return *this;
    }
    const QList<Operator*>& list() const { return m_list; }

private:
    // The operators are held by pointer so that their addresses survive growth of the vector, as
    // m_list points at them. They die with this object, which is fine because the pool works with
    // its own copies.
    std::vector<std::unique_ptr<Operator>> m_owned;
    QList<Operator*> m_list;
};

} // namespace tst_operator_pool_cpp

class tst_OperatorPool : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void diffWithPresenceDisplayEvents_data();
    void diffWithPresenceDisplayEvents();
    void changedOperatorKeepsItsObject();
    void resetAnnouncesEveryOperatorAsDeleted();
    void operatorsAmongOthersDeletedInLinearTime();
    void presenceTextFollowsLanguage();
    void countsAndDump();
    void lookupsFollowChanges();

private:
    QStringList displayTexts(qsizetype from) const;

    Model* m_model = nullptr;
    // Belongs to the model, so it is not deleted in cleanup() and is valid from init() until the
    // model goes.
    OperatorPool* m_pool = nullptr;
    ModelEventRecorder* m_recorder = nullptr;
};

void tst_OperatorPool::init()
{
    m_model = new Model;
    m_pool = m_model->operatorPool();
    // Created anew for every test and data row, so no operators or events carry over.
    m_recorder = new ModelEventRecorder(m_model);
}

void tst_OperatorPool::cleanup()
{
    Tr::setLanguage(Tr::English);
    // Goes before the model it was created for. It may be null, since the timing test deletes it
    // early.
    delete m_recorder;
    delete m_model;
}

// Returns the texts of the display events from index from onwards; passing the count taken earlier
// skips those of the setup and gives an empty list if nothing was added. Every severity but Info
// is marked " (warn)", so an expected text without the mark also checks the severity.
QStringList tst_OperatorPool::displayTexts(qsizetype from) const
{
    QStringList texts;
    for (const DisplayEvent& event : m_model->displayEventList()->displayEvents().mid(from)) {
        texts << event.text() + (event.severity() == DisplayEventSeverity::Info ? "" : " (warn)");
    }
    return texts;
}

using Rows = QList<QList<int>>; // number, presence, room count

void tst_OperatorPool::diffWithPresenceDisplayEvents_data()
{
    QTest::addColumn<Rows>("next");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("displayed");
    QTest::addColumn<QList<qint64>>("order");

    // The pool holds 1 Ann Online, 2 Bob Away, 3 Cay Offline.
    QTest::newRow("same list") << Rows{{1, 1, 0}, {2, 3, 0}, {3, 2, 0}}
                               << "OperatorPoolUpdatedModelEvent(created= deleted= old=)" << QStringList()
                               << QList<qint64>{1, 2, 3};
    // The event for the pool is sent even if nothing changed, as the row above shows. A different
    // room count lists the operator under old but shows no text to the user.
    QTest::newRow("room count only") << Rows{{1, 1, 5}, {2, 3, 0}, {3, 2, 0}}
                                     << "OperatorPoolUpdatedModelEvent(created= deleted= old=1)" << QStringList()
                                     << QList<qint64>{1, 2, 3};
    QTest::newRow("online to away") << Rows{{1, 3, 0}, {2, 3, 0}, {3, 2, 0}}
                                    << "OperatorPoolUpdatedModelEvent(created= deleted= old=1)"
                                    << QStringList{"Operator Ann is now Away"} << QList<qint64>{1, 2, 3};
    // Leaving counts as going offline: Bob was Away and is announced, while Cay was Offline
    // already and leaves without a text.
    QTest::newRow("away and offline leave") << Rows{{1, 1, 0}}
                                            << "OperatorPoolUpdatedModelEvent(created= deleted=2,3 old=)"
                                            << QStringList{"Operator Bob is now Offline"} << QList<qint64>{1};
    // Operators already in the pool keep their places and the new one goes to the end, although
    // the list names it first. A newcomer gets no presence text, even when Online.
    QTest::newRow("new one appended") << Rows{{4, 1, 0}, {1, 1, 0}, {2, 3, 0}, {3, 2, 0}}
                                      << "OperatorPoolUpdatedModelEvent(created=4 deleted= old=)" << QStringList()
                                      << QList<qint64>{1, 2, 3, 4};
}

void tst_OperatorPool::diffWithPresenceDisplayEvents()
{
    using namespace tst_operator_pool_cpp;
    QFETCH(Rows, next);
    QFETCH(QString, event);
    QFETCH(QStringList, displayed);
    QFETCH(QList<qint64>, order);

    OperatorList initial;
    initial.add(1, "Ann", 1).add(2, "Bob", 3).add(3, "Cay", 2);
    m_pool->setOperators(initial.list());
    // Drops the events of the initial filling, so the later take() returns those of the tested
    // update.
    m_recorder->take();
    const qsizetype displayCount = m_model->displayEventList()->displayEvents().size();

    // Indexed by operator number. The empty first entry makes operator 1 land on "Ann".
    const QStringList names{"", "Ann", "Bob", "Cay", "Dan"};
    OperatorList list;
    for (const QList<int>& row : next) {
        list.add(row[0], names[row[0]], row[1], row[2]);
    }
    m_pool->setOperators(list.list());

    // Each presence text comes with one event of the display list, and all of them precede the
    // event of the pool. With no texts the list starts empty and holds just the pool's event.
    QStringList expectedEvents(displayed.size(), "DisplayEventListUpdatedModelEvent(added=1 removed=0)");
    expectedEvents << event;
    QCOMPARE(m_recorder->take(), expectedEvents);
    QCOMPARE(displayTexts(displayCount), displayed);
    QList<qint64> numbers;
    for (const Operator* op : m_pool->operators()) {
        numbers << op->operatorNumber();
    }
    QCOMPARE(numbers, order);
}

void tst_OperatorPool::changedOperatorKeepsItsObject()
{
    using namespace tst_operator_pool_cpp;
    OperatorList first;
    first.add(1, "Ann", 1);
    m_pool->setOperators(first.list());
    Operator* ann = m_pool->operatorByOperatorNumber(1);
    // The pool copies what it is given; the caller's object never becomes part of it.
    QVERIFY(ann != first.list().first());

    OperatorList second;
    second.add(1, "Ann", 3, 2);
    m_pool->setOperators(second.list());
    // A change is written into the existing object, so a pointer taken before the update stays
    // valid and shows the new room count.
    QCOMPARE(m_pool->operatorByOperatorNumber(1), ann);
    QCOMPARE(ann->roomCount(), 2);
    QCOMPARE(m_pool->operatorByOperatorSessionId(101), ann);
    // 1 is an operator number and not a session id, so this lookup must find nothing.
    QVERIFY(!m_pool->operatorByOperatorSessionId(1));

    m_recorder->take();
    // The argument is the pool's own list. The update must neither delete nor duplicate the
    // operators it is reading, and it still sends its event, with nothing in it.
    m_pool->setOperators(m_pool->operators());
    QCOMPARE(m_pool->operators(), QList<Operator*>({ann}));
    QCOMPARE(m_recorder->take(), QStringList({"OperatorPoolUpdatedModelEvent(created= deleted= old=)"}));
}

void tst_OperatorPool::resetAnnouncesEveryOperatorAsDeleted()
{
    using namespace tst_operator_pool_cpp;
    m_pool->reset();
    QCOMPARE(m_recorder->take(), QStringList({"OperatorPoolUpdatedModelEvent(created= deleted= old=)"}));

    OperatorList list;
    list.add(1, "Ann", 1).add(2, "Bob", 1);
    m_pool->setOperators(list.list());
    const qsizetype displayCount = m_model->displayEventList()->displayEvents().size();
    m_recorder->take();
    m_pool->reset();
    // The event of the pool is the last one, after those for the two presence texts.
    QCOMPARE(m_recorder->take().last(), QStringLiteral("OperatorPoolUpdatedModelEvent(created= deleted=1,2 old=)"));
    // Both operators were Online, so a reset announces them as Offline just like operators missing
    // from a new list.
    QCOMPARE(displayTexts(displayCount),
             QStringList({"Operator Ann is now Offline", "Operator Bob is now Offline"}));
    QVERIFY(m_pool->operators().isEmpty());
}

// Every other one of 8 000 and of 64 000 operators leaves: each one was
// looked for in the list and the rest moved up.
void tst_OperatorPool::operatorsAmongOthersDeletedInLinearTime()
{
    using namespace tst_operator_pool_cpp;
    // An operator that is Offline already leaves without a presence text, so the measured work is
    // that of the pool.
    constexpr int kOffline = 2;
    OperatorList all[2];
    OperatorList even[2];
    // Index 0 holds the 8 000 operators, index 1 the 64 000. Both lists are built before the
    // measurement, so creating them is not timed.
    for (int size : {0, 1}) {
        for (int number = 0; number < (size == 0 ? 8000 : 64000); ++number) {
            all[size].add(number, "Ann", kOffline);
            if (number % 2 == 0)
                even[size].add(number, "Ann", kOffline);
        }
    }
    // The announcements' texts are no part of the pool's work.
    delete m_recorder;
    m_recorder = nullptr;
    const auto replace = [&](int size) {
        m_pool->setOperators(all[size].list());
        m_pool->setOperators(even[size].list());
    };
    // Checks the result once before anything is timed: the even numbers from 0 to 63998 remain,
    // which makes 32 000, in their old order.
    replace(1);
    QCOMPARE(m_pool->operators().size(), 32000);
    QCOMPARE(m_pool->operators().at(1)->operatorNumber(), 2);
    QCOMPARE(m_pool->operators().last()->operatorNumber(), 63998);
    QCOMPARE(m_pool->operatorByOperatorNumber(63999), nullptr);
    m_pool->reset();
    // With eight times the input, linear work takes about eight times as long, while a search of
    // the whole list per operator would take about 64 times. The reset makes each run start with
    // an empty pool.
    const double ratio = growth_ratio::overEightfoldInput([&](int factor) {
        replace(factor == 1 ? 0 : 1);
        m_pool->reset();
    });
    QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
}

void tst_OperatorPool::presenceTextFollowsLanguage()
{
    using namespace tst_operator_pool_cpp;
    OperatorList first;
    first.add(1, "Ann", 1);
    m_pool->setOperators(first.list());
    const qsizetype displayCount = m_model->displayEventList()->displayEvents().size();
    // The language changes between the two updates: the text must be made in the language current
    // when the change is announced.
    Tr::setLanguage(Tr::German);
    OperatorList second;
    second.add(1, "Ann", 3);
    m_pool->setOperators(second.list());
    QCOMPARE(displayTexts(displayCount), QStringList({"Mitarbeiterstatus Ann: Abwesend"}));
}

void tst_OperatorPool::countsAndDump()
{
    using namespace tst_operator_pool_cpp;
    OperatorList list;
    list.add(1, "Ann", 1).add(2, "Bob", 3).add(3, "Cay", 1);
    m_pool->setOperators(list.list());
    // Ann and Cay are Online and Bob is Away, so Offline counts none. A status nobody has gives 0.
    QCOMPARE(m_pool->operatorCountByPresenceStatus(OperatorPresenceStatus::Online), 2);
    QCOMPARE(m_pool->operatorCountByPresenceStatus(OperatorPresenceStatus::Offline), 0);
    QVERIFY(m_pool->containsOperator(2));
    QVERIFY(!m_pool->containsOperator(4));

    OperatorList one;
    one.add(1, "Ann", 1);
    m_pool->setOperators(one.list());
    // With a single operator the dump holds no separator. It also compares the pool's copy with
    // the original, as far as toString() shows their fields.
    QCOMPARE(m_pool->toString(), "OperatorPool[" + one.list().first()->toString() + "]");
}

void tst_OperatorPool::lookupsFollowChanges()
{
    // Operators 1 and 2 share a session id: the lookup finds the first in
    // pool order, and the other once the first has gone.
    Operator one(1, 500, "one", "One", "", "", "", 0, OperatorPresenceStatus::Online);
    Operator two(2, 500, "two", "Two", "", "", "", 0, OperatorPresenceStatus::Online);
    Operator three(3, 600, "three", "Three", "", "", "", 0, OperatorPresenceStatus::Online);
    m_pool->setOperators({&one, &two, &three});
    QCOMPARE(m_pool->operatorByOperatorSessionId(500)->operatorNumber(), qint64(1));
    QCOMPARE(m_pool->operatorByOperatorNumber(3)->nickName(), QStringLiteral("Three"));

    // Receivers of the display events in the middle of an update find the
    // pool as it is at that moment: operator 1 is announced as gone while
    // still pooled, and removed before operator 3's change is announced.
    QList<qint64> foundDuringUpdate;
    // Connected after the first filling, so just the second update is observed. The lookup runs
    // inside the signal, while setOperators() is still at work.
    connect(m_model, &Model::modelEvent, this, [&](const ModelEvent& event) {
        if (event.type() == ModelEventType::DisplayEventListUpdatedModelEvent) {
            foundDuringUpdate << m_pool->operatorByOperatorSessionId(500)->operatorNumber();
        }
    });
    Operator threeAway(3, 700, "three", "Three", "", "", "", 0, OperatorPresenceStatus::Away);
    // Two presence texts arise: operator 1 going Offline, then operator 3 becoming Away. Session
    // 500 leads to operator 1 during the first and to operator 2 during the second.
    m_pool->setOperators({&two, &threeAway});
    QCOMPARE(foundDuringUpdate, QList<qint64>({1, 2}));
    QCOMPARE(m_pool->operatorByOperatorSessionId(500)->operatorNumber(), qint64(2));
    // Operator 3 changed its session from 600 to 700. The old id must stop working and the new one
    // must lead to the same object as the lookup by number.
    QVERIFY(!m_pool->operatorByOperatorSessionId(600));
    QCOMPARE(m_pool->operatorByOperatorSessionId(700), m_pool->operatorByOperatorNumber(3));
    QVERIFY(!m_pool->operatorByOperatorNumber(1));
    QVERIFY(!m_pool->containsOperator(1));
}

OC_TEST_GUILESS_MAIN(tst_OperatorPool)
#include "tst_OperatorPool.moc"
