/*
 * Checks text-to-number conversions that return whether they succeeded and write the number
 * through a pointer. One table compares them with Qt's own conversions over many spellings, and
 * the other slots fix results for narrow types, number bases and range ends. Several slots reuse a
 * variable after a refused text to show that a failure leaves the target untouched.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/Scalars.h"

class TestScalars : public QObject
{
    Q_OBJECT

private slots:
    // Plain decimal texts are read without Qt's conversion; every text
    // must still give what Qt's conversion gives.
    void sameAsQtConversions_data()
    {
        QTest::addColumn<QString>("text");
        // The texts crowd around the places where a shortcut for plain decimals could go astray:
        // 17 to 19 digits near the end of the qint64 range, both sides of the 32-bit limits, lone
        // signs, missing digits around the point, exponents and digits outside ASCII.
        const char* const texts[] = {
            "0",
            "7",
            "-7",
            "0012",
            "-0",
            "+5",
            " 5",
            "5 ",
            "",
            "-",
            "+",
            "1a",
            "a1",
            "12345678901234567",
            "123456789012345678",
            "-123456789012345678",
            "1234567890123456789",
            "9223372036854775807",
            "-9223372036854775808",
            "9223372036854775808",
            "2147483647",
            "-2147483648",
            "2147483648",
            "-2147483649",
            "48.8566",
            "-48.8566",
            "11.582",
            "1.",
            ".5",
            "-.5",
            "1.2.3",
            "1e5",
            "1E-3",
            "1,5",
            "3.4028235e38",
            "340282350000000000000000000000000000000.5",
            "0.000000000000000000000000000000000000000000001",
            "00.25",
            "-0.0",
            "nan",
            "inf",
            "0x1A",
            "１２",
        };
        for (const char* text : texts)
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void sameAsQtConversions()
    {
        QFETCH(QString, text);
        bool qtOk = false;
        qint32 i32 = -1;
        // Qt's result is the reference, for refusals too. Each Qt call overwrites qtOk, so a
        // conversion and its comparisons must stay together before the next one.
        const qint32 qtI32 = text.toInt(&qtOk, 10);
        QCOMPARE(Scalars::toInt32(text, &i32), qtOk);
        // The value counts only after a success, because Qt returns 0 for a refused text while the
        // variable here keeps its start value.
        if (qtOk)
            QCOMPARE(i32, qtI32);
        qint64 i64 = -1;
        const qint64 qtI64 = text.toLongLong(&qtOk, 10);
        QCOMPARE(Scalars::toInt64(text, &i64), qtOk);
        if (qtOk)
            QCOMPARE(i64, qtI64);
        float f = -1;
        const float qtF = text.toFloat(&qtOk);
        QCOMPARE(Scalars::toFloat(text, &f), qtOk);
        // QCOMPARE is fuzzy for floating-point values, so a difference in the last bits would pass
        // here.
        if (qtOk)
            QCOMPARE(f, qtF);
        double d = -1;
        const double qtD = text.toDouble(&qtOk);
        QCOMPARE(Scalars::toDouble(text, &d), qtOk);
        if (qtOk)
            QCOMPARE(d, qtD);
    }

    void int8Range_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("min") << "-128" << true << -128;
        QTest::newRow("max") << "127" << true << 127;
        // 99 is the value the variable starts with, so a refused text must leave it there.
        QTest::newRow("above") << "200" << false << 99;
        QTest::newRow("below") << "-129" << false << 99;
        QTest::newRow("white space and sign") << " +5 " << true << 5;
        QTest::newRow("empty") << "" << false << 99;
        QTest::newRow("letters") << "1a" << false << 99;
    }

    void int8Range()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        qint8 result = 99;
        QCOMPARE(Scalars::toInt8(text, &result), ok);
        QCOMPARE(int(result), value);
    }

    void unsignedNarrowTypes()
    {
        quint8 u8 = 1;
        QVERIFY(Scalars::toUInt8("255", &u8));
        QCOMPARE(u8, quint8(255));
        // Wrapped to 8 bits, 256 would be 0; the comparison below shows that the 255 from before
        // is still there.
        QVERIFY(!Scalars::toUInt8("256", &u8));
        QVERIFY(!Scalars::toUInt8("-1", &u8));
        QCOMPARE(u8, quint8(255));
        quint16 u16 = 1;
        QVERIFY(Scalars::toUInt16("ffff", &u16, 16));
        QCOMPARE(u16, quint16(0xffff));
        // In base 16 this is 65536, one past the quint16 range.
        QVERIFY(!Scalars::toUInt16("10000", &u16, 16));
        qint16 s16 = 1;
        QVERIFY(!Scalars::toInt16("32768", &s16));
        QCOMPARE(s16, qint16(1));
    }

    void bases()
    {
        qint32 i32 = 0;
        // In base 36 the letters go on from 9, so z is 35, in either case.
        QVERIFY(Scalars::toInt32("z", &i32, 36));
        QCOMPARE(i32, 35);
        QVERIFY(Scalars::toInt32("Z", &i32, 36));
        QCOMPARE(i32, 35);
        QVERIFY(Scalars::toInt32("-ff", &i32, 16));
        QCOMPARE(i32, -255);
        // The digit 2 does not exist in base 2, and the earlier -255 must remain.
        QVERIFY(!Scalars::toInt32("2", &i32, 2));
        QCOMPARE(i32, -255);
    }

    void wideTypes()
    {
        qint32 i32 = 7;
        QVERIFY(!Scalars::toInt32("2147483648", &i32));
        QCOMPARE(i32, 7);
        quint32 u32 = 0;
        QVERIFY(Scalars::toUInt32("4294967295", &u32));
        QCOMPARE(u32, 4294967295u);
        qint64 i64 = 0;
        // The magnitude 2^63 does not fit a positive qint64, so reading the digits as a positive
        // number and negating it afterwards would refuse this valid text.
        QVERIFY(Scalars::toInt64("-9223372036854775808", &i64));
        QCOMPARE(i64, std::numeric_limits<qint64>::min());
        QVERIFY(!Scalars::toInt64("9223372036854775808", &i64));
        quint64 u64 = 0;
        QVERIFY(Scalars::toUInt64("18446744073709551615", &u64));
        QCOMPARE(u64, std::numeric_limits<quint64>::max());
    }

    void floatingPoint()
    {
        float f = 1.0f;
        QVERIFY(Scalars::toFloat("2.5", &f));
        QCOMPARE(f, 2.5f);
        // A comma is neither a decimal point here nor, in the "1,000" below, a group separator.
        QVERIFY(!Scalars::toFloat("2,5", &f));
        QCOMPARE(f, 2.5f);
        // 1e40 lies above the float limit of about 3.4e38 and is refused rather than returned as
        // infinity.
        QVERIFY(!Scalars::toFloat("1e40", &f));
        double d = 1.0;
        QVERIFY(Scalars::toDouble("-1.25e3", &d));
        QCOMPARE(d, -1250.0);
        QVERIFY(!Scalars::toDouble("", &d));
        QVERIFY(!Scalars::toDouble("1,000", &d));
        QCOMPARE(d, -1250.0);
    }
};

OC_TEST_GUILESS_MAIN(TestScalars)
#include "tst_Scalars.moc"
