/*
 * Pins down how text is cut into words, web addresses, e-mail addresses and separators, and how
 * the result is walked. tokenize() returns a result that carries its own position, which next()
 * advances until hasNext() is false. describe() drains such a result into short strings, so that
 * kind, text and range are compared in one go. Ranges count UTF-16 units and exclude their end.
 * Further tests cover the start position, copies of a result, the separator characters and the
 * token type itself.
 */
#include "spell_checker/SpellChecker.h"
#include "spell_checker/SpellCheckerTextToken.h"
#include "spell_checker/SpellCheckerTokenizeResult.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QObject>
#include <QTest>

namespace tst_spell_checker_tokens_cpp {

// Tokens as "<type letter>:<text>@<start>-<end>", W word, U web address,
// E e-mail address, S separator.
QStringList describe(SpellCheckerTokenizeResult result)
{
    // The parameter is a copy, so draining it leaves the caller's walk where it was.
    QStringList lines;
    while (result.hasNext()) {
        const SpellCheckerTextToken token = result.next();
        // Indexed by the numeric token type, so the letters must follow the order of the enum,
        // from 0 for a word to 3 for a separator. A further type needs its own letter here.
        const char* type = "WUES";
        lines.append(QStringLiteral("%1:%2@%3-%4")
                         .arg(QLatin1Char(type[token.tokenType()]))
                         .arg(token.data())
                         .arg(token.charRange().startIndex())
                         .arg(token.charRange().endIndex()));
    }
    return lines;
}

} // namespace tst_spell_checker_tokens_cpp

