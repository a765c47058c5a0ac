/*
 * Checks the item order that VisitorTableSortKeys returns for ranked texts and for ranked 16-byte
 * arrays. A data row is a list of rank and text pairs; the test sends it through keyOrder(), which
 * fills the sort keys, and through plainOrder(), which sorts item numbers with the standard
 * library, and compares the two ascending and descending. The byte case has no such counterpart
 * and is held against orders written out by hand. The results are item numbers, so equal keys in
 * swapped places fail as well.
 */
#include "visitor_list_view/impl/VisitorTableSortKeys.h"

#include "OcTest.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>

using namespace visitor_list_view_impl;

// The order of sort keys against a plain stable sort that compares whole
// keys, both ways: a key that packs too few units, misses the end of a text
// or the units its texts share, orders wrongly here.
class TestVisitorTableSortKeys : public QObject
{
    Q_OBJECT

private:
    using RankedText = QPair<quint64, QString>;

    // Sorts item numbers instead of the keys themselves, so the result has the same form as that
    // of order().
    static std::vector<int> plainOrder(const QList<RankedText>& keys, Qt::SortOrder sortOrder)
    {
        const auto less = [&keys](int a, int b) {
            const RankedText& left = keys.at(a);
            const RankedText& right = keys.at(b);
            if (left.first != right.first)
                return left.first < right.first;
            // A case-sensitive compare goes by UTF-16 code unit, without locale rules; the sort
            // keys have to match exactly that.
            return QString::compare(left.second, right.second, Qt::CaseSensitive) < 0;
        };
        std::vector<int> items(static_cast<std::size_t>(keys.size()));
        std::iota(items.begin(), items.end(), 0);
        // Descending swaps the arguments of the comparison and doesn't reverse the ascending
        // result: a reversal would also turn round items with equal keys, which have to stay in
        // item order both ways.
        if (sortOrder == Qt::AscendingOrder)
            std::stable_sort(items.begin(), items.end(), less);
        else
            std::stable_sort(items.begin(), items.end(), [&less](int a, int b) { return less(b, a); });
        return items;
    }

    static std::vector<int> keyOrder(const QList<RankedText>& keys, Qt::SortOrder sortOrder)
    {
        // The number of items is given up front, and each item from 0 to size - 1 gets its key
        // before order() is asked.
        VisitorTableSortKeys sortKeys(static_cast<int>(keys.size()));
        for (int i = 0; i < keys.size(); ++i)
            sortKeys.setKey(i, keys.at(i).first, keys.at(i).second);
        return sortKeys.order(sortOrder);
    }

