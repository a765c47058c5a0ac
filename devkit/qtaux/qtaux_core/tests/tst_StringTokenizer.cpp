/*
 * Checks a tokenizer that walks through a text from separator to separator, with or without
 * handing out the separators themselves. Most cases are rows of one table, each read twice: once
 * through remainingTokens(), which must leave the position alone, and then by draining
 * nextToken(). Separate slots cover changes of case rules in the middle of a walk, the cost on
 * long texts, and the state at the end and after a reset.
 */
#include "GrowthRatio.h"
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/StringTokenizer.h"

namespace tst_string_tokenizer_cpp {

// Every token, separators marked with a leading '|'.
QStringList drain(StringTokenizer& tokenizer)
{
    QStringList tokens;
    QString token;
    bool isSeparator = false;
    // The loop relies on nextToken() returning false at the end. An empty token could not serve as
    // the end mark as clearly.
    while (tokenizer.nextToken(&token, &isSeparator))
        tokens.append(isSeparator ? QLatin1Char('|') + token : token);
    return tokens;
}

} // namespace tst_string_tokenizer_cpp

class TestStringTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("separators");
        QTest::addColumn<bool>("asTokens");
        QTest::addColumn<bool>("caseInsensitive");
        QTest::addColumn<QStringList>("expected");
        // No empty tokens come out at the ends or between neighbouring separators.
        QTest::newRow("skipped") << ",a,,b," << QStringList({","}) << false << false << QStringList({"a", "b"});
        QTest::newRow("as tokens") << "a,,b" << QStringList({","}) << true << false
                                   << QStringList({"a", "|,", "|,", "b"});
        // Both separators match at index 1, and the earlier one in the list wins even though it is
        // shorter. So "b" stays in the next token, "by".
        QTest::newRow("first listed wins") << "xaby" << QStringList({"a", "ab"}) << false << false
                                           << QStringList({"x", "by"});
        // List order decides only between matches at the same place. Here the blank at index 1
        // comes before the comma at index 4, though the comma is listed first.
        QTest::newRow("nearest wins") << "x ab, y" << QStringList({",", " "}) << true << false
                                      << QStringList({"x", "| ", "ab", "|,", "| ", "y"});
        QTest::newRow("case-insensitive") << "1X2" << QStringList({"x"}) << false << true << QStringList({"1", "2"});
        // The separator is returned as it stands in the text, "X", not as it was given in the
        // list.
        QTest::newRow("keeps input case") << "1X2" << QStringList({"x"}) << true << true
                                          << QStringList({"1", "|X", "2"});
        QTest::newRow("case-sensitive") << "1X2" << QStringList({"x"}) << false << false << QStringList({"1X2"});
        QTest::newRow("lines") << "a\nb\n"
                               << QStringList({"\n"}) << false << false << QStringList({"a", "b"});
        QTest::newRow("empty text") << "" << QStringList({","}) << true << false << QStringList();
        QTest::newRow("only separators") << ",,," << QStringList({","}) << false << false << QStringList();
        // "b" first matches at index 2, inside the "ab" taken at index 1. After that the walk
        // stands at index 3, so the old match is behind it and the next one, at index 5, has to be
        // found.
        QTest::newRow("a separator passed inside another is searched again")
            << "xaby b" << QStringList({"ab", "b"}) << true << false << QStringList({"x", "|ab", "y ", "|b"});
        // An empty string matches at every position without moving the walk forward, so it must
        // not take part.
        QTest::newRow("empty separator ignored") << "a,b" << QStringList({"", ","}) << false << false
                                                 << QStringList({"a", "b"});
    }

    void tokens()
    {
        using namespace tst_string_tokenizer_cpp;
        QFETCH(QString, text);
        QFETCH(QStringList, separators);
        QFETCH(bool, asTokens);
        QFETCH(bool, caseInsensitive);
        QFETCH(QStringList, expected);
        StringTokenizer tokenizer(text, separators, asTokens);
        if (caseInsensitive)
            tokenizer.setCaseSensitivity(Qt::CaseInsensitive);
        // Comes before the draining on purpose: if it moved the position, the next comparison
        // would find no tokens left.
        QCOMPARE(tokenizer.remainingTokens().size(), expected.size());
        QCOMPARE(drain(tokenizer), expected);
    }

    void constructorTakesCaseSensitivity()
    {
        StringTokenizer tokenizer("1X2", {"x"}, false, Qt::CaseInsensitive);
        QCOMPARE(tokenizer.remainingTokens(), QStringList({"1", "2"}));
    }

    // A separator's remembered place does not outlive a change of case rules.
    void caseChangedDuringAWalk()
    {
        StringTokenizer tokenizer("aXbxc", {"x"}, false, Qt::CaseInsensitive);
        QCOMPARE(tokenizer.nextToken(), QString("a"));
        // Under the old rules the next separator is "X" at index 1. Under the new ones it is "x"
        // at index 3, so "Xb" becomes one token.
        tokenizer.setCaseSensitivity(Qt::CaseSensitive);
        QCOMPARE(tokenizer.remainingTokens(), QStringList({"Xb", "c"}));
    }

    // One separator absent until the end and another everywhere: the walk
    // stays linear in the text.
    void aFarSeparatorIsNotSearchedAgainForEveryToken()
    {
        const auto text = [](int factor) {
            return QString(QStringLiteral("</script>")).repeated(2000 * factor) + QStringLiteral("<script>");
        };
        StringTokenizer small(text(1), {"<script>", "</script>"}, true);
        // 2000 closing tags and the final opening tag, each returned as a separator with no text
        // in between.
        QCOMPARE(small.remainingTokens().size(), 2001);
        // Searching for the far "<script>" anew at every token would scan the rest of the text
        // each time. The work would then grow with the square of the length: about 64 times for
        // eight times the text.
        const double ratio = growth_ratio::overEightfoldInput([&](int factor) {
            StringTokenizer tokenizer(text(factor), {"<script>", "</script>"}, true);
            QString token;
            while (tokenizer.nextToken(&token)) {
            }
        });
        QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
    }

    void positionsAndEnd()
    {
        StringTokenizer tokenizer("ab cd", {" "}, false);
        QVERIFY(tokenizer.hasMoreTokens());
        QCOMPARE(tokenizer.nextToken(), QString("ab"));
        // The separator after "ab" is not consumed along with it, so the processed and the
        // remaining text still add up to the whole.
        QCOMPARE(tokenizer.processedText(), QString("ab"));
        QCOMPARE(tokenizer.remainingText(), QString(" cd"));
        QCOMPARE(tokenizer.remainingTokens(), QStringList({"cd"}));
        QCOMPARE(tokenizer.remainingText(), QString(" cd"));
        QString token;
        QVERIFY(tokenizer.nextToken(&token));
        QCOMPARE(token, QString("cd"));
        QVERIFY(!tokenizer.hasMoreTokens());
        // Set to true so that the false expected after the failed call can only come from the
        // tokenizer.
        bool isSeparator = true;
        QVERIFY(!tokenizer.nextToken(&token, &isSeparator));
        // At the end the token is cleared to a null string; the earlier "cd" must not linger.
        QVERIFY(token.isNull());
        QVERIFY(!isSeparator);
        QVERIFY(tokenizer.nextToken().isNull());
        QVERIFY(tokenizer.remainingText().isEmpty());
        QCOMPARE(tokenizer.processedText(), QString("ab cd"));

        // Goes back to the start of the text. The changed separator setting then applies to the
        // whole new walk.
        tokenizer.reset();
        tokenizer.setReturnSeparators(true);
        QCOMPARE(tokenizer.remainingTokens(), QStringList({"ab", " ", "cd"}));
    }
};

OC_TEST_GUILESS_MAIN(TestStringTokenizer)
#include "tst_StringTokenizer.moc"
