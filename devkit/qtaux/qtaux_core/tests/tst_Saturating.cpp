/*
 * Checks integer arithmetic and conversions that stop at the end of the range instead of wrapping.
 * Each table row holds the operands and the expected results, and the slot of the same name runs
 * them through Saturating. The 64-bit rows matter most, since no wider standard type is at hand
 * there to hold an exact intermediate result.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/Saturating.h"

#include <limits>

class TestSaturating : public QObject
{
    Q_OBJECT

private:
    static constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();
    static constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
    static constexpr int kMax32 = std::numeric_limits<int>::max();
    static constexpr int kMin32 = std::numeric_limits<int>::min();

private slots:
    // The exact result where it fits, else the end of the range on its side.
    void arithmetic64_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("sum");
        QTest::addColumn<qint64>("difference");
        QTest::addColumn<qint64>("product");
        // The casts are needed because a row takes the type of each value as given, and a plain
        // int does not match a qint64 column.
        QTest::newRow("small") << qint64(7) << qint64(-3) << qint64(4) << qint64(10) << qint64(-21);
        QTest::newRow("max and 1") << kMax64 << qint64(1) << kMax64 << kMax64 - 1 << kMax64;
        QTest::newRow("min and 1") << kMin64 << qint64(1) << kMin64 + 1 << kMin64 << kMin64;
        // The product would be 2^63, one more than the largest qint64, so even a multiplication by
        // -1 has to be checked for overflow.
        QTest::newRow("min and -1") << kMin64 << qint64(-1) << kMin64 << kMin64 + 1 << kMax64;
        // Operands of opposite sign cannot overflow when added: max + min is exactly -1. Their
        // difference can, and it ends at max.
        QTest::newRow("max and min") << kMax64 << kMin64 << qint64(-1) << kMax64 << kMin64;
        QTest::newRow("min and max") << kMin64 << kMax64 << qint64(-1) << kMin64 << kMin64;
        QTest::newRow("max and max") << kMax64 << kMax64 << kMax64 << qint64(0) << kMax64;
        QTest::newRow("min and min") << kMin64 << kMin64 << kMin64 << qint64(0) << kMax64;
        // Subtraction cannot be done by adding the negated operand, since -min does not exist in
        // 64 bits. The result 2^63 is cut to max.
        QTest::newRow("0 and min") << qint64(0) << kMin64 << kMin64 << kMax64 << qint64(0);
    }

    void arithmetic64()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, sum);
        QFETCH(qint64, difference);
        QFETCH(qint64, product);
        QCOMPARE(Saturating::add(a, b), sum);
        QCOMPARE(Saturating::sub(a, b), difference);
        QCOMPARE(Saturating::mul(a, b), product);
    }

    void arithmetic32()
    {
        QCOMPARE(Saturating::add(kMax32, 1), kMax32);
        QCOMPARE(Saturating::sub(kMin32, 1), kMin32);
        // 40000000 * 60 is 2400000000, above the int limit of 2147483647.
        QCOMPARE(Saturating::mul(40000000, 60), kMax32);
        QCOMPARE(Saturating::mul(-40000000, 60), kMin32);
        QCOMPARE(Saturating::mul(15, 60), 900);
        QCOMPARE(Saturating::sub(0u, 1u), 0u);
        QCOMPARE(Saturating::add(std::numeric_limits<quint32>::max(), 1u), std::numeric_limits<quint32>::max());
    }

    void narrowed_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("fits") << qint64(-5) << -5;
        QTest::newRow("int max") << qint64(kMax32) << kMax32;
        // The cast comes before the addition, so the sum 2147483648 is formed in 64 bits and does
        // not overflow an int.
        QTest::newRow("just above") << qint64(kMax32) + 1 << kMax32;
        QTest::newRow("int min") << qint64(kMin32) << kMin32;
        QTest::newRow("just below") << qint64(kMin32) - 1 << kMin32;
        QTest::newRow("int64 max") << kMax64 << kMax32;
        QTest::newRow("int64 min") << kMin64 << kMin32;
    }

    void narrowed()
    {
        QFETCH(qint64, value);
        QFETCH(int, result);
        QCOMPARE(Saturating::narrowed<int>(value), result);
    }

    void narrowedUnsigned()
    {
        // Wrapping would give 65535 here, and 4464 for the 70000 in the next check.
        QCOMPARE(Saturating::narrowed<quint16>(-1), quint16(0));
        QCOMPARE(Saturating::narrowed<quint16>(70000), quint16(65535));
        // A source above the signed 64-bit range must not pass through qint64 on its way, where it
        // would turn into -1.
        QCOMPARE(Saturating::narrowed<int>(std::numeric_limits<quint64>::max()), kMax32);
    }

    void rounded_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<qint64>("asInt64");
        const double inf = std::numeric_limits<double>::infinity();
        // Halves go away from zero on both sides, so -2.5 in the next row gives -3 and not -2.
        QTest::newRow("half up") << 2.5 << 3 << qint64(3);
        QTest::newRow("half down") << -2.5 << -3 << qint64(-3);
        QTest::newRow("below half") << 2.49 << 2 << qint64(2);
        QTest::newRow("int max") << double(kMax32) << kMax32 << qint64(kMax32);
        QTest::newRow("above int") << 3e9 << kMax32 << qint64(3000000000);
        QTest::newRow("below int") << -3e9 << kMin32 << qint64(-3000000000);
        QTest::newRow("1e30") << 1e30 << kMax32 << kMax64;
        QTest::newRow("-3e38") << -3e38 << kMin32 << kMin64;
        // The largest qint64 has no exact double and rounds up to 2^63. A plain "greater than max"
        // test would therefore let this value through to a cast that is undefined.
        QTest::newRow("2^63") << 9223372036854775808.0 << kMax32 << kMax64;
        QTest::newRow("-2^63") << -9223372036854775808.0 << kMin32 << kMin64;
        QTest::newRow("inf") << inf << kMax32 << kMax64;
        QTest::newRow("-inf") << -inf << kMin32 << kMin64;
        // NaN fails every ordered comparison, so range checks alone do not catch it; the expected
        // result is 0.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0 << qint64(0);
    }

    void rounded()
    {
        QFETCH(double, value);
        QFETCH(int, asInt);
        QFETCH(qint64, asInt64);
        QCOMPARE(Saturating::rounded<int>(value), asInt);
        QCOMPARE(Saturating::rounded<qint64>(value), asInt64);
    }
};

OC_TEST_GUILESS_MAIN(TestSaturating)
#include "tst_Saturating.moc"
