/*
 * Checks the key that lets a search skip texts without reading them. A wrong "no" would lose
 * matches, so fixed cases and random mixes compare the key with what QString::contains finds. A
 * wrong "yes" only costs a full comparison, so the last test merely limits how many there are.
 */
#include "visitor_list_view/impl/TextSearchKey.h"

#include "OcTest.h"

#include <QTest>

#include <random>

using namespace visitor_list_view_impl;

// A text's key never rules out a text it contains, with or without regard
// to case, whatever the characters; it does rule out most others.
class TestTextSearchKey : public QObject
{
    Q_OBJECT

private:
    // True means only that the text may be contained; false has to be certain.
    static bool keyAllows(const QString& text, const QString& searched)
    {
        return TextSearchKey::mayContain(TextSearchKey::of(text), TextSearchKey::of(searched));
    }

private slots:
    void allowsEveryContainedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("searched");
        QTest::newRow("same text") << "host-1000.example.net"
                                   << "host-1000.example.net";
        QTest::newRow("inside, other case") << "https://Shop.Example/item"
                                            << "SHOP.example";
        QTest::newRow("one character") << "x"
                                       << "X";
        // The Kelvin sign folds to a plain k and the long s below to a plain s, so a non-ASCII
        // character has to match an ASCII one.
        QTest::newRow("Kelvin sign and k") << QString::fromUtf8("\u212Aelvin") << "kELVIN";
        QTest::newRow("long s and s") << QString::fromUtf8("ro\u017Fe") << "ROSE";
        QTest::newRow("final sigma") << QString::fromUtf8("\u039F\u03A3") << QString::fromUtf8("\u03BF\u03C2");
        QTest::newRow("capital sharp s") << QString::fromUtf8("Stra\u1E9Ee") << QString::fromUtf8("stra\u00DFe");
        // U+10400 and U+10428 are a capital and its small letter, each stored as two UTF-16 units.
        QTest::newRow("pairs of surrogates")
            << QString::fromUtf8("a\U00010400b") << QString::fromUtf8("A\U00010428B");
        QTest::newRow("lone surrogates") << QString(QChar(0xDC00)) + "z" + QChar(0xD801) << QString(QChar(0xDC00)) + "Z";
    }

    void allowsEveryContainedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, searched);
        // Proves the row itself first: if the text were not contained, the key would be free to
        // say no.
        QVERIFY(text.contains(searched, Qt::CaseInsensitive));
        QVERIFY(keyAllows(text, searched));
    }

    void allowsEveryContainedTextOfRandomMixes()
    {
        // Characters of one case folding apart, and surrogates.
        const QString alphabet = QString::fromUtf8("aAkK\u212AsS\u017F\u03C3\u03C2\u03A3\u00DF\u1E9E-1") + QChar(0xD801)
            + QChar(0xDC00) + QChar(0xDC28);
        // The fixed seed gives the same mixes on every run, so a failure can be repeated.
        std::mt19937 random(45);
        const auto mix = [&](int length) {
            QString text;
            for (int i = 0; i < length; ++i)
                text.append(alphabet.at(static_cast<qsizetype>(random() % alphabet.size())));
            return text;
        };
        int contained = 0;
        for (int i = 0; i < 20000; ++i) {
            const QString text = mix(1 + static_cast<int>(random() % 12));
            const QString searched = mix(1 + static_cast<int>(random() % 3));
            // The keys take no case setting, so the same pair of keys must allow matches of both
            // kinds.
            for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                if (!text.contains(searched, cs))
                    continue;
                ++contained;
                if (!keyAllows(text, searched))
                    QFAIL(qPrintable(QStringLiteral("%1 in %2").arg(searched, text)));
            }
        }
        // Guards against a loop that passes because hardly any mix contained its searched text.
        QVERIFY(contained > 1000);
    }

    void rulesOutMostOtherTexts()
    {
        // Texts too short, and host names that differ in a digit or two.
        QVERIFY(!keyAllows("h", "ho"));
        QVERIFY(!keyAllows(QString(), "ho"));
        int allowed = 0;
        for (int id = 1; id <= 1000; ++id)
            allowed += keyAllows(QStringLiteral("host-%1.example.net").arg(id), "host-1000.example.net") ? 1 : 0;
        // Only id 1000 really contains the searched name and must be counted, so at most 98 of the
        // other 999 may slip through.
        QVERIFY2(allowed < 100, qPrintable(QString::number(allowed)));
    }
};

OC_TEST_MAIN(TestTextSearchKey)
#include "tst_TextSearchKey.moc"