    static QList<RankedText> unranked(const QStringList& texts)
    {
        QList<RankedText> keys;
        for (const QString& text : texts)
            keys.append({0, text});
        return keys;
    }

private slots:
    void textsAsAPlainSortOrdersThem_data()
    {
        QTest::addColumn<QList<RankedText>>("keys");
        const QString zero(QChar(0));
        const QString shared = QStringLiteral("https://shop.example/item/");
        QTest::newRow("none") << QList<RankedText>();
        QTest::newRow("one") << unranked({"a"});
        QTest::newRow("shared start of different lengths")
            << unranked({shared + "12", shared, shared + "1", shared + "12/0", shared + "2", shared + "12"});
        // Ascending this gives 1, 3, 2, 5, 4, 8, 6, 7, 0: a text comes before the same text with a
        // zero unit added, so the end of a text has to count as less than a zero unit.
        QTest::newRow("empty texts and zero units")
            << unranked({"b", "", zero, "", "a", zero + zero, "a" + zero, "a" + zero + "b", "a"});
        QTest::newRow("apart only after eight and sixteen units")
            << unranked({"abcdefghX", "abcdefghA", "abcdefgh", "abcdefghA", "abcdefgh" + zero, "abcdefgh",
                         "abcdefghijklmnopQ", "abcdefghijklmnopB", "abcdefghijklmnop", "abcdefghijklmno"});
        QTest::newRow("apart only after eleven and twenty-two units")
            << unranked({"abcdefghijkX", "abcdefghijkA", "abcdefghijk", "abcdefghijk" + zero, "abcdefghij",
                         "abcdefghijklmnopqrstuvZ", "abcdefghijklmnopqrstuvB", "abcdefghijklmnopqrstuv",
                         "abcdefghijklmnopqrstu"});
        QTest::newRow("empty texts among texts with a long shared start")
            << unranked({shared + "12", "", shared, shared + zero, shared + "1", "", shared + "2", shared});
        QTest::newRow("all alike")
            << unranked({shared + shared, shared + shared, shared + shared, "", "", shared + shared});
        QTest::newRow("alike but the last")
            << unranked({shared + shared + "b", shared + shared + "a", shared + shared + "b", shared + shared});
        // A character of four UTF-8 bytes becomes a surrogate pair, whose units are below 0xe000,
        // so it sorts before 0xffef although its code point is higher. 0x7fff and 0x8000 would
        // change places if units were compared as signed numbers.
        QTest::newRow("code units, not code points")
            << unranked({QString::fromUtf8("\xF0\x9F\x98\x80"), QString(QChar(0xffef)), QString(QChar(0xd7ff)),
                         QString(QChar(0x8000)), QString(QChar(0x7fff)), "z"});
        // Ascending this gives 3, 1, 4, 2, 0, 5: the text decides only between equal ranks, as for
        // items 2 and 0.
        QTest::newRow("ranks before texts")
            << QList<RankedText>{{2, "a"}, {1, "z"}, {2, ""}, {0, "zz"}, {1, "z"}, {65535, "a"}};

        // Many texts from a small alphabet, often alike for long stretches.
        std::mt19937 random(45);
        // The fixed seed gives the same texts on every run. 0 and 0xffff are the lowest and
        // highest values a unit can have.
        const char16_t alphabet[] = {u'a', u'b', 0, 0xffff};
        QList<RankedText> generated;
        for (int i = 0; i < 2000; ++i) {
            QString text = i % 3 == 0 ? shared : QString();
            for (int length = static_cast<int>(random() % 24); length > 0; --length)
                text += QChar(alphabet[random() % 4]);
            generated.append({random() % 3, text});
        }
        QTest::newRow("generated") << generated;
    }

    void textsAsAPlainSortOrdersThem()
    {
        QFETCH(QList<RankedText>, keys);
        QCOMPARE(keyOrder(keys, Qt::AscendingOrder), plainOrder(keys, Qt::AscendingOrder));
        QCOMPARE(keyOrder(keys, Qt::DescendingOrder), plainOrder(keys, Qt::DescendingOrder));
    }

    // Bytes as unsigned numbers in their order, the rank first; equal keys
    // keep their items' order both ways.
    void bytes()
    {
        using Bytes = std::array<quint8, 16>;
        const Bytes low{};
        Bytes lastByte{};
        lastByte[15] = 1;
        Bytes topBit{};
        topBit[0] = 0x80;
        Bytes belowTopBit{};
        belowTopBit[0] = 0x7f;
        // The first byte already decides against topBit, so a high byte further back must not lift
        // this key above it.
        belowTopBit[8] = 0xff;
        const QList<QPair<quint64, Bytes>> keys = {{1, low}, {0, topBit}, {0, lastByte}, {0, low}, {0, lastByte}, {0, belowTopBit}};
        VisitorTableSortKeys sortKeys(static_cast<int>(keys.size()));
        for (int i = 0; i < keys.size(); ++i)
            sortKeys.setKey(i, keys.at(i).first, keys.at(i).second);
        // Items 2 and 4 have equal keys and stand as 2, 4 in both results; item 0 has the lowest
        // bytes but the higher rank, so it comes last here and first below.
        QCOMPARE(sortKeys.order(Qt::AscendingOrder), std::vector<int>({3, 2, 4, 5, 1, 0}));
        QCOMPARE(sortKeys.order(Qt::DescendingOrder), std::vector<int>({0, 1, 5, 2, 4, 3}));
    }
};

OC_TEST_MAIN(TestVisitorTableSortKeys)
#include "tst_VisitorTableSortKeys.moc"
