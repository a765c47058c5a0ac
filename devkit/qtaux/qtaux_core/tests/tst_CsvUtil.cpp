/*
 * The tests pin down the CSV line format from both sides: splitting a line into fields, joining
 * fields into a line, and integer lists built on the same syntax. Data slots supply the rows and
 * the slot without the _data suffix runs once per row. Output arguments are filled beforehand, so
 * the checks also show whether a call replaced them or left them alone. The round trip then ties
 * joining and splitting together, including the one list that does not survive it.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/CsvUtil.h"

namespace tst_csv_util_cpp {

// Q stands for one double quote in the row names and texts below.
QString q(const char* text)
{
    // A literal capital Q cannot appear in a text passed through here. For example QaQQbQ becomes
    // "a""b", a quoted field with a doubled quote inside.
    return QString::fromUtf8(text).replace('Q', '"');
}

} // namespace tst_csv_util_cpp

class TestCsvUtil : public QObject
{
    Q_OBJECT

private slots:
    void parseLine_data()
    {
        using namespace tst_csv_util_cpp;
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << "a,b,c" << QStringList({"a", "b", "c"});
        // Blanks before a field and before a comma are dropped, but the blank at the end of the
        // line stays in the last field.
        QTest::newRow("white space") << " a , b " << QStringList({"a", "b "});
        QTest::newRow("leading empty") << ",a" << QStringList({"", "a"});
        QTest::newRow("trailing empty") << "a," << QStringList({"a", ""});
        QTest::newRow("middle empty") << "a,,b" << QStringList({"a", "", "b"});
        // Empty and blank lines give no field at all, while a lone comma gives two empty ones.
        QTest::newRow("empty line") << "" << QStringList();
        QTest::newRow("blank line") << "   " << QStringList();
        QTest::newRow("lone comma") << "," << QStringList({"", ""});
        QTest::newRow("QaQ") << q("QaQ") << QStringList({"a"});
        QTest::newRow("Qa,bQ,c") << q("Qa,bQ,c") << QStringList({"a,b", "c"});
        QTest::newRow("QaQQbQ") << q("QaQQbQ") << QStringList({q("aQb")});
        QTest::newRow("Q a Q,b") << q("Q a Q,b") << QStringList({" a ", "b"});
        QTest::newRow("QaQ ,b") << q("QaQ ,b") << QStringList({"a", "b"});
        // A quote left open runs to the end of the line and is accepted, not reported as
        // malformed.
        QTest::newRow("unclosed") << q("Qabc") << QStringList({"abc"});
        // A blank between two quoted parts counts for nothing, so this reads like the doubled
        // quote and gives a"b.
        QTest::newRow("QaQ QbQ") << q("QaQ QbQ") << QStringList({q("aQb")});
        QTest::newRow("quoted empty") << q("QQ,a") << QStringList({"", "a"});
        QTest::newRow("line break inside quotes") << q("Qa\nbQ,c") << QStringList({"a\nb", "c"});
    }

    void parseLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        // The old entry must be gone afterwards: parsing replaces the list and does not append to
        // it.
        QStringList result{"stale"};
        QVERIFY(CsvUtil::parseLine(line, &result));
        QCOMPARE(result, fields);
    }

    void malformedLines_data()
    {
        using namespace tst_csv_util_cpp;
        QTest::addColumn<QString>("line");
        QTest::newRow("character after closing quote") << q("QaQ x");
        QTest::newRow("quote inside unquoted field") << q("xQaQ");
        // The first field is valid here, yet the caller's list must stay untouched because a later
        // one fails.
        QTest::newRow("in a later field") << q("a,bQ");
    }

    void malformedLines()
    {
        QFETCH(QString, line);
        QStringList fields{"kept"};
        QVERIFY(!CsvUtil::parseLine(line, &fields));
        QCOMPARE(fields, QStringList({"kept"}));
    }

    void joinLine_data()
    {
        using namespace tst_csv_util_cpp;
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringList({"a", "b"}) << "a,b";
        QTest::newRow("empty first") << QStringList({"", "a"}) << ",a";
        // Parsing drops leading blanks outside quotes, so joining has to quote this field to keep
        // its blank.
        QTest::newRow("leading blank") << QStringList({" a", "b"}) << q("Q aQ,b");
        QTest::newRow("comma") << QStringList({"a,b"}) << q("Qa,bQ");
        QTest::newRow("line break") << QStringList({"a\r\nb"}) << q("Qa\r\nbQ");
        QTest::newRow("quote") << QStringList({q("aQb")}) << q("QaQQbQ");
        QTest::newRow("none") << QStringList() << "";
    }

    void joinLine()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QCOMPARE(CsvUtil::joinLine(fields), line);
    }

    void roundTrip()
    {
        using namespace tst_csv_util_cpp;
        const QList<QStringList> lists{
            {"a", " b ", "", q("Q"), "x,y", "tab\there", "multi\nline", q(" Q, ")},
            {"", ""},
            {"only"},
        };
        for (const QStringList& list : lists) {
            QStringList back;
            QVERIFY(CsvUtil::parseLine(CsvUtil::joinLine(list), &back));
            QCOMPARE(back, list);
        }
        // A single empty field joins to an empty line, which parses as no fields, so this list
        // comes back shorter.
        QStringList back{"x"};
        QVERIFY(CsvUtil::parseLine(CsvUtil::joinLine({""}), &back));
        QCOMPARE(back, QStringList());
    }

    void integerLists()
    {
        using namespace tst_csv_util_cpp;
        QCOMPARE(CsvUtil::joinIntList({1, -2, 255}, 16), QString("1,-2,ff"));
        QList<qint32> ints;
        QVERIFY(CsvUtil::parseIntList("1,-2,ff", &ints, 16));
        QCOMPARE(ints, QList<qint32>({1, -2, 255}));
        QVERIFY(!CsvUtil::parseIntList("1,x", &ints));
        // This fails in the CSV syntax, before a number is at stake; the line above fails in the
        // number.
        QVERIFY(!CsvUtil::parseIntList(q("xQ"), &ints));
        QCOMPARE(ints, QList<qint32>({1, -2, 255}));
        QVERIFY(CsvUtil::parseIntList("", &ints));
        QCOMPARE(ints, QList<qint32>());
        QVERIFY(CsvUtil::parseIntList(" 4 , 5", &ints));
        QCOMPARE(ints, QList<qint32>({4, 5}));

        // This value is 2^53 + 1, which a double cannot hold, so a detour through floating point
        // would show.
        const QList<qint64> big{Q_INT64_C(9007199254740993), -1};
        QCOMPARE(CsvUtil::joinInt64List(big), QString("9007199254740993,-1"));
        QList<qint64> parsed;
        QVERIFY(CsvUtil::parseInt64List("9007199254740993,-1", &parsed));
        QCOMPARE(parsed, big);
        // The trailing comma makes a second, empty field, and an empty field is no number.
        QVERIFY(!CsvUtil::parseInt64List("1,", &parsed));
        QCOMPARE(parsed, big);
    }
};

OC_TEST_GUILESS_MAIN(TestCsvUtil)
#include "tst_CsvUtil.moc"
