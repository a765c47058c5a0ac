/*
 * Checks the names of the model event types, the text each kind of event prints and the data some
 * events carry. The type tests build a ModelEventType straight from a number, while the payload
 * test goes from a constructed event to its type and getters. No model is needed, since events are
 * plain values that can be created on their own.
 */
#include "model_core/model_events/ModelEvents.h"

#include "OcTest.h"
#include <QTest>

class tst_ModelEvents : public QObject
{
    Q_OBJECT

private slots:
    void typeNames_data();
    void typeNames();
    void unknownTypeIsNamedByItsNumber();
    void textForms();
    void payloads();
};

void tst_ModelEvents::typeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("first") << 0 << "OperatorPoolUpdatedModelEvent";
    // Numbers 20 and 21 must keep their names, although no test here creates an event of these
    // types.
    QTest::newRow("unbuilt 20") << 20 << "CurrentCoBrowserVisitorIdChangedModelEvent";
    QTest::newRow("unbuilt 21") << 21 << "CoBrowserStateChangedModelEvent";
    QTest::newRow("last") << 30 << "RoomTranslationSettingsChangedModelEvent";
}

void tst_ModelEvents::typeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(ModelEventType(type).name(), name);
}

void tst_ModelEvents::unknownTypeIsNamedByItsNumber()
{
    // 31 is one past the last named type and -1 one below the first. Both are logged and named by
    // the number itself, sign included.
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 31");
    QCOMPARE(ModelEventType(31).name(), QStringLiteral("31"));
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: -1");
    QCOMPARE(ModelEventType(-1).name(), QStringLiteral("-1"));
}

void tst_ModelEvents::textForms()
{
    // These two events print a fixed "[..]" in place of their data, so their text cannot tell two
    // events of the same type apart.
    QCOMPARE(RoomCreatedModelEvent(4).toString(), QStringLiteral("RoomCreatedModelEvent[..]"));
    QCOMPARE(RoomStatusChangedModelEvent(1, RoomStatus::Regular, RoomStatus::VisitorCalling).toString(),
             QStringLiteral("RoomStatusChangedModelEvent[..]"));
    QCOMPARE(VisitorPoolUpdatedModelEvent({}, {}, {}).toString(),
             QStringLiteral("VisitorPoolUpdatedModelEvent[m_createdVisitorIds[size=0], m_oldUpdatedVisitors[size=0], "
                            "m_deletedVisitors[size=0]]"));
    // Only the list sizes are printed, not the contents: ids 1 and 2 appear as size=2. Three
    // different sizes would reveal swapped lists.
    QCOMPARE(VisitorPoolUpdatedModelEvent({1, 2}, {}, {Visitor()}).toString(),
             QStringLiteral("VisitorPoolUpdatedModelEvent[m_createdVisitorIds[size=2], m_oldUpdatedVisitors[size=0], "
                            "m_deletedVisitors[size=1]]"));
    QCOMPARE(VisitorPoolClearedModelEvent().toString(), QStringLiteral("VisitorPoolClearedModelEvent[]"));
}

void tst_ModelEvents::payloads()
{
    const TextMessageCreatedModelEvent created(7, 3);
    QCOMPARE(created.type().value(), int(ModelEventType::TextMessageCreatedModelEvent));
    QCOMPARE(created.textMessageId(), qint64(7));
    QCOMPARE(created.roomId(), qint64(3));

    // The new value comes before the old one in the constructor. Talker is 1 and Monitor is 2, so
    // swapped arguments would show in the getters.
    const RoomRelationTypeChangedModelEvent joined(5, RoomRelationType::Talker, RoomRelationType::Monitor);
    QCOMPARE(joined.type().value(), 7);
    QCOMPARE(joined.newRelationType().value(), 1);
    QCOMPARE(joined.oldRelationType().value(), 2);

    const AppealToUserModelEvent appeal("title", "text");
    QCOMPARE(appeal.type().value(), 24);
    QCOMPARE(appeal.title(), QStringLiteral("title"));
    QCOMPARE(appeal.text(), QStringLiteral("text"));

    // Binding the temporary to a const reference keeps it alive until the end of the function, so
    // the cast below still refers to a living object. The type is compared first because
    // static_cast does no check of its own.
    const ModelEvent& base = DisplayEventListUpdatedModelEvent({4}, {1, 2});
    QCOMPARE(base.type().value(), 15);
    QCOMPARE(static_cast<const DisplayEventListUpdatedModelEvent&>(base).removedDisplayEventIds(),
             QList<qint64>({1, 2}));
}

OC_TEST_GUILESS_MAIN(tst_ModelEvents)
#include "tst_ModelEvents.moc"
