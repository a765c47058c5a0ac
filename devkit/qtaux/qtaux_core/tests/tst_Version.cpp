/*
 * Checks that Version tells "no version" apart from a version of zeros, reads texts of one to four
 * numbers, and orders versions number by number. Qt Test calls each slot ending in _data first and
 * then runs its namesake once per row, so adding a case means adding a row there. The rows and the
 * checks share column names, which QFETCH looks up at run time.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/Version.h"

// Lets Version be a column type; comparison_data() stores Version objects in its rows.
Q_DECLARE_METATYPE(Version)

class TestVersion : public QObject
{
    Q_OBJECT

private slots:
    void nullVersion()
    {
        const Version v;
        QVERIFY(v.isNull());
        QCOMPARE(v.toMajorMinorPatchString(), QString("0.0.0"));
        QCOMPARE(v.toFullString(), QString("0.0.0.0"));
        // Being null is a state apart from the numbers: four explicit zeros are not null, yet
        // compare equal to a null version.
        QVERIFY(!Version(0, 0, 0, 0).isNull());
        QVERIFY(v == Version(0, 0, 0, 0));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("full");
        QTest::newRow("three") << "3.1.4"
                               << "3.1.4.0";
        QTest::newRow("one") << "3"
                             << "3.0.0.0";
        QTest::newRow("four") << "1.2.3.4"
                              << "1.2.3.4";
        QTest::newRow("white space") << " 3 . 1 "
                                     << "3.1.0.0";
        // A sign belongs to its own part: -1 stays negative, +2 becomes 2, and the two missing
        // parts become 0.
        QTest::newRow("signs") << "-1.+2"
                               << "-1.2.0.0";
        QTest::newRow("zero") << "0"
                              << "0.0.0.0";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, full);
        const Version v = Version::fromString(text);
        QVERIFY(!v.isNull());
        QCOMPARE(v.toFullString(), full);
    }

    void parseAccessorsAndShortText()
    {
        const Version v = Version::fromString("-1.0");
        QCOMPARE(v.major(), -1);
        QCOMPARE(v.toMajorMinorPatchString(), QString("-1.0.0"));
        const Version w(3, 1, 4, 2);
        QCOMPARE(w.minor(), 1);
        QCOMPARE(w.patch(), 4);
        QCOMPARE(w.build(), 2);
    }

    void invalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("empty part") << "3..1";
        QTest::newRow("letter") << "3.x";
        QTest::newRow("five parts") << "1.2.3.4.5";
        // 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
        QTest::newRow("beyond 32 bits") << "4294967296";
        QTest::newRow("trailing dot") << "3.1.";
    }

    void invalid()
    {
        QFETCH(QString, text);
        // Must come before the call that logs; the test also fails if this exact message does not
        // arrive.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Invalid version format: \"%1\"").arg(text)));
        QVERIFY(Version::fromString(text).isNull());
    }

    void comparison_data()
    {
        QTest::addColumn<Version>("smaller");
        QTest::addColumn<Version>("larger");
        QTest::newRow("numbers not texts") << Version(3, 1, 9, 0) << Version(3, 1, 10, 0);
        QTest::newRow("minor beats patch") << Version(3, 1, 99, 0) << Version(3, 2, 0, 0);
        QTest::newRow("build counts") << Version(3, 1, 4, 1) << Version(3, 1, 4, 2);
        // The first differing number decides: -1 is below 0, so the minor 5 is not weighed.
        QTest::newRow("negative") << Version(-1, 5, 0, 0) << Version(0, 0, 0, 0);
    }

    void comparison()
    {
        QFETCH(Version, smaller);
        QFETCH(Version, larger);
        QVERIFY(smaller < larger);
        QVERIFY(larger > smaller);
        QVERIFY(!(larger < smaller));
        QVERIFY(!(smaller > larger));
        QVERIFY(smaller != larger);
        QVERIFY(!(smaller == larger));
        QVERIFY(!(larger < larger) && !(larger > larger) && larger == larger);
    }
};

OC_TEST_GUILESS_MAIN(TestVersion)
#include "tst_Version.moc"
