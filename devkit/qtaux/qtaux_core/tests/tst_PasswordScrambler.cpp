/*
 * Pins a seeded generator to the sequences of java.util.Random and checks text scrambling in both
 * directions. The generator slots compare fixed draws, unusual bounds and reseeding on objects of
 * their own, so no slot depends on another. The scrambling slots pass text through scrambleString
 * and back through unscrambleString; they require equal output for equal input and a null string
 * for malformed input.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/misc/PasswordScrambler.h"
#include "qtaux_core/misc/impl/JavaRandom.h"

class TestPasswordScrambler : public QObject
{
    Q_OBJECT

private slots:
    // Reference values produced by java.util.Random.
    void javaSequences()
    {
        QCOMPARE(JavaRandom(42).nextInt(), -1170105035);
        QCOMPARE(JavaRandom(0).nextInt(), -1155484576);
        JavaRandom bounded(42);
        QList<qint32> draws;
        for (int i = 0; i < 5; ++i)
            draws.append(bounded.nextInt(10));
        // The first 31-bit draw for seed 42 is 1562431130, and its remainder by 10 gives the
        // leading 0.
        QCOMPARE(draws, QList<qint32>({0, 3, 8, 4, 0}));
        QCOMPARE(JavaRandom(42).nextLong(), Q_INT64_C(-5025562857975149833));
        // Double, float and boolean start from the same leading bits as the int above: -1170105035
        // is 3124862261 unsigned, which divided by 2^32 gives 0.72756368, and its set top bit
        // gives true.
        QCOMPARE(JavaRandom(42).nextDouble(), 0.7275636800328681);
        QCOMPARE(JavaRandom(42).nextFloat(), 0.7275637f);
        QVERIFY(JavaRandom(42).nextBoolean());
        JavaRandom gaussian(42);
        QVERIFY(qAbs(gaussian.nextGaussian() - 1.1419053154730547) < 1e-14);
        QVERIFY(qAbs(gaussian.nextGaussian() - 0.9194079489827879) < 1e-14);
    }

    void onlyFortyEightSeedBitsCount()
    {
        JavaRandom a(12345);
        JavaRandom b(12345 + (Q_INT64_C(1) << 48));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(a.nextLong(), b.nextLong());
    }

    void boundedDraws()
    {
        JavaRandom powerOfTwo(7);
        JavaRandom plain(7);
        // The power-of-two path takes the top bits of one 31-bit draw.
        QCOMPARE(powerOfTwo.nextInt(16), qint32(plain.next(31) >> 27));
        JavaRandom negative(42);
        QList<qint32> draws;
        for (int i = 0; i < 5; ++i)
            draws.append(negative.nextInt(-10));
        // A negative bound gives the draws of bound 10 from the same seed with the sign turned.
        QCOMPARE(draws, QList<qint32>({0, -3, -8, -4, 0}));
        JavaRandom zero(42);
        QCOMPARE(zero.nextInt(0), 0);
        QCOMPARE(zero.nextInt(10), 3); // the zero bound consumed one step
        JavaRandom wide(1);
        for (int i = 0; i < 1000; ++i) {
            const qint32 v = wide.nextInt(std::numeric_limits<qint32>::max());
            QVERIFY(v >= 0 && v < std::numeric_limits<qint32>::max());
        }
    }

    void setSeedDiscardsWaitingGaussian()
    {
        JavaRandom r(42);
        r.nextGaussian();
        // Gaussian values come in pairs, with the second kept for the next call. Were it to
        // survive the reseeding, the next call would give 0.9194 instead of 1.1419.
        r.setSeed(42);
        QCOMPARE(r.nextGaussian(), JavaRandom(42).nextGaussian());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << "secret password 123";
        QTest::newRow("one char") << "x";
        QTest::newRow("unicode") << QString::fromUtf8("Grüße 世界");
        QTest::newRow("outside the BMP") << QString::fromUtf8("a\xF0\x9F\x98\x80z");
        QTest::newRow("extremes") << QString(QChar(0)) + QChar(0xffff);
        QTest::newRow("long") << QString(300, QChar('q'));
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        const QString scrambled = scrambleString(text);
        // An empty text cannot be a row here, because every string contains the empty string.
        QVERIFY(!scrambled.contains(text));
        for (const QChar c : scrambled)
            QVERIFY((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'));
        QCOMPARE(scrambleString(text), scrambled);
        QCOMPARE(unscrambleString(scrambled), text);
        QCOMPARE(unscrambleString(scrambled.toUpper()), text);
    }

    void sharedPrefixGivesSharedEnding()
    {
        const QString a = scrambleString("prefix-one");
        const QString b = scrambleString("prefix-two");
        const QString prefix = scrambleString("prefix-");
        // The scrambled form grows at its front: what "prefix-" gives must end both longer
        // results, so a character's code may not depend on what follows it.
        QVERIFY(a.endsWith(prefix));
        QVERIFY(b.endsWith(prefix));
        QVERIFY(a != b);
    }

    void emptyAndMalformed()
    {
        QVERIFY(scrambleString(QString()).isEmpty());
        QVERIFY(unscrambleString(QString()).isNull());
        const QString good = scrambleString("abc");
        QVERIFY(unscrambleString(good + "!").isNull());
        // Number parsers often skip blanks and accept a sign, so both are put among the digits to
        // show that they are refused.
        QVERIFY(unscrambleString(QString(good).insert(2, ' ')).isNull());
        QVERIFY(unscrambleString(QString(good).insert(2, '+')).isNull());
        QVERIFY(unscrambleString("5").isNull());
        QVERIFY(unscrambleString("x0").isNull()); // a digit count of 0
    }
};

OC_TEST_GUILESS_MAIN(TestPasswordScrambler)
#include "tst_PasswordScrambler.moc"
