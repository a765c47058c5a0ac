/*
 * Pins down the exact results of a set of string helpers: trimming, line splitting, hashing, HTML
 * clean-up, shortening for display, and cutting names apart. The functions are tested one by one
 * and share no state. Many expectations concern edges that callers may rely on, such as null
 * against empty, the treatment of surrogate pairs, and what happens to blank or empty items. The
 * last slot reads its texts from resources built into the test program.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/StringUtil.h"

class TestStringUtil : public QObject
{
    Q_OBJECT

private slots:
    void trimming()
    {
        QCOMPARE(StringUtil::leftTrimmed("  ab "), QString("ab "));
        QCOMPARE(StringUtil::rightTrimmed("  ab "), QString("  ab"));
        // A no-break space and an em space count as blanks too, not just the ASCII ones.
        QCOMPARE(StringUtil::leftTrimmed(QString::fromUtf16(u"\u00a0\u2003\tx")), QString("x"));
        // When nothing is left the result is null, which is stricter than empty: isEmpty() would
        // hold for both.
        QVERIFY(StringUtil::leftTrimmed("   ").isNull());
        QVERIFY(StringUtil::rightTrimmed("   ").isNull());
        // Only the ends are stripped, so the dash between the letters stays.
        QCOMPARE(StringUtil::trimmed("--a-b--", "-"), QString("a-b"));
        QCOMPARE(StringUtil::leftTrimmed("::a::", ":"), QString("a::"));
        QCOMPARE(StringUtil::rightTrimmed("Name::", ":"), QString("Name"));
        QVERIFY(StringUtil::trimmed("---", "-").isNull());
        // With no characters to strip the text comes back whole, and blanks are not used as a
        // default.
        QCOMPARE(StringUtil::trimmed("ab", ""), QString("ab"));
    }

    void listHelpers()
    {
        const QStringList list{" a ", "", "B c "};
        // The trimming and case helpers keep the number and order of items, so an empty one stays
        // in its place. Only removeEmpty shortens the list.
        QCOMPARE(StringUtil::trimmed(list), QStringList({"a", "", "B c"}));
        QCOMPARE(StringUtil::leftTrimmed(list), QStringList({"a ", "", "B c "}));
        QCOMPARE(StringUtil::rightTrimmed(list), QStringList({" a", "", "B c"}));
        QCOMPARE(StringUtil::toUpper(list), QStringList({" A ", "", "B C "}));
        QCOMPARE(StringUtil::toLower(list), QStringList({" a ", "", "b c "}));
        // Items are judged as they are, and " a " keeps its blanks.
        QCOMPARE(StringUtil::removeEmpty(list), QStringList({" a ", "B c "}));
    }

    void lines()
    {
        // "\r\n" is one break, a lone "\r" is one as well, and the break at the very end adds an
        // empty last line.
        QCOMPARE(StringUtil::splitLines("a\r\nb\rc\n"), QStringList({"a", "b", "c", ""}));
        // Two breaks, "\n" and "\r\n", with nothing around them make three empty lines.
        QCOMPARE(StringUtil::splitLines("\n\r\n"), QStringList({"", "", ""}));
        QCOMPARE(StringUtil::joinLines({"a", "", "b"}), QString("a\r\n\r\nb"));
        // Trimming and filtering together: the middle line is empty and disappears.
        QCOMPARE(StringUtil::nonEmptyTrimmedLines(" a \r\n\r\n b"), QStringList({"a", "b"}));
        QCOMPARE(StringUtil::nonEmptyTrimmedLines(""), QStringList());
    }

    void charSets()
    {
        QVERIFY(StringUtil::containsAnyChar("a:b", ",:"));
        QVERIFY(!StringUtil::containsAnyChar("abc", "ABC"));
        QVERIFY(!StringUtil::containsAnyChar("abc", ""));
        QVERIFY(StringUtil::containsChar("xyz", QChar('y')));
        QVERIFY(!StringUtil::containsChar("", QChar('y')));
    }

    void reversedAndCase()
    {
        QCOMPARE(StringUtil::reversed("abc"), QString("cba"));
        // Reversal goes by UTF-16 code unit, so the two halves of the emoji swap places and no
        // longer form a character. Don't use the result as display text.
        QCOMPARE(StringUtil::reversed(QString::fromUtf16(u"a\U0001F600")), QString::fromUtf16(u"\xDE00\xD83D"
                                                                                              "a"));
        // Case folding has to cover letters beyond ASCII.
        QVERIFY(StringUtil::equalsIgnoreCase(QString::fromUtf8("ÄbC"), QString::fromUtf8("äBc")));
        QVERIFY(!StringUtil::equalsIgnoreCase("ab", "abc"));
    }

    void javaHashCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hash");
        QTest::addColumn<qint64>("hash64");
        QTest::newRow("empty") << "" << 0 << qint64(0);
        QTest::newRow("a") << "a" << 97 << qint64(97);
        // Each step multiplies by 31 and adds the next unit: 97 * 31 + 98 = 3105.
        QTest::newRow("ab") << "ab" << 3105 << qint64(3105);
        // Values computed with java.lang.String.hashCode().
        QTest::newRow("wraps") << "Hello, World!" << 1498789909 << Q_INT64_C(4029215624828139541);
        QTest::newRow("long text") << "The quick brown fox jumps over the lazy dog" << -609428141
                                   << Q_INT64_C(-157985669603599021);
        // 65535 * 31 + 65535 = 2097120. Read as signed 16-bit numbers, the units would be -1 each
        // and give -32.
        QTest::newRow("code units unsigned") << QString::fromUtf16(u"\uffff\uffff") << 2097120 << qint64(2097120);
    }

    void javaHashCode()
    {
        QFETCH(QString, text);
        QFETCH(int, hash);
        QFETCH(qint64, hash64);
        QCOMPARE(StringUtil::javaHashCode(text), hash);
        QCOMPARE(StringUtil::javaHashCode64(text), hash64);
    }

    void unescapeHtml_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all five") << "&lt;b&gt; &amp; &quot;x&quot;&nbsp;"
                                  << "<b> & \"x\" ";
        // "&amp;" goes last, so every entity is decoded exactly once.
        QTest::newRow("escaped lt stays an entity") << "&amp;lt;"
                                                    << "&lt;";
        QTest::newRow("escaped quot stays an entity") << "&amp;quot;"
                                                      << "&quot;";
        QTest::newRow("escaped nbsp stays an entity") << "&amp;nbsp;"
                                                      << "&nbsp;";
        // The output of the last replacement is not scanned again, so one level of escaping
        // remains.
        QTest::newRow("escaped amp decoded once") << "&amp;amp;"
                                                  << "&amp;";
        QTest::newRow("case-sensitive") << "&LT;&Amp;"
                                        << "&LT;&Amp;";
        QTest::newRow("numeric untouched") << "&#65;"
                                           << "&#65;";
    }

    void unescapeHtml()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(StringUtil::unescapeHtml(input), expected);
    }

    void stripHtmlTags()
    {
        // Each tag turns into a blank and runs of white space shrink to one. The leading blank
        // from "<b>" is not trimmed off.
        QCOMPARE(StringUtil::stripHtmlTags("<b>a</b>\n\nb"), QString(" a b"));
        QCOMPARE(StringUtil::stripHtmlTags("x<br/>y  z"), QString("x y z"));
        // A "<" that no ">" follows is ordinary text.
        QCOMPARE(StringUtil::stripHtmlTags("a < b"), QString("a < b"));
    }

    void cutForDisplay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("expected");
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two code units
        QTest::newRow("shorter") << "abc" << 5 << "abc";
        QTest::newRow("exactly the bound") << "abcde" << 5 << "abcde";
        // The bound counts UTF-16 units of the text only. The dots come on top, so the result here
        // has 8 units.
        QTest::newRow("longer") << "abcdef" << 5 << "abcde...";
        // The emoji takes indexes 4 and 5, so a cut after 5 units would leave half of it. The cut
        // moves back to 4.
        QTest::newRow("pair at the bound") << ("abcd" + smile + "x") << 5 << "abcd...";
        // Here the pair ends exactly at the bound, 3 + 2 = 5 units, and is kept.
        QTest::newRow("pair before the bound") << ("abc" + smile + "xy") << 5 << ("abc" + smile + "...");
        // The text is 6 units long and the bound is 6, so nothing is cut.
        QTest::newRow("pair kept whole at the end") << ("abcd" + smile) << 6 << ("abcd" + smile);
        // A damaged text that ends in half a pair: no unit follows the one at index 4, so looking
        // for its partner must not run past the end.
        QTest::newRow("lone high surrogate at the end") << (QString("abcd") + QChar(0xD83D)) << 4 << "abcd...";
        QTest::newRow("bound zero") << "abc" << 0 << "...";
    }

    void cutForDisplay()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(QString, expected);
        QCOMPARE(StringUtil::cutForDisplay(text, maxLength, u"..."), expected);
    }

    void splitCamelCase_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("simple") << "fooBarBaz" << QStringList({"foo", "Bar", "Baz"});
        // A split needs a lower-case letter followed by an upper-case one. Between "L" and "P"
        // both are upper case, so the acronym stays joined to the next word.
        QTest::newRow("acronym") << "myXMLParser" << QStringList({"my", "XMLParser"});
        // A digit, blank or underscore before a capital is not a lower-case letter, so there is no
        // split at all.
        QTest::newRow("digits and blanks") << "a1B c_D" << QStringList({"a1B c_D"});
        QTest::newRow("leading upper") << "FooBar" << QStringList({"Foo", "Bar"});
        // An empty text gives an empty list, not a list with one empty string.
        QTest::newRow("empty") << "" << QStringList();
    }

    void splitCamelCase()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, expected);
        QCOMPARE(StringUtil::splitCamelCase(input), expected);
    }

    void classNames_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("fullName");
        // The part after the last "::" is the method and is dropped. The full name is everything
        // before it, the short name just the last part of that.
        QTest::newRow("namespace") << "main_window_impl::MainWindowImpl::MainWindowImpl"
                                   << "MainWindowImpl"
                                   << "main_window_impl::MainWindowImpl";
        QTest::newRow("plain") << "InputValidationResult::toString"
                               << "InputValidationResult"
                               << "InputValidationResult";
        QTest::newRow("three parts") << "a::b::c"
                                     << "b"
                                     << "a::b";
        // The leading "::" disappears from the full name as well.
        QTest::newRow("leading colons") << "::Foo::bar"
                                        << "Foo"
                                        << "Foo";
        // A return type is not recognised and stays in the full name, so callers who want only the
        // class must pass the name without it.
        QTest::newRow("signature kept") << "int ns::Widget::size(int)"
                                        << "Widget"
                                        << "int ns::Widget";
    }

    void classNames()
    {
        QFETCH(QString, method);
        QFETCH(QString, shortName);
        QFETCH(QString, fullName);
        QCOMPARE(StringUtil::shortClassNameFromFullMethodName(method), shortName);
        QCOMPARE(StringUtil::fullClassNameFromFullMethodName(method), fullName);
    }

    void loadFromResource()
    {
        // Stored uncompressed and compressed (the long one): both read back as UTF-8.
        QString text;
        QVERIFY(StringUtil::loadFromResource(":/string_util_test/utf8.txt", &text));
        QCOMPARE(text, QString::fromUtf8("Grüße, 世界\n"));
        // Loads into the string that still holds the first text, so the comparison also shows that
        // the content is replaced and not appended to.
        QVERIFY(StringUtil::loadFromResource(":/string_util_test/long.txt", &text));
        QCOMPARE(text, QString::fromUtf8("Grüße, 世界\n").repeated(200));
    }
};

OC_TEST_GUILESS_MAIN(TestStringUtil)
#include "tst_StringUtil.moc"
