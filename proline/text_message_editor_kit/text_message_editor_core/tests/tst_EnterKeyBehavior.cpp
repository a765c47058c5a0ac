/*
 * Checks that the numbers 0 to 6 survive fromInt and toInt with the right names and nothing
 * logged, and that other numbers are logged and give 0. A MessageCapture is created before fromInt
 * runs, so that the messages of that call are among those checked.
 */
#include "text_message_editor_core/EnterKeyBehavior.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QTest>

class TestEnterKeyBehavior : public QObject
{
    Q_OBJECT

private slots:
    void storedNumbersRoundTrip();
    void numbersOutsideTheRangeGiveTheDefault_data();
    void numbersOutsideTheRangeGiveTheDefault();
};

void TestEnterKeyBehavior::storedNumbersRoundTrip()
{
    // Listed in the order of the numbers, because the value is used as the index: names.at(4) is
    // the name expected of fromInt(4).
    const QStringList names = {
        QStringLiteral("SendByEnterNewLineByCtrlEnterOrShiftEnter"),
        QStringLiteral("SendByEnterNewLineByCtrlEnter"),
        QStringLiteral("SendByEnterNewLineByShiftEnter"),
        QStringLiteral("NewLineByEnterSendByCtrlEnterOrShiftEnter"),
        QStringLiteral("NewLineByEnterSendByCtrlEnter"),
        QStringLiteral("NewLineByEnterSendByShiftEnter"),
        QStringLiteral("NewLineByEnterSendBySendButton"),
    };
    MessageCapture capture;
    for (int value = 0; value <= 6; ++value) {
        const EnterKeyBehavior behavior = EnterKeyBehavior::fromInt(value);
        QCOMPARE(behavior.toInt(), value);
        QCOMPARE(behavior.name(), names.at(value));
    }
    QVERIFY(capture.messages().isEmpty());
    QCOMPARE(EnterKeyBehavior().toInt(), 0);
}

// Qt Test runs this first and then the test of the same name once per row. The rows 7 and -1 sit
// just outside the two bounds.
void TestEnterKeyBehavior::numbersOutsideTheRangeGiveTheDefault_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
    QTest::newRow("large") << 1000000;
}

void TestEnterKeyBehavior::numbersOutsideTheRangeGiveTheDefault()
{
    QFETCH(int, value);
    MessageCapture capture;
    QCOMPARE(EnterKeyBehavior::fromInt(value).toInt(), 0);
    // qCritical puts a space between streamed items, so 7 is logged as "Unexpected value: 7".
    QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("Unexpected value: %1").arg(value)));
}

OC_TEST_GUILESS_MAIN(TestEnterKeyBehavior)
#include "tst_EnterKeyBehavior.moc"