class TestSpellCheckerTokens : public QObject
{
    Q_OBJECT

private slots:
    void tokenize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("empty") << QString() << QStringList();
        // An apostrophe stays inside its word, while a hyphen ends one and becomes a token itself,
        // so "well-known" gives three tokens.
        QTest::newRow("contraction and hyphen")
            << "it's a well-known fact"
            << QStringList{"W:it's@0-4", "S: @4-5", "W:a@5-6", "S: @6-7", "W:well@7-11", "S:-@11-12",
                           "W:known@12-17", "S: @17-18", "W:fact@18-22"};
        // Separators are not merged: the comma and the two spaces give three tokens of one unit
        // each.
        QTest::newRow("separator runs")
            << "Hello,  world" << QStringList{"W:Hello@0-5", "S:,@5-6", "S: @6-7", "S: @7-8", "W:world@8-13"};
        QTest::newRow("separators only") << ". ?" << QStringList{"S:.@0-1", "S: @1-2", "S:?@2-3"};
        QTest::newRow("links stay whole")
            << "see https://example.com/a.b?c=d mail@example.org"
            << QStringList{"W:see@0-3", "S: @3-4", "U:https://example.com/a.b?c=d@4-31", "S: @31-32",
                           "E:mail@example.org@32-48"};
        QTest::newRow("address without scheme") << "www.example.com ok" << QStringList{"U:www.example.com@0-15", "S: @15-16", "W:ok@16-18"};
        QTest::newRow("emoticon object") << QString("hi\uFFFCyo") << QStringList{"W:hi@0-2", "S:\uFFFC@2-3", "W:yo@3-5"};
        // The emoji is a surrogate pair and takes two units, hence 2 + 2 + 2 = 6 for the end of
        // the range.
        QTest::newRow("emoji in a word")
            << QString("ab\U0001F600cd") << QStringList{QString("W:ab\U0001F600cd@0-6")};
        // Digits belong to words, but the plus sign and the low line separate, so "snake_case"
        // falls apart into three tokens.
        QTest::newRow("digits, plus, low line")
            << "abc123 4+4 snake_case"
            << QStringList{"W:abc123@0-6", "S: @6-7", "W:4@7-8", "S:+@8-9", "W:4@9-10", "S: @10-11", "W:snake@11-16",
                           "S:_@16-17", "W:case@17-21"};
        QTest::newRow("typographic apostrophe") << QString("rock\u2019n\u2019roll") << QStringList{QString("W:rock\u2019n\u2019roll@0-11")};
    }

    void tokenize()
    {
        using namespace tst_spell_checker_tokens_cpp;
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        QCOMPARE(describe(SpellChecker::tokenize(text, 0)), tokens);
    }

    void anAnchorElementIsNotALink()
    {
        using namespace tst_spell_checker_tokens_cpp;
        // The address in the attribute is cut up like ordinary text, with "http" at 9-13 as a word
        // of its own. The e-mail address between the tags is still recognised as a whole.
        const QString text = "<a href=\"http://x.org\">a@b.org</a>";
        const QStringList tokens = describe(SpellChecker::tokenize(text, 0));
        QVERIFY(!tokens.join(' ').contains("U:"));
        QVERIFY(tokens.contains("W:http@9-13"));
        QVERIFY(tokens.contains("E:a@b.org@23-30"));
    }

    void theWalkStartsAtThePosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("first");
        // "ab cde" has the tokens 0-2, 2-3 and 3-6. A position inside a token starts the walk at
        // that token's beginning, so 4 gives "cde" from 3; positions outside the text are pulled
        // to the last or first token.
        QTest::newRow("start") << 0 << "W:ab@0-2";
        QTest::newRow("inside the third") << 4 << "W:cde@3-6";
        QTest::newRow("past the end") << 100 << "W:cde@3-6";
        QTest::newRow("negative") << -5 << "W:ab@0-2";
    }

    void theWalkStartsAtThePosition()
    {
        using namespace tst_spell_checker_tokens_cpp;
        QFETCH(int, position);
        QFETCH(QString, first);
        // value(0) yields an empty string for an empty list, so a walk without tokens fails the
        // comparison instead of tripping an assertion.
        QCOMPARE(describe(SpellChecker::tokenize("ab cde", position)).value(0), first);
    }

    void anEmptyResultWalksNowhere()
    {
        SpellCheckerTokenizeResult empty = SpellChecker::tokenize(QString(), 0);
        QVERIFY(!empty.hasNext());
        // Calling next() with nothing left is allowed and gives a null token. This holds for a
        // result of empty text and for a default-constructed one.
        QVERIFY(empty.next().isNull());
        SpellCheckerTokenizeResult none;
        QVERIFY(!none.hasNext());
        QVERIFY(none.next().isNull());
    }

    void copiesWalkOnTheirOwn()
    {
        SpellCheckerTokenizeResult result = SpellChecker::tokenize("a b", 0);
        result.next();
        // The copy takes over the position after "a". Both then return the space, which shows that
        // advancing one does not move the other.
        SpellCheckerTokenizeResult copy = result;
        QCOMPARE(copy.next().data(), QString(" "));
        QCOMPARE(result.next().data(), QString(" "));
        copy = SpellCheckerTokenizeResult();
        QVERIFY(!copy.hasNext());
        // Overwriting the copy leaves the original with its "b" still to come.
        QVERIFY(result.hasNext());
    }

    void separators_data()
    {
        QTest::addColumn<QString>("characters");
        QTest::addColumn<bool>("separator");
        QTest::newRow("apostrophes") << QString("'\u2019") << false;
        QTest::newRow("punctuation") << QString(".,:;!?\"()[]{}/*&#%_@-\u2014\u00AB\u00BB") << true;
        QTest::newRow("white space") << QString(" \t\n\r\u0085\u00A0\u2028\u2029\u3000") << true;
        QTest::newRow("currency and maths") << QString("$\u20AC+=<>|~") << true;
        QTest::newRow("modifier symbols and controls") << QString("^`\u0001") << true;
        QTest::newRow("object replacement") << QString("\uFFFC") << true;
        QTest::newRow("letters, digits, marks") << QString("aZ\u00E9\u0416\u06270\u0663\u0301") << false;
        // The emoji is tested as two separate surrogates, and neither may separate, or words with
        // an emoji would be torn apart. The soft hyphen and the zero-width space are invisible but
        // do not end a word either.
        QTest::newRow("format, private use, surrogates") << QString("\u00AD\u200B\uE000\U0001F600") << false;
        QTest::newRow("other symbols") << QString("\u00B0\u00AE\u2122") << false;
    }

    void separators()
    {
        QFETCH(QString, characters);
        QFETCH(bool, separator);
        // Goes through the string one UTF-16 unit at a time; a failure prints the unit in
        // hexadecimal, since many of these characters cannot be seen.
        for (const QChar c : characters)
            QVERIFY2(SpellChecker::isWordSeparator(c) == separator, qPrintable(QString::number(c.unicode(), 16)));
    }

    void tokenDumpsAndMismatchedLengths()
    {
        const SpellCheckerTextToken fact(SpellCheckerTextToken::TokenTypeWord, "fact", IndexRange(18, 22));
        QCOMPARE(fact.toString(),
                 QString("SpellCheckerTextToken[m_tokenType=TokenTypeWord, m_data=fact, "
                         "m_charRange=IndexRange[m_startIndex=18, m_endIndex=22]]"));
        QCOMPARE(SpellCheckerTextToken().toString(), QString("SpellCheckerTextToken[Null]"));

        // Has to exist before the token is built, because the message comes from the constructor.
        MessageCapture capture;
        const SpellCheckerTextToken bad(SpellCheckerTextToken::TokenTypeWord, "abc", IndexRange(0, 2));
        // Three letters against a range of length 2: the constructor logs the mismatch and leaves
        // a token equal to a default-constructed one, so callers have to test isNull().
        QVERIFY(bad.isNull());
        QVERIFY(bad == SpellCheckerTextToken());
        QVERIFY(capture.contains(QtCriticalMsg, "data.length() != charRange.length()"));
    }
};

OC_TEST_GUILESS_MAIN(TestSpellCheckerTokens)
#include "tst_SpellCheckerTokens.moc"
