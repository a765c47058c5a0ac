/*
 * The rows fix how a byte count is shortened to a number and a unit. Up to three digits are shown,
 * further places are cut off and not rounded, and a negative size is logged and shown as zero.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/misc/DataSizeFormatter.h"

class TestDataSizeFormatter : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0B";
        QTest::newRow("999") << qint64(999) << "999B";
        // The unit changes at 1000, not at 1024, which avoids a fourth digit: 1000 / 1024 = 0.976,
        // cut to 0.97.
        QTest::newRow("1000") << qint64(1000) << "0.97KB";
        QTest::newRow("1023") << qint64(1023) << "0.99KB";
        QTest::newRow("1024") << qint64(1024) << "1.00KB";
        QTest::newRow("1536") << qint64(1536) << "1.50KB";
        QTest::newRow("one decimal, leading zero fraction") << qint64(10 * 1024 + 60) << "10.0KB";
        QTest::newRow("10240") << qint64(10240) << "10.0KB";
        QTest::newRow("99.9KB") << qint64(99 * 1024 + 1023) << "99.9KB";
        QTest::newRow("102400") << qint64(102400) << "100KB";
        QTest::newRow("1048576") << qint64(1048576) << "1.00MB";
        QTest::newRow("lower places ignored") << qint64(1048576 + 1023) << "1.00MB";
        QTest::newRow("1000MB") << qint64(1000) * 1048576 << "0.97GB";
        // The maximum is one byte short of 8EB, so rounding would give 8.00.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "7.99EB";
    }

    void format()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(DataSizeFormatter::format(size), text);
    }

    void negativeIsLoggedAndZero()
    {
        // The test also fails if this message does not come.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid dataSize: -5");
        QCOMPARE(DataSizeFormatter::format(-5), QString("0B"));
    }
};

OC_TEST_GUILESS_MAIN(TestDataSizeFormatter)
#include "tst_DataSizeFormatter.moc"
