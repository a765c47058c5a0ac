/*
 * Checks two small value types of the view context. For the view index it covers the order of the
 * names, the shared list and the answer for a number outside it; for the text message edit it
 * covers null, equality and the two ids.
 */
#include "view_context/CurrentTextMessageEdit.h"
#include "view_context/CurrentViewIndex.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QTest>

class TestViewStateValues : public QObject
{
    Q_OBJECT

private slots:
    void viewIndexNames()
    {
        QStringList names;
        for (const CurrentViewIndex& index : CurrentViewIndex::values())
            names << index.name();
        QCOMPARE(names, QStringList({"Chats", "Team", "Visitors", "Location", "Events"}));
        QCOMPARE(CurrentViewIndex::values().first(), CurrentViewIndex(0));
        // Comparing addresses shows that repeated calls hand out the same list object, not equal
        // copies.
        QCOMPARE(&CurrentViewIndex::values(), &CurrentViewIndex::values());

        // The capture has to exist before name() runs, because the critical message is logged
        // during that call. With five indexes starting at 0, the value 7 has no name and comes
        // back as its digits.
        MessageCapture capture;
        QCOMPARE(CurrentViewIndex(7).name(), QString("7"));
        QVERIFY(capture.contains(QtCriticalMsg, "Unexpected m_value: 7"));
    }

    void textMessageEditEquality()
    {
        QVERIFY(CurrentTextMessageEdit().isNull());
        // Zero ids still make a real edit: null is a state of its own and is not inferred from 0.
        QVERIFY(CurrentTextMessageEdit(0, 0) != CurrentTextMessageEdit());
        QVERIFY(!CurrentTextMessageEdit(0, 0).isNull());
        QCOMPARE(CurrentTextMessageEdit(3, 4), CurrentTextMessageEdit(3, 4));
        QVERIFY(CurrentTextMessageEdit(3, 4) != CurrentTextMessageEdit(3, 5));
        QCOMPARE(CurrentTextMessageEdit(3, 4).roomId(), 3);
        QCOMPARE(CurrentTextMessageEdit(3, 4).textMessageId(), 4);
    }
};

OC_TEST_GUILESS_MAIN(TestViewStateValues)
#include "tst_ViewStateValues.moc"
