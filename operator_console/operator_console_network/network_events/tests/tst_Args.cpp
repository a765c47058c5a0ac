/*
 * Pins down the text format of argument lists and the readers on top of it. Rows that the writer
 * can produce are checked in both directions, while looser input is checked for reading alone. The
 * failure tests share one pattern: the target is given a known value first, the read must return
 * false, and the value must still be there. The later tests cover ordered maps, their reading
 * time, and lists that mix loaded with added arguments.
 */
#include "network_events/Args.h"

#include "GrowthRatio.h"
#include "OcTest.h"
#include <QRegularExpression>
#include <QTest>

class tst_Args : public QObject
{
    Q_OBJECT

private slots:
    void writeAndReadBack_data();
    void writeAndReadBack();
    void readOnly_data();
    void readOnly();
    void malformedKeepsArguments_data();
    void malformedKeepsArguments();
    void nestedList();
    void typedReaders();
    void int64List_data();
    void int64List();
    void orderedMap();
    void orderedMapOfManyPairsReadsInLinearTime();
    void readListGrowsAndCompares();
};

// An argument is written as it is unless it is empty or holds a space, a full stop or a control
// character such as tab or line feed. It then gets its length between full stops in front: "hello
// world" has 11 characters and becomes ".11.hello world".
void tst_Args::writeAndReadBack_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("argsString");
    QTest::newRow("plain") << QStringList{"12", "hello"} << "12 hello";
    QTest::newRow("space") << QStringList{"12", "hello world"} << "12 .11.hello world";
    QTest::newRow("empty in middle") << QStringList{"12", "", "7"} << "12 .0. 7";
    QTest::newRow("full stop") << QStringList{"a.b"} << ".3.a.b";
    QTest::newRow("single number") << QStringList{"3"} << "3";
    // A list with one empty argument must differ from a list with none, so the first is written
    // ".0." and the last row gives an empty string.
    QTest::newRow("only empty") << QStringList{""} << ".0.";
    QTest::newRow("one space") << QStringList{" "} << ".1. ";
    QTest::newRow("control chars") << QStringList{"a\tb", "c\nd", "e\rf", "g\fh"}
                                   << ".3.a\tb .3.c\nd .3.e\rf .3.g\fh";
    QTest::newRow("non-ascii unchanged") << QStringList{QString::fromUtf8("h\u00e9llo\u20ac"), "x"}
                                         << QString::fromUtf8("h\u00e9llo\u20ac x");
    QTest::newRow("no arguments") << QStringList{} << "";
}

void tst_Args::writeAndReadBack()
{
    QFETCH(QStringList, args);
    QFETCH(QString, argsString);
    Args written;
    for (const QString& arg : args)
        written.add(arg);
    QCOMPARE(written.toArgsString(), argsString);

    Args read;
    // Loading must replace what the list held, so this argument may not show up in the result.
    read.add(QStringLiteral("previous"));
    QVERIFY(read.loadFromArgsString(argsString));
    QCOMPARE(read.toStringList(), args);
}

// These texts are accepted on reading but differ from what the writer would produce for the same
// arguments, so they are not checked in the other direction.
void tst_Args::readOnly_data()
{
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<QStringList>("args");
    // The length alone ends a prefixed argument: three characters are taken, and "def" starts the
    // next argument without a space between them.
    QTest::newRow("prefix without separator") << ".3.abcdef" << QStringList{"abc", "def"};
    // A full stop ends a plain argument and opens a length prefix, which is why the writer has to
    // prefix any argument that contains one.
    QTest::newRow("plain then prefix") << "ab.2.cd" << QStringList{"ab", "cd"};
    QTest::newRow("two spaces") << "1  2" << QStringList{"1", "2"};
    QTest::newRow("leading and trailing spaces") << "  1 2  " << QStringList{"1", "2"};
    // A length larger than the rest of the text takes what is left and still counts as success.
    QTest::newRow("length beyond end") << ".10.abc" << QStringList{"abc"};
    // The five characters after the prefix are a, full stop, line feed, full stop and b; none of
    // them is read as a separator.
    QTest::newRow("prefixed holds full stops and breaks") << ".5.a.\n.b" << QStringList{"a.\n.b"};
}

void tst_Args::readOnly()
{
    QFETCH(QString, argsString);
    QFETCH(QStringList, args);
    Args read;
    QVERIFY(read.loadFromArgsString(argsString));
    QCOMPARE(read.toStringList(), args);
}

void tst_Args::malformedKeepsArguments_data()
{
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<QString>("log");
    QTest::newRow("length not a number") << ".x.abc"
                                         << R"(^Cannot parse string as int32: "x" ; commandString: "\.x\.abc"$)";
    QTest::newRow("negative length") << ".-4.abcd"
                                     << R"(^Cannot parse string as int32: "-4" ; commandString:)";
    // The first argument is read before the fault is met, yet the test expects the old list back,
    // so a partial result must not reach the object.
    QTest::newRow("no closing full stop") << "1 .5"
                                          << R"(^Missing trailing dot in length prefix of commandString: "1 \.5"$)";
}

void tst_Args::malformedKeepsArguments()
{
    QFETCH(QString, argsString);
    QFETCH(QString, log);
    Args args;
    args.add(QStringLiteral("kept"));
    // The expectation has to be set before the call that logs. Qt Test also fails the test if the
    // message does not come.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(log));
    QVERIFY(!args.loadFromArgsString(argsString));
    QCOMPARE(args.toStringList(), QStringList{QStringLiteral("kept")});
}

// A list nests by being written as a single argument of the outer one. The inner text "2 5" has
// three characters and a space, so it becomes ".3.2 5", and reading takes two steps: fetch the
// argument, then load it as a list.
void tst_Args::nestedList()
{
    Args inner;
    inner.add(qint64(2));
    inner.add(qint64(5));
    Args outer;
    outer.add(qint64(1));
    outer.add(inner);
    QCOMPARE(outer.toArgsString(), QStringLiteral("1 .3.2 5"));

    Args readOuter;
    QVERIFY(readOuter.loadFromArgsString(outer.toArgsString()));
    QString innerText;
    QVERIFY(readOuter.get(1, &innerText));
    Args readInner;
    QVERIFY(readInner.loadFromArgsString(innerText));
    QCOMPARE(readInner, inner);
}

void tst_Args::typedReaders()
{
    Args args;
    for (const char* arg : {"2", "x", "-9000000000", "2.5", "0", " 17 "})
        args.add(QString::fromLatin1(arg));
    // The debug form shows arguments without prefixes or trimming, so the spaces around 17 remain.
    QCOMPARE(args.toString(), QStringLiteral("Args[2, x, -9000000000, 2.5, 0,  17 ]"));

    bool flag = false;
    QVERIFY(args.getBool(0, &flag));
    QCOMPARE(flag, true);
    QVERIFY(args.getBool(4, &flag));
    QCOMPARE(flag, false);
    // Set to true first, so that a failed read of "x" that wrote false would be noticed.
    flag = true;
    QVERIFY(!args.getBool(1, &flag));
    QCOMPARE(flag, true);

    int i32 = -1;
    QVERIFY(args.getInt32(5, &i32)); // white space around the number is allowed
    QCOMPARE(i32, 17);
    // -9000000000 lies below the int32 minimum of -2147483648. The 17 from the previous read must
    // survive, and the 64-bit reader below accepts the same argument.
    QVERIFY(!args.getInt32(2, &i32)); // does not fit
    QCOMPARE(i32, 17);
    qint64 i64 = 0;
    QVERIFY(args.getInt64(2, &i64));
    QCOMPARE(i64, Q_INT64_C(-9000000000));
    float f = 0;
    QVERIFY(args.getFloat(3, &f));
    QCOMPARE(f, 2.5f);

    QString text = QStringLiteral("untouched");
    // Index -1 and index size() are the nearest invalid ones on either side.
    QVERIFY(!args.get(-1, &text));
    QVERIFY(!args.get(args.size(), &text));
    QCOMPARE(text, QStringLiteral("untouched"));
}

void tst_Args::int64List_data()
{
    QTest::addColumn<QString>("arg");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<qint64>>("values");
    QTest::newRow("three") << "1,2,3" << true << QList<qint64>{1, 2, 3};
    // The 99 is the value the test puts into the list beforehand: a failed read leaves it alone,
    // even though 1 and 2 could be read.
    QTest::newRow("trailing comma") << "1,2," << false << QList<qint64>{99};
    // An empty argument is a valid empty list, so the read succeeds and the 99 is cleared.
    QTest::newRow("empty") << "" << true << QList<qint64>{};
}

void tst_Args::int64List()
{
    QFETCH(QString, arg);
    QFETCH(bool, ok);
    QFETCH(QList<qint64>, values);
    Args args;
    args.add(arg);
    QList<qint64> result{99};
    QCOMPARE(args.getInt64List(0, &result), ok);
    QCOMPARE(result, values);
}

void tst_Args::orderedMap()
{
    Args args;
    // The map starts at index 1 with its pair count, 3, followed by three keys and values; "x" and
    // "tail" lie outside it. The key ka comes twice, so two entries remain, and ka keeps its first
    // place but takes the later value vc.
    QVERIFY(args.loadFromArgsString(QStringLiteral("x 3 ka va kb vb ka vc tail")));
    StringToStringOrderedMap map;
    QVERIFY(args.getOrderedMap(1, &map));
    QCOMPARE(map.size(), 2);
    QString key;
    QString value;
    QVERIFY(map.at(0, key, value));
    QCOMPARE(key + value, QStringLiteral("kavc"));
    QVERIFY(map.at(1, key, value));
    QCOMPARE(key + value, QStringLiteral("kbvb"));

    Args empty;
    // A count of -1 reads as an empty map. It is a success, so the two entries from before must be
    // gone.
    QVERIFY(empty.loadFromArgsString(QStringLiteral("-1")));
    QVERIFY(empty.getOrderedMap(0, &map));
    QCOMPARE(map.size(), 0);

    Args missingValue;
    // A count of 2 needs four strings after it and only three follow. The map gets one entry first
    // to show that the failed read neither clears it nor adds ka.
    QVERIFY(missingValue.loadFromArgsString(QStringLiteral("2 ka va kb")));
    map.insert(QStringLiteral("k"), QStringLiteral("v"));
    QTest::ignoreMessage(QtCriticalMsg, "Invalid args: \"Args[2, ka, va, kb]\"");
    QVERIFY(!missingValue.getOrderedMap(0, &map));
    QCOMPARE(map.size(), 1);

    QTest::ignoreMessage(QtCriticalMsg, "Invalid args: \"Args[2, ka, va, kb]\"");
    // Index 1 holds "ka", which is no count. The message names the whole list again and not the
    // index.
    QVERIFY(!missingValue.getOrderedMap(1, &map));

    // A count far beyond the arguments there are takes no room for it.
    Args hugeCount;
    QVERIFY(hugeCount.loadFromArgsString(QStringLiteral("2147483647 ka va")));
    QTest::ignoreMessage(QtCriticalMsg, "Invalid args: \"Args[2147483647, ka, va]\"");
    QVERIFY(!hugeCount.getOrderedMap(0, &map));
    QCOMPARE(map.size(), 1);
}

// Distinct keys, as a visitor's custom fields may hold them, at 2 000 and
// 16 000 pairs: each pair was looked for among the keys before it. The last
// pair repeats the first key, whose value is replaced in place.
void tst_Args::orderedMapOfManyPairsReadsInLinearTime()
{
    const auto pairsOf = [](int count) {
        // The count includes the repeated k0 added at the end: for 2000 distinct keys the text
        // starts with 2001, and the map ends up with 2000 entries.
        QString text = QString::number(count + 1);
        for (int i = 0; i < count; ++i)
            text += QStringLiteral(" k%1 v%1").arg(i);
        Args args;
        args.loadFromArgsString(text + QStringLiteral(" k0 last"));
        return args;
    };
    // Both lists are built before the measurement, so that parsing the text does not count towards
    // the time. 16000 is eight times 2000, the step that overEightfoldInput expects.
    const Args shortList = pairsOf(2000);
    const Args longList = pairsOf(16000);
    StringToStringOrderedMap map;
    QVERIFY(longList.getOrderedMap(0, &map));
    QCOMPARE(map.size(), 16000);
    QCOMPARE(map.pairs().first(), StringToStringOrderedMap::Pair("k0", "last"));
    QCOMPARE(map.pairs().last(), StringToStringOrderedMap::Pair("k15999", "v15999"));

    // A factor of 1 reads the short list, another factor the long one. A search through all
    // earlier keys would take about 64 times as long for eight times the pairs, while linear work
    // stays near 8.
    const double ratio = growth_ratio::overEightfoldInput([&](int factor) {
        StringToStringOrderedMap read;
        (factor == 1 ? shortList : longList).getOrderedMap(0, &read);
    });
    QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
}

void tst_Args::readListGrowsAndCompares()
{
    // A list read from an args string keeps the string and reads its
    // arguments where they lie; added arguments join them in order.
    Args read;
    // "x.1.y" yields two arguments, x and y, so the loaded text holds five and the added ones take
    // indexes 5 and 6.
    QVERIFY(read.loadFromArgsString(QStringLiteral("12 .3.a b -7 x.1.y")));
    read.add(QStringLiteral("tail text"));
    read.add(qint64(5));
    QCOMPARE(read.toStringList(), (QStringList{"12", "a b", "-7", "x", "y", "tail text", "5"}));
    qint64 number = 0;
    QVERIFY(read.getInt64(0, &number));
    QCOMPARE(number, 12);
    int small = 0;
    QVERIFY(read.getInt32(2, &small));
    QCOMPARE(small, -7);
    QVERIFY(read.getInt32(6, &small));
    QCOMPARE(small, 5);
    QVERIFY(!read.getInt32(1, &small));
    // Writing gives the normal form and not the loaded text: "x.1.y" comes back as "x y", and the
    // added "tail text" gets the prefix for its 9 characters.
    QCOMPARE(read.toArgsString(), QStringLiteral("12 .3.a b -7 x y .9.tail text 5"));
    QCOMPARE(read.toString(), QStringLiteral("Args[12, a b, -7, x, y, tail text, 5]"));

    Args built;
    // This list is filled by add alone, while the other was partly loaded. They must still be
    // equal, so comparison goes by the arguments and not by how they are stored.
    for (const QString& text : read.toStringList())
        built.add(text);
    QVERIFY(built == read);
    // A null string still counts as an argument, so the lists now differ in length.
    built.add(QString());
    QVERIFY(built != read);

    Args reread;
    QVERIFY(reread.loadFromArgsString(read.toArgsString()));
    QVERIFY(reread == read);
}

OC_TEST_GUILESS_MAIN(tst_Args)
#include "tst_Args.moc"
